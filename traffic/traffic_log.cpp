/*
 * Pushes recorded frames into the ring; those arriving while paused are skipped, not queued.
 */
#include "traffic/traffic_log.h"

namespace rx::traffic {

TrafficLog::TrafficLog(Recorder& recorder, std::size_t capacity) : ring_(capacity) {
  recorded_ = recorder.recorded.connect([this](const FrameRecord& record) {
    if (!paused_) ring_.push(record);
  });
}

}  // namespace rx::traffic
