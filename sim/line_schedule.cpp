/*
 * Turns transmissions into a queue of timed writes. add() computes the times and appends, while
 * nextDue() and takeDue() work from the front of the queue. lineFree_ carries over between calls,
 * so a reply planned while another is still going out starts after it.
 */
#include "sim/line_schedule.h"

#include <algorithm>
#include <utility>

namespace rx::sim {

namespace {

Bytes wholeLine(const Transmission& transmission) {
  Bytes line;
  for (const Piece& piece : transmission.pieces) line.insert(line.end(), piece.bytes.begin(), piece.bytes.end());
  return line;
}

}  // namespace

void LineSchedule::add(const Transmission& transmission, Clock::time_point now) {
  Clock::time_point at = std::max(now, lineFree_) + latency_;
  std::optional<Bytes> logged = wholeLine(transmission);
  for (const Piece& piece : transmission.pieces) {
    at += piece.pauseBefore;
    if (!pacing_) {
      // The exchange leaves logged empty, so only the first write carries the whole line.
      queue_.push_back({at, piece.bytes, std::exchange(logged, std::nullopt)});
      continue;
    }
    // A byte is on the tool's side once its stop bit has gone.
    for (std::uint8_t byte : piece.bytes) {
      // With pacing, ten bytes take about 10.4 ms.
      at += ByteTime;
      queue_.push_back({at, {byte}, std::exchange(logged, std::nullopt)});
    }
  }
  if (transmission.closeLine) queue_.push_back({at + CloseSettle, {}, std::nullopt, true});
  // An empty transmission must leave lineFree_ alone, or its latency would delay the next reply.
  if (!transmission.pieces.empty() || transmission.closeLine) lineFree_ = at;
}

std::optional<Clock::time_point> LineSchedule::nextDue() const {
  if (queue_.empty()) return std::nullopt;
  return queue_.front().when;
}

std::vector<TimedWrite> LineSchedule::takeDue(Clock::time_point now) {
  std::vector<TimedWrite> due;
  while (!queue_.empty() && queue_.front().when <= now) {
    due.push_back(std::move(queue_.front()));
    queue_.pop_front();
  }
  return due;
}

}  // namespace rx::sim
