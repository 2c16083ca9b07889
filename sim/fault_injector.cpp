/*
 * Each request frame goes through respond() once: it picks a reply, may hold it back, alters its
 * bytes and cuts them into pieces with pauses. The calls must keep their order, because
 * suppressed() advances the replies_ count that stalled() then tests. Nothing is sent or waited
 * for here; pauses are only recorded in the pieces.
 */
#include "sim/fault_injector.h"

#include "sim/frame.h"

namespace rx::sim {

Transmission FaultInjector::respond(std::span<const std::uint8_t> request, const Outcome& outcome) {
  ++frames_;
  Transmission transmission;
  // Equality makes this true for one frame only, and it holds even when that frame gets no reply.
  transmission.closeLine = options_.closeAfter != 0 && frames_ == options_.closeAfter;
  Bytes reply = replyFor(request, outcome);
  if (reply.empty() || suppressed()) return transmission;

  reply = distort(std::move(reply));
  Bytes line(options_.garbage, GarbageByte);
  line.insert(line.end(), reply.begin(), reply.end());
  if (options_.doubled) line.insert(line.end(), reply.begin(), reply.end());
  transmission.pieces = cut(line);
  Piece& last = transmission.pieces.back();
  // cut() returns at least one piece, so back() is valid. A 13-byte line split in three gives 4, 4
  // and 5 bytes, and the stall turns the last into 1 and 4. A last piece of four bytes or fewer
  // stays whole, so no empty piece arises.
  if (stalled() && last.bytes.size() > StallTailBytes) {
    const auto tail = last.bytes.end() - static_cast<std::ptrdiff_t>(StallTailBytes);
    Piece rest{options_.stallInside, Bytes(tail, last.bytes.end())};
    last.bytes.erase(tail, last.bytes.end());
    transmission.pieces.push_back(std::move(rest));
  }
  // The repeat is the uncut line, including any garbage and doubling.
  if (options_.repeatAfter.count() > 0) transmission.pieces.push_back(Piece{options_.repeatAfter, line});
  return transmission;
}

// A write is acknowledged with its own command and payload under op 3.
Bytes FaultInjector::replyFor(std::span<const std::uint8_t> request, const Outcome& outcome) const {
  if (outcome.kind == RequestKind::Read) return outcome.reply;
  if (outcome.kind != RequestKind::Write || !options_.ackWrites) return {};
  Bytes ack = replyHead(request[CommandAt]);
  if (request.size() > PayloadAt) ack.insert(ack.end(), request.begin() + PayloadAt, request.end());
  return ack;
}

// Counts this reply and says whether it stays unsent.
bool FaultInjector::suppressed() {
  if (options_.silent || frames_ <= options_.answerAfter) return true;
  ++replies_;
  // Replies withheld above are not counted, so with dropEvery 3 the third and sixth countable
  // replies are lost, whatever answerAfter was.
  return options_.dropEvery != 0 && replies_ % options_.dropEvery == 0;
}

// Whether the reply just counted stops short of its end for a while.
bool FaultInjector::stalled() const {
  return options_.stallInside.count() > 0 && (options_.stallEvery == 0 || replies_ % options_.stallEvery == 0);
}

Bytes FaultInjector::distort(Bytes reply) const {
  if (options_.op1) reply[OpAt] = OpWrite;
  if (options_.longReply && reply.size() < LongReplyBytes) reply.resize(LongReplyBytes, 0);
  return reply;
}

std::vector<Piece> FaultInjector::cut(const Bytes& line) const {
  if (!options_.split) return {Piece{options_.delay, line}};
  std::vector<Piece> pieces;
  for (std::size_t k = 0; k < SplitPieces; ++k) {
    // Multiplying before dividing makes neighbouring pieces share their bounds, so the rounding
    // loses no byte.
    const auto begin = line.begin() + static_cast<std::ptrdiff_t>(k * line.size() / SplitPieces);
    const auto end = line.begin() + static_cast<std::ptrdiff_t>((k + 1) * line.size() / SplitPieces);
    pieces.push_back(Piece{k == 0 ? options_.delay : SplitGap, Bytes(begin, end)});
  }
  return pieces;
}

}  // namespace rx::sim
