/*
 * Turns optional field values into display text, with UnknownValue for an empty optional and the
 * unit added to volts and minutes.
 */
#include "config/shown_values.h"

#include "config/config_texts.h"
#include "config/field_values.h"
#include "config/message_text.h"

namespace rx::config {

Text shownEnabled(const std::optional<bool>& checked) {
  if (!checked) return UnknownValue;
  return *checked ? CheckedValue : UncheckedValue;
}

Text shownLevel(const std::optional<Level>& level) {
  if (!level) return UnknownValue;
  return *level == Level::High ? LevelHigh : LevelLow;
}

Text shownVolts(const std::optional<std::uint8_t>& tenths) {
  return tenths ? voltsText(*tenths) + u" V" : Text(UnknownValue);
}

Text shownRelay(const std::optional<std::uint8_t>& relay) {
  // The relay is an index into the choices. A value decoded from a reply has two bits, so it lies
  // between 0 and 3.
  return relay ? Text(RelayChoices.at(*relay)) : Text(UnknownValue);
}

Text shownWhole(const std::optional<std::uint8_t>& value) {
  return value ? asciiText(std::to_string(*value)) : Text(UnknownValue);
}

Text shownMinutes(const std::optional<std::uint8_t>& minutes) {
  return minutes ? shownWhole(minutes) + u" min" : Text(UnknownValue);
}

Text shownMessage(const std::optional<std::u16string>& message) {
  // The quotes keep a known but empty message apart from an unknown one: it shows as “”.
  return message ? u"“" + spelledMessage(*message) + u"”" : Text(UnknownValue);
}

Text shownNumber(const std::optional<std::string>& digits) {
  return digits ? asciiText(*digits) : Text(UnknownValue);
}

}  // namespace rx::config
