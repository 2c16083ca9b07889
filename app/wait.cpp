#include "app/wait.h"

namespace rx::app {

Wait::Wait(TimerFactory& timers, const bool& linked)
    : Timer1(timers.createTimer(500, false)), Timer2(timers.createTimer(300, true)), linked_(linked) {
  setCaption(u"请等待");
  Timer1->tick.connect([this] { progressTick(); });
  Timer2->tick.connect([this] { captionTick(); });
}

void Wait::progressTick() {
  if (linked_) return;
  WaitProgress = WaitProgress > 90 ? 0 : static_cast<std::uint8_t>(WaitProgress + 10);
  showProgress();
}

void Wait::captionTick() {
  if (WaitLabelStep < 7) {
    Label1.setCaption(u"请等待" + Text(WaitLabelStep, u'>'));
    ++WaitLabelStep;
  } else {
    WaitLabelStep = 0;  // the last text stays for a second tick
  }
}

}  // namespace rx::app
