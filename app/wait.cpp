/*
 * Two timers drive this dialog: one steps the bar while the session is not linked, the other grows
 * a row of '>' behind the caption. Callers show it, report steps and resends, then hide it in one
 * of two ways. The count and the bar are separate, so some paths change one without the other.
 */
#include "app/wait.h"

#include <string>

#include "platform/texts.h"

namespace rx::app {

Wait::Wait(TimerFactory& timers, const module::Session& session)
    : progressTimer(timers.createTimer(500, false)),
      captionTimer(timers.createTimer(300, true)),
      session_(session) {
  setCaption(RX_TR("rx", "请等待"));
  progressTimer->tick.connect([this] { progressTick(); });
  captionTimer->tick.connect([this] { captionTick(); });
}

void Wait::showOver(Window& owner) {
  clearResends();
  show(&owner);
  progressTimer->setEnabled(true);
  progress_ = 0;
}

void Wait::hideAndReset() {
  progressTimer->setEnabled(false);
  setProgress(0);
  clearResends();
  hide();
}

void Wait::hideAfterSequence() {
  hide();
  progressBar.setValue(0);
  captionStep_ = 0;
  clearResends();
}

void Wait::noteResend() {
  ++resends_;
  retryNote.setCaption(fillIn(RX_TR("rx", "无应答，重试中（第 %1 次）"), {asciiText(std::to_string(resends_))}));
}

void Wait::clearResends() {
  resends_ = 0;
  retryNote.setCaption(Text{});
}

void Wait::setProgress(std::uint8_t value) {
  progress_ = value;
  progressBar.setValue(progress_);
}

void Wait::addProgress(std::uint8_t step) { setProgress(static_cast<std::uint8_t>(progress_ + step)); }

void Wait::restartCaption() {
  captionStep_ = 0;
  animatedCaption.setCaption(Text{});
}

void Wait::progressTick() {
  // Once linked, the timer still ticks, but the bar is left to setProgress and addProgress.
  if (session_.linked) return;
  // The test lets 90 through, so the bar runs 0, 10, up to 100, and the tick after 100 puts it
  // back to 0.
  setProgress(progress_ > 90 ? 0 : static_cast<std::uint8_t>(progress_ + 10));
}

void Wait::captionTick() {
  // Steps 0 to 6 show none to six '>' marks.
  if (captionStep_ < 7) {
    animatedCaption.setCaption(fillIn(RX_TR("rx", "请等待%1"), {Text(captionStep_, u'>')}));
    ++captionStep_;
  } else {
    captionStep_ = 0;  // the last text stays for a second tick
  }
}

}  // namespace rx::app
