#include "qt/cli/module_answers.h"

#include <algorithm>

#include "config/reply_decoding.h"
#include "link/receiver.h"

namespace rx::qt {

ModuleAnswers::ModuleAnswers(link::FrameObservers& frames)
    : received_(frames.received.connect([this](const link::ReceivedFrame& received) {
        if (received.verdict != link::Verdict::Accepted) return;
        link::Frame frame;
        frame.count = static_cast<std::uint8_t>(std::min(received.bytes.size(), frame.bytes.size()));
        std::copy_n(received.bytes.begin(), frame.count, frame.bytes.begin());
        config::applyReply(configuration_, frame);
      })) {}

}  // namespace rx::qt
