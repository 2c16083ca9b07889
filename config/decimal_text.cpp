/*
 * Splits typed numbers into strings of whole and fraction digits, then rounds, compares and scales
 * them with integer arithmetic alone, so no binary fraction can shift a result. readDecimal
 * supplies the value that the formatting, limit and scaling functions take.
 */
#include "config/decimal_text.h"

#include <limits>

namespace rx::config {
namespace {

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace

std::optional<DecimalText> readDecimal(const Text& text) {
  DecimalText number;
  bool point = false;
  for (char16_t c : text) {
    if (c == u'.' && !point)
      point = true;
    else if (isDigit(c))
      (point ? number.fraction : number.whole).push_back(static_cast<char>(c));
    else
      return std::nullopt;
  }
  if (number.whole.empty() && number.fraction.empty()) return std::nullopt;
  // For "000" the search gives npos and erase removes everything, so a whole part of zero is held
  // as an empty string.
  number.whole.erase(0, number.whole.find_first_not_of('0'));
  return number;
}

std::optional<unsigned> readWholeNumber(const Text& text) {
  if (text.empty()) return std::nullopt;
  unsigned value = 0;
  constexpr unsigned most = std::numeric_limits<unsigned>::max();
  for (char16_t c : text) {
    if (!isDigit(c)) return std::nullopt;
    const unsigned digit = c - u'0';
    // Tested before multiplying, so the value cannot wrap; once at the maximum it stays there for
    // each further digit.
    value = value > (most - digit) / 10 ? most : value * 10 + digit;
  }
  return value;
}

Text formatOneDecimal(const DecimalText& number) {
  std::string tenths = number.whole.empty() ? "0" : number.whole;
  tenths.push_back(number.fraction.empty() ? '0' : number.fraction[0]);
  // Only the second decimal decides the rounding. For "9.96" the digits "99" both carry to "00", i
  // reaches 0 and a 1 goes in front, giving "10.0".
  if (number.fraction.size() >= 2 && number.fraction[1] >= '5') {
    std::size_t i = tenths.size();
    while (i > 0 && tenths[i - 1] == '9') tenths[--i] = '0';
    if (i == 0)
      tenths.insert(tenths.begin(), '1');
    else
      ++tenths[i - 1];
  }
  tenths.insert(tenths.end() - 1, '.');
  return asciiText(tenths);
}

bool isAbove(const DecimalText& number, unsigned limit) {
  const unsigned whole = number.whole.empty() ? 0 : *readWholeNumber(asciiText(number.whole));
  if (whole != limit) return whole > limit;
  // With equal whole parts a nonzero fraction digit decides: 2.01 is above 2, 2.00 is not.
  return number.fraction.find_first_not_of('0') != std::string::npos;
}

std::optional<std::uint8_t> scaledByte(const DecimalText& number, unsigned numerator,
                                       unsigned denominator) {
  const std::string digits = number.whole + number.fraction;
  if (digits.size() > 15) return std::nullopt;
  std::uint64_t scaled = 0;
  for (char d : digits) scaled = scaled * 10 + static_cast<unsigned>(d - '0');
  scaled *= numerator;
  std::uint64_t divisor = denominator;
  for (std::size_t i = 0; i < number.fraction.size(); ++i) divisor *= 10;
  std::uint64_t rounded = scaled / divisor;
  const std::uint64_t twiceRest = 2 * (scaled % divisor);
  // Comparing twice the remainder finds an exact half without fractions: at a scale of 1/1, "0.5"
  // stays 0 and "1.5" becomes 2.
  if (twiceRest > divisor || (twiceRest == divisor && rounded % 2 == 1)) ++rounded;
  if (rounded > 255) return std::nullopt;
  return static_cast<std::uint8_t>(rounded);
}

}  // namespace rx::config
