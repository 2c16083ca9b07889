/*
 * Tells digital input rows from analog ones and checks the form of an alarm number.
 */
#include "config/configuration.h"

namespace rx::config {

bool isDigitalInput(int channel) {
  return ChannelRows.at(channel).kind == ChannelKind::DigitalInput;
}

bool isAlarmNumber(const std::string& digits) {
  // The length is tested first, so digits[0] and digits[1] exist when read.
  return digits.size() == AlarmNumberDigits && digits.find_first_not_of("0123456789") == std::string::npos &&
         digits[0] == '1' && (digits[1] == '3' || digits[1] == '5' || digits[1] == '8');
}

}  // namespace rx::config
