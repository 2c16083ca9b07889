#pragma once
// Reading the whole alarm configuration: the table is reset, then 27 reads go out one
// at a time, each once the answer to the one before has been handled (the sequence
// moves its step on and starts the link's step timer). An answer missing for 1600 ms
// (the link's answer time-out) has its read sent again, three sends at most; then the
// query gives up with a message. The progress dialog's bar shows how far it has come.

#include <memory>

#include "app/windows.h"
#include "platform/event.h"

namespace rx::channels {

class ChannelTable;

class QueryAll {
 public:
  explicit QueryAll(ChannelTable& table);

  // "查  询" pressed.
  void start();
  // An answer of a read the query-all sends has come, before its fields are set.
  void answerArrived();
  // Its fields are set: the query moves on, if one is under way.
  void answerHandled();
  // The line is lost: nothing more goes out.
  void stop();

  // The window is given back; true when every read was answered, false when the query
  // gave up.
  Event<bool> ended;

 private:
  void stepElapsed();
  void answerTimedOut();
  void sendStep(std::uint8_t step);
  void guardElapsed();
  void finish();

  ChannelTable& table_;
  app::MainWindow& main_;
  app::Wait& wait_;
  link::Link& link_;
  // Runs from each read until the module can have ended that read's frame; a read
  // due meanwhile waits for it (see sendStep).
  std::unique_ptr<Timer> lineGuard_;
  bool readWaiting_ = false;
  bool gaveUp_ = false;
};

}  // namespace rx::channels
