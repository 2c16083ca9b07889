#pragma once
// The main window, linked on a fake platform, with the channel table on it.

#include "channels/channel_table.h"
#include "tests/support/tool_fixture.h"

namespace rx::test {

struct ChannelBench : LinkedShell {
  channels::ChannelTable table{windows};

  // Every field known, as after a complete query-all: a set-all asks nothing.
  void knowEveryField() {
    table.forEachField([this](channels::MarkedField field, const Text&, const Text&) {
      table.knownFields.learn(field.control());
    });
  }

  // Every mark of the table set to one colour.
  bool allColoured(Colour colour) {
    for (const channels::MarkedField& field : table.markedFields())
      if (field.colour() != colour) return false;
    return true;
  }
};

}  // namespace rx::test
