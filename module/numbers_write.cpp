#include "module/numbers_write.h"

#include <memory>

#include "config/channel_rows.h"
#include "config/read_requests.h"
#include "config/write_frames.h"
#include "module/configuration_write.h"

namespace rx::module {

void writeNumbers(Session& session, const config::Configuration& configuration, std::function<bool(int)> chosen,
                  std::function<void(const NumbersWrite&)> done) {
  struct Writing {
    std::function<void(const NumbersWrite&)> done;
    NumbersWrite result;
    int ended = 0;
  };
  auto writing = std::make_shared<Writing>(Writing{std::move(done), {}, 0});
  for (int index = 0; index < config::NumberCount; ++index) {
    std::optional<config::FrameBytes> frame;
    if (chosen(index)) frame = config::alarmNumberWriteFrame(configuration, index);
    const bool last = index + 1 == config::NumberCount;
    const int holdMs = frame || last ? config::NumberPaceMs : config::SkippedStepMs;
    session.queue.submit(writeRequest(frame, holdMs), [writing, index, isChosen = chosen(index), sends = frame.has_value()](
                                                          const link::Result& r) {
      NumbersWrite& result = writing->result;
      const Failure failure = failureOf(r);
      if (isChosen) (sends && failure == Failure::None ? result.written : result.notWritten).push_back(index);
      if (failure != Failure::None && result.failure == Failure::None) result.failure = failure;
      if (++writing->ended == config::NumberCount) writing->done(result);
    });
  }
}

}  // namespace rx::module
