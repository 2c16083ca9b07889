#include "channels/set_all.h"

#include <algorithm>

#include "channels/channel_table.h"
#include "channels/unknown_fields.h"

namespace rx::channels {
namespace {

constexpr std::uint8_t StepProgress = 3;
constexpr std::uint8_t FullProgress = 100;
constexpr std::uint8_t ChannelMaskStep = 175;  // fills the bar; the last step leaves it

}  // namespace

SetAll::SetAll(ChannelTable& table, WriteEchoes& echoes)
    : stepTimer(table.windows.main.platform.timers.createTimer(FirstIntervalMs, false)),
      table_(table),
      echoes_(echoes),
      main_(table.windows.main),
      wait_(table.windows.wait) {
  stepTimer->tick.connect([this] { stepElapsed(); });
}

bool SetAll::running() const {
  const std::uint8_t step = main_.link.sequence.step;
  return step >= LastStep && step <= FirstStep;
}

void SetAll::setAllClicked() {
  if (!main_.lineLoss.lineReady()) return;
  // A set goes out whole or not at all: a marked group that holds no valid value stops
  // it here, with its message, before anything is sent or locked.
  if (table_.refuseUnsendableSet()) return;
  if (!confirmDefaults(table_)) return;
  echoes_.forget();
  table_.packLevelBits();
  table_.packRelayBits();
  table_.packNumberBits();
  main_.lockForSequence();
  main_.link.sequence.step = FirstStep;
  wait_.showOver(main_);
  wait_.setProgress(0);
  if (table_.groupMarked(table_.alarmGroup) && send(table_.alarmGroup)) {
    // The first step comes after what the last run left, which may be 5 ms. A module
    // tells its requests apart by the pause between them, so a write that follows this
    // one that closely would be taken as part of it and lost: the write sent here gets
    // at least the pause every other write gets.
    stepTimer->setInterval(std::max(stepTimer->interval(), config::sendDelayMs(WriteRequest::Alarm)));
  }
  if (main_.lineLoss.lost()) return;  // the window is given back already
  stepTimer->setEnabled(true);
}

void SetAll::stop() { stepTimer->setEnabled(false); }

void SetAll::stepElapsed() {
  stepTimer->setEnabled(false);
  if (!running()) {
    endStep();
    return;
  }
  std::uint8_t& step = main_.link.sequence.step;
  const WriteGroup& group = table_.stepGroups[FirstStep - step];
  // A group that cannot be built at its turn sends nothing and keeps its marks.
  const bool sent = table_.groupMarked(group) && send(group);
  if (main_.lineLoss.lost()) return;
  stepTimer->setInterval(sent ? config::sendDelayMs(group.request) : SkippedStepMs);
  stepTimer->setEnabled(true);
  const bool last = step == LastStep;
  const bool fills = step == ChannelMaskStep;
  --step;
  if (last) return;
  if (fills)
    wait_.setProgress(FullProgress);
  else
    wait_.addProgress(StepProgress);
}

bool SetAll::send(const WriteGroup& group) {
  if (!table_.sendGroup(group)) return false;
  echoes_.remember(main_.link.transmitter);
  return true;
}

void SetAll::endStep() {
  main_.unlock();
  wait_.hideAfterSequence();
}

}  // namespace rx::channels
