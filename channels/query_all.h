#pragma once
// Reading the whole alarm configuration into the table: the table is reset, then the
// 27 reads go out one at a time, each once the answer to the one before is shown. A read
// unanswered for 1600 ms is sent again, three sends at most; then the query gives up
// with a message. The progress dialog's bar shows how far it has come, and its note
// counts the resends.

#include "app/windows.h"
#include "platform/event.h"

namespace rx::channels {

class ChannelTable;

class QueryAll {
 public:
  explicit QueryAll(ChannelTable& table);

  // "查  询" pressed.
  void start();

  // The window is given back; true when every read was answered, false when the query
  // gave up.
  Event<bool> ended;

 private:
  void reset();
  void sent(int read, int send);
  void finish(bool answered);

  ChannelTable& table_;
  app::MainWindow& main_;
  app::Wait& wait_;
  module::Session& session_;
};

}  // namespace rx::channels
