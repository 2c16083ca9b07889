#include "channels/write_echoes.h"

#include <algorithm>

#include "link/frame.h"

namespace rx::channels {

void WriteEchoes::remember(const link::Transmitter& tx) {
  const std::span<const std::uint8_t> request = tx.lastRequest();
  writes_.emplace_back(request.begin(), request.end());
}

// An echo may come doubled or padded, so the frame only has to begin with the write.
bool WriteEchoes::echoes(const link::Frame& f) const {
  return std::any_of(writes_.begin(), writes_.end(), [&f](const std::vector<std::uint8_t>& write) {
    return f.count >= write.size() && f[link::CommandIndex] == write[link::CommandIndex] &&
           std::equal(write.begin() + link::PayloadIndex, write.end(),
                      f.bytes.begin() + link::PayloadIndex);
  });
}

}  // namespace rx::channels
