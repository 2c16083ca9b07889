/*
 * Builds the watch's lines as plain UTF-8 strings; the volts form joins its readings and hands
 * over to the note form, so both share one layout.
 */
#include "batch/analog_watch.h"

namespace rx::batch {

std::string voltsText(const std::array<Text, 4>& volts) {
  std::string text;
  for (const Text& input : volts) text += (text.empty() ? "" : " ") + utf8(input);
  return text;
}

std::string watchLine(const std::string& time, const std::array<Text, 4>& volts) {
  return watchLine(time, voltsText(volts));
}

std::string watchLine(const std::string& time, const std::string& note) { return time + "  " + note; }

}  // namespace rx::batch
