/*
 * Plans every step first, then queues them all together, so the pacing lies in each request's hold
 * time and not in a callback that sends the next. The completions share one Writing, which sorts
 * the chosen groups by how far they got, keeps the first failure and counts steps until the last
 * one calls done.
 */
#include "module/configuration_write.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "link/frame.h"

namespace rx::module {

// The frame's preamble is left out of the body. With no frame the body stays empty and the request
// is a pure wait.
link::Request writeRequest(const std::optional<config::FrameBytes>& frame, int holdMs) {
  link::Request request;
  if (frame) request.body.assign(frame->begin() + link::FramePreamble.size(), frame->end());
  request.holdMs = holdMs;
  return request;
}

namespace {

struct Step {
  std::optional<config::WriteGroup> group;  // the group it writes, if chosen
  link::Request request;
};

struct Writing {
  WriteWatch watch;
  std::function<void(const ConfigurationWrite&)> done;
  ConfigurationWrite result;
  std::size_t steps = 0;
  std::size_t ended = 0;
};

}  // namespace

void writeConfiguration(Session& session, const config::Configuration& configuration,
                        std::function<bool(const config::WriteGroup&)> chosen, WriteWatch watch,
                        std::function<void(const ConfigurationWrite&)> done) {
  std::vector<Step> steps;
  const auto stepFor = [&](const config::WriteGroup& group, int sentMs, int skippedMs) {
    std::optional<config::FrameBytes> frame;
    // A chosen group may still yield no frame. The step then keeps its group, so the result can
    // name it, but waits only skippedMs.
    if (chosen(group)) frame = config::groupFrame(configuration, group);
    Step step{std::nullopt, writeRequest(frame, frame ? sentMs : skippedMs)};
    if (chosen(group)) step.group = group;
    return step;
  };
  // The count and interval go at once; the first step follows after what the last write
  // left, and never sooner than the pause every other write gets.
  const config::WriteGroup alarm = config::makeAlarmGroup();
  // If the last write left 5 ms and this group's pause were 200 ms, the step would hold 200 ms
  // when sent and 5 ms when not.
  steps.push_back(stepFor(alarm, std::max(session.firstStepMs, config::sendDelayMs(alarm.request)), session.firstStepMs));
  for (const config::WriteGroup& group : config::makeStepGroups())
    steps.push_back(stepFor(group, config::sendDelayMs(group.request), config::SkippedStepMs));
  // Set from the plan before anything goes out, so it stands even when this write ends early.
  session.firstStepMs = steps.back().request.holdMs;

  auto writing = std::make_shared<Writing>(Writing{std::move(watch), std::move(done), {}, steps.size(), 0});
  for (Step& step : steps) {
    session.queue.submit(std::move(step.request), [writing, group = step.group](const link::Result& r) {
      ConfigurationWrite& result = writing->result;
      const Failure failure = failureOf(r);
      const link::Departure departure = departureOf(r);
      const bool written = departure == link::Departure::Whole;
      if (group) listOf(departure, result.written, result.cut, result.notWritten).push_back(*group);
      // Steps queued behind a lost line fail as well; the first failure is the one reported.
      if (failure != Failure::None && result.failure == Failure::None) result.failure = failure;
      ++writing->ended;
      const WriteWatch& watch = writing->watch;
      // Failed steps count in ended but report no share. Step 7 of 28 gives 700 / 28 = 25.
      if (watch.progress && failure == Failure::None)
        watch.progress(static_cast<int>(writing->ended * 100 / writing->steps));
      // Stricter than result.written: a group out whole when the line was lost is listed there,
      // yet its step ends with written false.
      if (watch.stepEnded)
        watch.stepEnded({group, written && failure == Failure::None, static_cast<int>(writing->ended),
                        static_cast<int>(writing->steps)});
      if (writing->ended == writing->steps) writing->done(result);
    });
  }
}

}  // namespace rx::module
