/*
 * Computes lower bounds from the recorded traffic, so the bound follows what was really sent and
 * answered. The exchange and query floors add up line time, gaps and latency, while the two set
 * floors add up timer steps alone and therefore give the same figure for a real wire.
 */
#include "bench/floor.h"

#include <algorithm>
#include <array>

#include "link/frame.h"

namespace rx::bench {
namespace {

constexpr int SetAllSteps = 27;
constexpr int NumberCount = 5;

double setAllWaitMs(std::uint8_t command) {
  switch (command) {
    case link::AlarmMsg:
      return 300;
    case link::ChannelMask:
      return 250;
    default:  // MsgSend, MsgV, WndCft
      return 200;
  }
}

// A request too short to hold a command gives 0, which setAllWaitMs treats with its default wait.
std::uint8_t commandOf(const Request& request) {
  return request.bytes.size() > link::CommandIndex ? request.bytes[link::CommandIndex] : 0;
}

}  // namespace

Floor exchangesFloor(const Traffic& traffic, double latencyMs, double stepMs) {
  double ms = 0;
  for (const Reply& reply : traffic.replies())
    ms += FrameGapMs + latencyMs + static_cast<double>(reply.bytes) * ByteMs + FrameGapMs + stepMs;
  return {ms, ms + static_cast<double>(traffic.requestBytes()) * ByteMs};
}

Floor setAllFloor(const Traffic& traffic, double firstIntervalMs) {
  double ms = firstIntervalMs;
  int written = 0;
  for (const Request& request : traffic.requests) {
    // Count and interval go out with the click, before the first step.
    if (commandOf(request) == link::Alarm) continue;
    ms += setAllWaitMs(commandOf(request));
    ++written;
  }
  // Steps without a write take the short wait: with 20 writes, the other 7 add 35 ms.
  ms += (SetAllSteps - written) * SkippedStepMs;
  return {ms, ms};
}

Floor numberQueryFloor(const Traffic& traffic, double latencyMs) {
  const auto queries = static_cast<double>(traffic.requests.size());
  const std::vector<Reply> replies = traffic.replies();
  const double lastAnswerBytes = replies.empty() ? 0 : static_cast<double>(replies.back().bytes);
  const double lastRequestBytes =
      traffic.requests.empty() ? 0 : static_cast<double>(traffic.requests.back().bytes.size());
  // The first query goes out at 0, so five put the last at 800 ms. With a latency of 5 ms and a
  // 20-byte answer, lastAnswered is 800 + 100 + 5 + 20.83 + 100 = 1025.83, later than the 1000 of
  // givenBack.
  const double lastSent = (queries - 1) * NumberStepMs;
  const double lastAnswered = lastSent + FrameGapMs + latencyMs + lastAnswerBytes * ByteMs + FrameGapMs;
  const double givenBack = queries * NumberStepMs;
  // Only the last request's line time counts, since the sending of the earlier ones falls within
  // the 200 ms steps.
  return {std::max(lastAnswered, givenBack), std::max(lastAnswered + lastRequestBytes * ByteMs, givenBack)};
}

Floor numberSetFloor(const Traffic& traffic) {
  std::array<bool, NumberCount> sent{};
  for (const Request& request : traffic.requests) {
    const std::size_t code = request.bytes.size() > link::PayloadIndex ? request.bytes[link::PayloadIndex] : 0;
    // The number's digit follows the command as a character: '3' marks sent[2]. The 0 of a short
    // request falls outside the range.
    if (code >= '1' && code < '1' + NumberCount) sent[code - '1'] = true;
  }
  double ms = NumberStepMs;  // after the last number, whatever it did
  // Leaves out the last number, whose step is counted above. All five sent make 1000 ms; the fifth
  // alone makes 220.
  for (int n = 0; n + 1 < NumberCount; ++n) ms += sent[n] ? NumberStepMs : SkippedStepMs;
  return {ms, ms};
}

}  // namespace rx::bench
