/*
 * Takes one frame, tries it as a read and then as a write, and reports which it was. Frames that
 * fit neither come back as Ignored.
 */
#include "sim/module.h"

#include <utility>

#include "sim/frame.h"
#include "sim/read_replies.h"
#include "sim/write_requests.h"

namespace rx::sim {

Module::Module(ModuleState initial) : state_(std::move(initial)) {}

Outcome Module::handle(std::span<const std::uint8_t> frame) {
  if (!hasEnvelope(frame)) return {};
  if (auto reply = readReply(state_, frame)) return {RequestKind::Read, std::move(*reply)};
  ModuleState scratch;
  // An ignored write runs on a copy, so it is still checked and reported as a write while state_
  // stays unchanged.
  ModuleState& target = ignoredWrites_.contains(frame[CommandAt]) ? (scratch = state_) : state_;
  if (applyWrite(target, frame)) return {RequestKind::Write, {}};
  return {};
}

}  // namespace rx::sim
