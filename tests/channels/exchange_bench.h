#pragma once
// The channel table with its traffic to the module: replies, query-all and set-all, on
// a linked main window over the fake port.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "channels/shown_answer.h"
#include "channels/table_exchange.h"
#include "link/frame.h"
#include "tests/channels/channel_bench.h"

namespace rx::test {

// A read as the tool writes it: command, OpQuery and, for a channel, its code.
inline Bytes readRequest(std::uint8_t command) { return requestFrame({command, link::OpQuery}); }
inline Bytes readRequest(std::uint8_t command, char code) {
  return requestFrame({command, link::OpQuery, static_cast<std::uint8_t>(code)});
}
// A text of UTF-16 code units, each high byte first.
inline Bytes unitBytes(const Text& text) {
  Bytes bytes;
  for (char16_t unit : text) {
    bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
  }
  return bytes;
}

struct ExchangeBench : ChannelBench {
  channels::TableExchange exchange{table};

  // A module answer shown in the table as the query-all shows an answer to its read.
  void shownAnswer(std::uint8_t command, const Bytes& payload) {
    const Bytes bytes = replyFrame(command, payload);
    link::Frame frame;
    std::copy(bytes.begin(), bytes.end(), frame.bytes.begin());
    frame.count = static_cast<std::uint8_t>(bytes.size());
    channels::showAnswer(table, frame);
  }

  // Every value the progress bar takes, in order.
  std::vector<int> barValues;
  void recordBar() {
    wait.progressBar.viewChanged.connect(
        [this] { barValues.push_back(wait.progressBar.value()); });
  }
};

}  // namespace rx::test
