#pragma once
// Bytes as the tests build and compare them. vector::insert at the end of a short vector,
// and vector's <=>, make g++ 12 at -O3 report out-of-bounds copies and reads that cannot
// happen; these say the same without the false reports.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

namespace rx::test {

using Bytes = std::vector<std::uint8_t>;

template <class Range>
void append(Bytes& bytes, const Range& more) {
  const std::size_t old = bytes.size();
  bytes.resize(old + static_cast<std::size_t>(std::distance(std::begin(more), std::end(more))));
  std::copy(std::begin(more), std::end(more), bytes.begin() + static_cast<std::ptrdiff_t>(old));
}

// An order for maps keyed by frames.
struct BytesLess {
  bool operator()(const Bytes& a, const Bytes& b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
  }
};

}  // namespace rx::test
