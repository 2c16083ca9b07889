#include "batch/frame_trace.h"

#include <cstdio>

namespace rx::batch {
namespace {

std::string hexBytes(std::span<const std::uint8_t> bytes) {
  std::string text;
  for (const std::uint8_t byte : bytes) {
    char hex[4];
    std::snprintf(hex, sizeof hex, " %02X", byte);
    text += hex;
  }
  return text;
}

const char* refusal(link::Verdict verdict) {
  switch (verdict) {
    case link::Verdict::Accepted:
      return "";
    case link::Verdict::WrongPreamble:
      return " (wrong preamble)";
    case link::Verdict::WrongOp:
      return " (wrong op)";
    case link::Verdict::UnknownCommand:
      return " (unknown command)";
  }
  return "";
}

}  // namespace

void FrameTrace::follow(const std::string& port, link::FrameObservers& frames) {
  const auto line = [this, port](std::chrono::milliseconds time, const char* direction,
                                 std::span<const std::uint8_t> bytes) {
    return std::to_string((time - start_).count()) + " " + port + " " + direction + hexBytes(bytes);
  };
  connections_.emplace_back(frames.sent.connect([this, line](const link::SentFrame& frame) {
    write_(line(frame.time, "tx", frame.bytes));
  }));
  connections_.emplace_back(frames.received.connect([this, line](const link::ReceivedFrame& frame) {
    write_(line(frame.time, "rx", frame.bytes) + refusal(frame.verdict) + (frame.cut ? " (cut at 101 bytes)" : ""));
  }));
}

}  // namespace rx::batch
