#pragma once
// The main window, linked on a fake platform, with the channel table on it.

#include <gtest/gtest.h>

#include <vector>

#include "app/windows.h"
#include "channels/channel_table.h"
#include "tests/support/fake_platform.h"

namespace rx::test {

struct ChannelBench {
  FakePlatform fake;
  app::Windows windows{fake.platform};
  channels::ChannelTable table{windows};

  ChannelBench() { fake.connect(windows); }
  ~ChannelBench() { EXPECT_TRUE(fake.boxes.allAnswered()) << "a scripted box never came"; }

  std::vector<Bytes> sentFrames() const {
    std::vector<Bytes> frames;
    for (const auto& s : fake.port.sent) frames.push_back(s.bytes);
    return frames;
  }
  // Every mark of the table set to one colour.
  bool allColoured(Colour colour) {
    for (const channels::MarkedField& field : table.markedFields())
      if (field.colour() != colour) return false;
    return true;
  }
};

}  // namespace rx::test
