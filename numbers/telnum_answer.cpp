#include "numbers/telnum_answer.h"

#include <optional>

#include "link/frame.h"

namespace rx::numbers {
namespace {

constexpr std::size_t FirstDigitIndex = link::PayloadIndex + 1;
constexpr std::size_t PackedDigitsEnd = FirstDigitIndex + 1 + (NumberDigits - 1) / 2;

std::optional<char16_t> digit(unsigned value) {
  if (value > 9) return std::nullopt;
  return static_cast<char16_t>(u'0' + value);
}

std::optional<Text> decodeNumber(const link::Frame& frame) {
  Text number;
  const std::optional<char16_t> first = digit(frame[FirstDigitIndex]);
  if (!first) return std::nullopt;
  number += *first;
  for (std::size_t i = FirstDigitIndex + 1; i < PackedDigitsEnd; ++i) {
    const std::optional<char16_t> high = digit(frame[i] >> 4);
    const std::optional<char16_t> low = digit(frame[i] & 0x0F);
    if (!high || !low) return std::nullopt;
    number += *high;
    number += *low;
  }
  return number;
}

}  // namespace

void UartRec_TelNum(const link::Frame& frame, const NumberFields& fields) {
  if (frame.count < PackedDigitsEnd) return;
  const std::size_t index = static_cast<std::size_t>(frame[link::PayloadIndex]) - u'1';
  if (index >= NumberCount) return;
  if (const std::optional<Text> number = decodeNumber(frame)) fields[index]->setText(*number);
}

}  // namespace rx::numbers
