/*
 * Turns each write on the fake port into a timed exchange with the simulated module. Bytes go to
 * the cutter stamped with their arrival time, and a cut is scheduled one frame gap later; a
 * completed frame is recorded, handled by the module and answered through the fault injector.
 * Replies share one record of when the line is free.
 */
#include "tests/channels/module_line.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace rx::test {
namespace {

// Ten bits a byte at 9600 baud, rounded up to whole milliseconds.
std::int64_t lineMs(std::size_t bytes) {
  // 12 bytes take 12.5 ms, so (120000 + 9599) / 9600 gives 13.
  return (static_cast<std::int64_t>(bytes) * 10'000 + 9'599) / 9'600;
}

sim::Clock::time_point at(std::int64_t ms) {
  return sim::Clock::time_point{std::chrono::milliseconds{ms}};
}

}  // namespace

ModuleLine::ModuleLine(FakePlatform& fake, sim::FaultOptions faults, sim::ModuleState state)
    : module(std::move(state)), fake_(fake), faults_(faults) {
  // The callback holds this, so the object must stay in place while the port can call it.
  // Returning nothing leaves answering to the scheduled feeds.
  fake_.port.respond([this](const Bytes& request) {
    receive(request);
    return std::nullopt;
  });
}

void ModuleLine::receive(const Bytes& bytes) {
  const std::int64_t lastByte = fake_.clock.now() + lineMs(bytes.size());
  cutter_.feed(bytes, at(lastByte));
  fake_.clock.at(lastByte + sim::FrameGap.count(), [this] { cut(); });
}

void ModuleLine::cut() {
  std::optional<sim::ReceivedFrame> frame = cutter_.take(at(fake_.clock.now()));
  if (!frame) return;  // more bytes came: a later cut takes the whole frame
  frames.push_back(frame->bytes);
  reply(frame->bytes, module.handle(frame->bytes));
}

void ModuleLine::reply(const Bytes& request, const sim::Outcome& outcome) {
  std::int64_t time = std::max(fake_.clock.now(), lineFreeAt_) + LatencyMs;
  for (const sim::Piece& piece : faults_.respond(request, outcome).pieces) {
    time += std::chrono::duration_cast<std::chrono::milliseconds>(piece.pauseBefore).count();
    time += lineMs(piece.bytes.size());
    fake_.port.feedAt(time, piece.bytes);
    // Updated per piece, so an outcome with no pieces leaves the line's free time unchanged.
    lineFreeAt_ = time;
  }
}

sim::ModuleState readableState() {
  sim::ModuleState state = sim::factoryDefaults();
  state.alarmCount = 3;
  state.alarmIntervalMinutes = 5;
  state.thresholds.fill(100);
  state.windowCoefficient = 25;
  return state;
}

}  // namespace rx::test
