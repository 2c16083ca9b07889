#pragma once
// The four analog inputs read again and again: each read goes an interval after the one
// before went on the line, and never before that one's answer came, so a slow line
// slows the reading down instead of piling reads up in the queue.

#include <chrono>
#include <memory>

#include "module/session.h"
#include "module/single_requests.h"
#include "platform/event.h"
#include "platform/timer.h"

namespace rx::module {

class RepeatedAnalogRead {
 public:
  explicit RepeatedAnalogRead(Session& session);
  RepeatedAnalogRead(const RepeatedAnalogRead&) = delete;
  RepeatedAnalogRead& operator=(const RepeatedAnalogRead&) = delete;

  // Reads at once, unless a read of the last run is still on its way: its answer counts.
  // A read that goes unanswered is sent again at once, until it has gone `sends` times.
  void start(int intervalMs, int sends = 1);
  // Quietly: a read on its way is left to end, and its answer is dropped.
  void stop();
  bool running() const { return running_; }

  Event<const AnalogBytes&> reading;
  // The run ended by itself: a read failed, or the line was lost between two reads.
  Event<Failure> ended;

 private:
  void read();
  void answered(const Answer<AnalogBytes>& answer);
  void end(Failure failure);

  Session& session_;
  int intervalMs_ = 1000;
  int sends_ = 1;
  int misses_ = 0;  // unanswered sends of the read under way
  bool running_ = false;
  bool onItsWay_ = false;
  std::chrono::milliseconds readBegan_{};
  std::unique_ptr<Timer> wait_;
  ScopedConnection waitTick_;
  ScopedConnection readSent_;
  ScopedConnection portFailed_;
  // Answers of reads sent before this object went must not reach it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace rx::module
