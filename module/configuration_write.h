#pragma once
// Writing groups of the alarm configuration, paced by time alone: the count and
// interval first, then the 27 steps in their order, each sending its group when chosen
// and waiting its request's pause, or 5 ms when it sends nothing. A write counts as
// written once its last byte has left: the one on the line when the line is lost or the
// stop comes is written if it was out whole, cut if only partly, and every one after it
// is not written.

#include <functional>
#include <optional>
#include <vector>

#include "config/configuration.h"
#include "config/write_groups.h"
#include "module/session.h"

namespace rx::module {

struct ConfigurationWrite {
  std::vector<config::WriteGroup> written;
  // Partly out when the line went or the stop came: whether it arrived is not known.
  std::vector<config::WriteGroup> cut;
  // Chosen but not sent: after a lost line or a stop, or with no value to send.
  std::vector<config::WriteGroup> notWritten;
  Failure failure = Failure::None;
};

// One step of a write at its end: the count and interval are step 1 of 28.
struct StepEnd {
  std::optional<config::WriteGroup> group;  // the group the step was chosen to write
  // Held the line to its end: known to have arrived. One the line went from, even out
  // whole, is not known to have: the window keeps its marks, to write it again.
  bool written = false;
  int ended = 0;
  int steps = 0;
};

// What a caller may follow of a write as it goes; each is optional.
struct WriteWatch {
  std::function<void(int share)> progress;  // 0..100, after each step that went
  std::function<void(const StepEnd&)> stepEnded;
};

// chosen says which groups go.
void writeConfiguration(Session& session, const config::Configuration& configuration,
                        std::function<bool(const config::WriteGroup&)> chosen, WriteWatch watch,
                        std::function<void(const ConfigurationWrite&)> done);

// A request that writes the frame and holds the line for holdMs, or only holds it.
link::Request writeRequest(const std::optional<config::FrameBytes>& frame, int holdMs);

}  // namespace rx::module
