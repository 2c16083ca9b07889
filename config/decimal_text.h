#pragma once
// Numbers as the table's text fields hold them, read and reworked in decimal so that
// what the operator typed is what counts ("0.3" is three tenths, whatever binary makes
// of it).

#include <cstdint>
#include <optional>
#include <string>

#include "platform/text.h"

namespace rx::config {

// Decimal digits with at most one point and at least one digit: "5", "5.", ".5", "0.25".
// No sign, spaces or exponent: no field lets those through its keys.
struct DecimalText {
  std::string whole;     // the digits before the point, without leading zeros
  std::string fraction;  // the digits after it
};

std::optional<DecimalText> readDecimal(const Text& text);
// Digits only, however many: a value beyond the range of unsigned reads as its maximum.
std::optional<unsigned> readWholeNumber(const Text& text);

// The form "0.0": one decimal, a half rounded away from zero ("0.25" gives "0.3").
Text formatOneDecimal(const DecimalText& number);
// Whether the number is greater than limit.
bool isAbove(const DecimalText& number, unsigned limit);
// number × numerator / denominator, rounded to the nearest integer with a half going to
// the even one, when that lies in 0..255. Numbers of more than 15 digits, far more than
// any field holds, give nothing either.
std::optional<std::uint8_t> scaledByte(const DecimalText& number, unsigned numerator,
                                       unsigned denominator);

}  // namespace rx::config
