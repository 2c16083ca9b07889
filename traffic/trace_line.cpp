/*
 * Formats a record as tab-separated text, taking the time, gap, direction and bytes from the
 * record itself and the meaning and note from describeFrame and frameNote.
 */
#include "traffic/trace_line.h"

#include <cstdio>
#include <ctime>

#include "platform/local_time.h"
#include "traffic/describe.h"
#include "traffic/traffic_texts.h"

namespace rx::traffic {

Text wallClockText(std::chrono::system_clock::time_point time) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  // What remains after the whole seconds are taken off: 14:41:02.123 leaves 123.
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(time - std::chrono::system_clock::from_time_t(seconds));
  const std::tm local = localTime(seconds);
  // "14:41:02.123" needs 12 characters and the terminating null, so it fits.
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", local.tm_hour, local.tm_min, local.tm_sec,
                static_cast<int>(millis.count()));
  return asciiText(text);
}

Text gapText(std::chrono::milliseconds sincePrevious) {
  return u"+" + asciiText(std::to_string(sincePrevious.count()));
}

Text directionText(Direction direction) { return direction == Direction::Sent ? SentText : ReceivedText; }

Text hexText(std::span<const std::uint8_t> bytes) {
  static constexpr char Digits[] = "0123456789ABCDEF";
  Text text;
  text.reserve(bytes.size() * 3);
  for (const std::uint8_t b : bytes) {
    if (!text.empty()) text += u' ';
    text += static_cast<char16_t>(Digits[b >> 4]);
    text += static_cast<char16_t>(Digits[b & 0x0F]);
  }
  return text;
}

Text traceLine(const FrameRecord& record) {
  // An empty meaning or note still keeps its tab, so the columns stay in place for a reader that
  // splits on tabs.
  return wallClockText(record.wallTime) + u'\t' + gapText(record.sincePrevious) + u'\t' +
         directionText(record.direction) + u'\t' + hexText(record.frame()) + u'\t' + describeFrame(record) +
         u'\t' + frameNote(record);
}

}  // namespace rx::traffic
