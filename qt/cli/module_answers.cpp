/*
 * Builds up a configuration from the accepted frames of a run. Each one is decoded into
 * configuration_, and noteRefused then looks at the fields that kind of answer carries: one that
 * is still empty has its raw value recorded.
 */
#include "qt/cli/module_answers.h"

#include <algorithm>

#include "config/file_format.h"
#include "config/reply_decoding.h"
#include "link/frame.h"
#include "link/volts.h"

namespace rx::qt {

ModuleAnswers::ModuleAnswers(link::FrameObservers& frames)
    : received_(frames.received.connect([this](const link::ReceivedFrame& received) {
        if (received.verdict != link::Verdict::Accepted) return;
        link::Frame frame;
        // Copies no more than the frame's array holds; count tells how many of its bytes are
        // filled.
        frame.count = static_cast<std::uint8_t>(std::min(received.bytes.size(), frame.bytes.size()));
        std::copy_n(received.bytes.begin(), frame.count, frame.bytes.begin());
        config::applyReply(configuration_, frame);
        noteRefused(frame);
      })) {}

// A value the answer carried that decoding left unknown is out of its field's range.
void ModuleAnswers::noteRefused(const link::Frame& frame) {
  using config::Field;
  const auto note = [this](config::FieldId id, const std::string& raw) {
    std::string told = config::fieldKey(id) + " " + raw;
    // The same value read again is listed once; another value for the same field becomes a second
    // entry.
    if (std::find(outOfRange_.begin(), outOfRange_.end(), told) == outOfRange_.end()) outOfRange_.push_back(told);
  };
  const config::Configuration& c = configuration_;
  // Only the fields this answer carries are looked at, since others may be empty just because they
  // are not read yet.
  switch (frame[8]) {
    case link::Alarm:
      if (!c.alarmCount) note({Field::AlarmCount}, std::to_string(frame[10]));
      if (!c.alarmIntervalMinutes) note({Field::AlarmInterval}, std::to_string(frame[11]));
      break;
    case link::MsgV:
      for (int k = 0; k < config::ThresholdCount; ++k) {
        // Thresholds belong to the channels after the digital inputs: number k has its raw byte at
        // 11 + k.
        const int channel = config::DigitalInputCount + k;
        if (!c.channels[static_cast<std::size_t>(channel)].thresholdTenths)
          note({Field::Threshold, channel}, utf8(link::voltsFromByte(frame[static_cast<std::size_t>(11 + k)])));
      }
      break;
    case link::WndCft:
      if (!c.windowCoefficientTenths) note({Field::WindowCoefficient}, utf8(link::voltsFromByte(frame[10])));
      break;
    default:
      break;
  }
}

}  // namespace rx::qt
