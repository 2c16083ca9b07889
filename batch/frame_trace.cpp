/*
 * Gives each followed port its own recorder and writes its records out under the port's name.
 */
#include "batch/frame_trace.h"

#include "traffic/trace_line.h"

namespace rx::batch {

void FrameTrace::follow(const std::string& port, link::FrameObservers& frames) {
  // Held by pointer, so a recorder keeps its address when the list grows.
  PortTrace& trace = *ports_.emplace_back(std::make_unique<PortTrace>(frames, wallClock_));
  trace.recorded = trace.recorder.recorded.connect([this, port](const traffic::FrameRecord& record) {
    write_(port + '\t' + utf8(traffic::traceLine(record)));
  });
}

}  // namespace rx::batch
