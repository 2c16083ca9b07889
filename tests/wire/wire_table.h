#pragma once
// What a window sequence puts on the line, and when, as a fixed table: a row for each
// write, with its time since the button press and its bytes in hex, and a row without
// bytes where the window is given back. Tables written out by hand, so a rework of the
// sequences is held to what the window does now rather than to itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/bytes.h"

namespace rx::test::wire {

// The row of the window coming back: the tab, the exit and the re-select button all
// usable again.
inline const std::string GivenBack = "(window given back)";

struct Row {
  std::int64_t ms;  // since the button press
  std::string hex;  // "1F 2F ...", or GivenBack
  bool operator==(const Row&) const = default;
};
using Table = std::vector<Row>;

// Upper-case hex, one space between bytes.
inline std::string hex(const Bytes& bytes) {
  std::string text;
  for (std::uint8_t byte : bytes) {
    char digits[4];
    std::snprintf(digits, sizeof digits, "%02X", byte);
    if (!text.empty()) text += ' ';
    text += digits;
  }
  return text;
}

// Equal tables pass; otherwise both are printed side by side, the rows that differ marked.
inline ::testing::AssertionResult sameTable(const Table& expected, const Table& actual) {
  if (expected == actual) return ::testing::AssertionSuccess();
  const auto cell = [](const Table& table, std::size_t i) {
    if (i >= table.size()) return std::string("-");
    return std::to_string(table[i].ms) + "  " + table[i].hex;
  };
  std::size_t width = 8;
  for (std::size_t i = 0; i < expected.size(); ++i) width = std::max(width, cell(expected, i).size());
  const auto padded = [width](std::string text) {
    text.resize(width, ' ');
    return text;
  };
  std::ostringstream out;
  out << "the tables differ (ms since the press, bytes):\n       " << padded("expected") << " | actual\n";
  for (std::size_t i = 0; i < std::max(expected.size(), actual.size()); ++i) {
    const bool same = i < expected.size() && i < actual.size() && expected[i] == actual[i];
    out << (same ? "  " : "> ") << std::setw(3) << i << "  " << padded(cell(expected, i)) << " | " << cell(actual, i)
        << '\n';
  }
  return ::testing::AssertionFailure() << out.str();
}

}  // namespace rx::test::wire
