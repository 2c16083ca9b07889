/*
 * Turns the runs' signals into text on the given stream, in one of two ways fixed at construction.
 * On a terminal, timer ticks and run ends both lead to redraw(), which builds the whole block
 * before writing it; elsewhere the step and end handlers print directly. The runs are held by
 * reference and the handlers capture this object, so both must stay in place while signals can
 * arrive.
 */
#include "batch/progress_display.h"

#include <string>

#include "batch/report_output.h"

namespace rx::batch {
namespace {

constexpr int RedrawMs = 200;

}  // namespace

ProgressDisplay::ProgressDisplay(const std::vector<std::unique_ptr<PortRun>>& runs, TimerFactory& timers,
                                 std::FILE* out, bool terminal, bool quiet)
    : runs_(runs), out_(out) {
  if (quiet) return;
  if (terminal) {
    redrawTimer_ = timers.createTimer(RedrawMs, true);
    connections_.emplace_back(redrawTimer_->tick.connect([this] { redraw(); }));
    // A run's end redraws at once instead of waiting up to 200 ms for the next tick.
    for (const auto& run : runs_) connections_.emplace_back(run->ended.connect([this] { redraw(); }));
    return;
  }
  for (const auto& run : runs_) {
    PortRun* r = run.get();
    connections_.emplace_back(r->stepped.connect([this, r] {
      std::fprintf(out_, "%s: %s\n", r->report().port.c_str(), r->stepCaption().c_str());
      std::fflush(out_);
    }));
    connections_.emplace_back(r->ended.connect([this, r] {
      std::fputs(outcomeLines(r->report()).c_str(), out_);
      std::fflush(out_);
    }));
  }
}

// Moves up over the lines drawn before and draws each port's line again.
void ProgressDisplay::redraw() {
  std::string text;
  // With three runs this moves up three lines, back to the first port. The first draw has no block
  // to move over, and the count of runs must stay the same between draws.
  if (drawn_) text += "\x1b[" + std::to_string(runs_.size()) + "A";
  for (const auto& run : runs_) {
    const std::string step = run->finished() ? outcomeName(run->report().outcome) : run->stepCaption();
    text += "\r\x1b[2K" + progressLine(run->report().port, step, run->percent()) + "\n";
  }
  drawn_ = true;
  std::fputs(text.c_str(), out_);
  std::fflush(out_);
}

}  // namespace rx::batch
