#pragma once
// Reading the whole alarm configuration: the table is reset, then 27 reads go out one
// at a time, each once the answer to the one before has come (the dispatcher's
// AdvanceSequence moves the step on and starts Timer8). An answer missing for 1600 ms
// (Timer7) has its read sent again, three sends at most; then the query gives up with
// a message. The Wait dialog's bar shows how far it has come.

#include <memory>

#include "app/windows.h"

namespace rx::channels {

class ChannelTable;

class QueryAll {
 public:
  explicit QueryAll(ChannelTable& table);

  // Command16 "查  询".
  void Command16_Click();
  // An answer of a read the query-all sends has come, before its fields are set.
  void answerArrived();

 private:
  void Timer8_Tick();
  void Timer7_Tick();
  void sendStep(std::uint8_t step);
  void guardElapsed();
  void finish();

  ChannelTable& table_;
  app::Main& main_;
  app::Wait& wait_;
  // Runs from each read until the module can have ended that read's frame; a read
  // due meanwhile waits for it (see sendStep).
  std::unique_ptr<Timer> lineGuard_;
  bool readWaiting_ = false;
};

}  // namespace rx::channels
