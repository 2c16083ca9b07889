/*
 * Judges one outgoing frame by its bytes: preamble, command, op byte, then payload.
 * wellFormedRequest() settles the commands without an op byte first, hands set requests to
 * wellFormedSet(), and holds the rest to the short form of a read. Length tests stand ahead of the
 * indexing they protect, so their order matters.
 */
#include "tests/fuzz/request_check.h"

#include <algorithm>

#include "link/frame.h"

namespace rx::fuzz {
namespace {

bool hexDigit(std::uint8_t c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }
bool decimalDigit(std::uint8_t c) { return c >= '0' && c <= '9'; }
bool channelCode(std::uint8_t c) { return (c >= '1' && c <= '9') || (c >= 'A' && c <= 'C'); }

// Both ends count: from 11 to 21 is eleven bytes. The caller must have checked that the last index
// is inside the frame.
bool all(const std::vector<std::uint8_t>& f, std::size_t from, std::size_t to, bool (*ok)(std::uint8_t)) {
  return std::all_of(f.begin() + static_cast<long>(from), f.begin() + static_cast<long>(to) + 1, ok);
}

bool wellFormedSet(const std::vector<std::uint8_t>& f) {
  const std::size_t n = f.size();
  switch (f[link::CommandIndex]) {
    case link::PWS:
      return n == 14;
    case link::TelNum:
      // A number goes out whole: code, then eleven digits starting 13, 15 or 18.
      return n == 22 && f[10] >= '1' && f[10] <= '5' && all(f, 11, 21, decimalDigit) && f[11] == '1' &&
             (f[12] == '3' || f[12] == '5' || f[12] == '8');
    case link::Alarm:
      return n == 13 && all(f, 10, 12, hexDigit) && f[10] != '0';
    case link::AlarmMsg:
      // f[11] counts two-byte units: three of them make 12 + 6 = 18 bytes. Testing n >= 12 first
      // keeps f[10] and f[11] inside the frame.
      return n >= 12 && channelCode(f[10]) && f[11] <= 8 && n == 12u + 2u * f[11];
    case link::MsgSend:
      return n == 13 && channelCode(f[10]) && all(f, 11, 12, hexDigit);
    case link::MsgV:
      return n == 28 && all(f, 10, 11, hexDigit) && all(f, 12, 27, decimalDigit);
    case link::ChannelMask:
      return n == 14 && all(f, 10, 13, hexDigit);
    case link::WndCft:
      return n == 11 && f[10] <= 51;
    default:
      return false;
  }
}

}  // namespace

bool wellFormedRequest(const std::vector<std::uint8_t>& f) {
  if (f.size() < 9 || !std::equal(link::FramePreamble.begin(), link::FramePreamble.end(), f.begin()))
    return false;
  const std::uint8_t command = f[link::CommandIndex];
  if (command == link::FactoryReset) return f.size() == 9;
  if (command == link::Relay)
    return f.size() == 11 && f[9] >= '1' && f[9] <= '3' && (f[10] == '_' || f[10] == 'Q');
  if (f.size() < 10) return false;
  // An ADRead request carries OpSet although it has no payload, so it is kept from
  // wellFormedSet(), whose default would refuse it.
  if (f[link::OpIndex] == link::OpSet && command != link::ADRead) return wellFormedSet(f);
  switch (command) {
    case link::TelNum:
      return f.size() == 11 && f[10] >= '1' && f[10] <= '5';
    case link::AlarmMsg:
    case link::MsgSend:
      return f.size() == 11 && channelCode(f[10]);
    case link::ADRead:
      return f.size() == 10 && f[9] == link::OpSet;
    default:
      return f.size() == 10 && f[9] == link::OpQuery;
  }
}

}  // namespace rx::fuzz
