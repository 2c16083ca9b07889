#pragma once
// The progress dialog over the handshake and every multi-step exchange. The operator
// cannot close it; its caption animates all the time, its bar only during a handshake.
// Sequences drive it through the operations below and nothing else.

#include <cstdint>
#include <memory>

#include "module/session.h"
#include "platform/controls.h"
#include "platform/timer.h"
#include "platform/window.h"

namespace rx::app {

class Wait : public Window {
 public:
  // The session tells the progress animation that the handshake is over.
  Wait(TimerFactory& timers, const module::Session& session);

  ProgressBar progressBar;
  Label animatedCaption;
  // Empty until a read goes out again for want of an answer; then says so with the
  // number of resends so far, while the bar may stand still.
  Label retryNote;
  std::unique_ptr<Timer> progressTimer;  // progress animation, 500 ms
  std::unique_ptr<Timer> captionTimer;   // caption animation, 300 ms, always running

  // Shows the dialog over owner with the progress animation running and the count at 0;
  // the bar keeps what it shows until set.
  void showOver(Window& owner);
  // Stops the animation, sets the count and the bar to 0 and hides.
  void hideAndReset();
  // Hides at the end of a sequence: the bar goes to 0, the caption starts over at its
  // next tick; the count keeps its value and the animation runs on (it leaves the bar
  // alone once linked).
  void hideAfterSequence();

  // The count behind the bar; it may pass 100, the bar shows at most 100.
  std::uint8_t progress() const { return progress_; }
  void setProgress(std::uint8_t value);
  // Adds to the count; it wraps as a byte does.
  void addProgress(std::uint8_t step);
  // A read was sent again: the note counts it. Showing or hiding the dialog empties it.
  void noteResend();
  int resends() const { return resends_; }
  // The caption is emptied and its animation starts from its first text.
  void restartCaption();
  // Where the caption animation stands, 0..7.
  std::uint8_t captionStep() const { return captionStep_; }

 private:
  void progressTick();
  void captionTick();
  void clearResends();

  const module::Session& session_;
  std::uint8_t progress_ = 0;
  std::uint8_t captionStep_ = 0;  // 0..7
  int resends_ = 0;
};

}  // namespace rx::app
