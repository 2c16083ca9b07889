/*
 * Subscribes to sent and received frames, copies each into a record and passes it on through
 * recorded.
 */
#include "traffic/recorder.h"

#include <algorithm>

namespace rx::traffic {

Recorder::Recorder(link::FrameObservers& observers, WallClock wallClock) : wallClock_(std::move(wallClock)) {
  sent_ = observers.sent.connect([this](const link::SentFrame& frame) {
    FrameRecord record;
    record.direction = Direction::Sent;
    stamp(record, frame.bytes, frame.time);
  });
  received_ = observers.received.connect([this](const link::ReceivedFrame& frame) {
    FrameRecord record;
    record.direction = Direction::Received;
    record.verdict = frame.verdict;
    record.cut = frame.cut;
    stamp(record, frame.bytes, frame.time);
  });
}

void Recorder::stamp(FrameRecord& record, std::span<const std::uint8_t> bytes, std::chrono::milliseconds time) {
  // Longer frames are clipped to the record's 101 bytes, which also keeps the count within its
  // uint8_t.
  const std::size_t count = std::min(bytes.size(), record.bytes.size());
  std::copy_n(bytes.begin(), count, record.bytes.begin());
  record.count = static_cast<std::uint8_t>(count);
  record.wallTime = wallClock_();
  // Both directions share previous_, so an answer's gap runs from the request before it.
  record.sincePrevious = previous_ ? time - *previous_ : std::chrono::milliseconds{0};
  previous_ = time;
  recorded(record);
}

}  // namespace rx::traffic
