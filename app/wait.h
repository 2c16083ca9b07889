#pragma once
// The progress dialog over the handshake and every multi-step exchange. The operator
// cannot close it; its caption animates all the time, its bar only during a handshake.

#include <cstdint>
#include <memory>

#include "platform/controls.h"
#include "platform/timer.h"
#include "platform/window.h"

namespace rx::app {

class Wait : public Window {
 public:
  // linked tells the progress animation that the handshake is over.
  Wait(TimerFactory& timers, const bool& linked);

  ProgressBar ProgressBar1;
  Label Label1;
  std::unique_ptr<Timer> Timer1;  // progress animation, 500 ms
  std::unique_ptr<Timer> Timer2;  // caption animation, 300 ms, always running

  // The value the bar shows; sequences add to it per step and it may pass 100.
  std::uint8_t WaitProgress = 0;
  // The caption animation's step, 0..7.
  std::uint8_t WaitLabelStep = 0;

  void showProgress() { ProgressBar1.setValue(WaitProgress); }

 private:
  void progressTick();
  void captionTick();

  const bool& linked_;
};

}  // namespace rx::app
