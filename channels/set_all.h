#pragma once
// Writing back every part of the alarm configuration that holds a marked field, and
// nothing else. The click sends count and interval at once when either is marked; then
// each tick of stepTimer runs one step of 27: it sends the group of that step if one of its
// fields is marked, clears the group's marks and waits the request's send delay before
// the next step (5 ms after a skipped one). Paced by time alone: answers are neither
// awaited nor read here, and an answer the dispatcher accepts meanwhile moves no step
// (AdvanceSequence acts only within the query-all's steps). Each write is remembered,
// so that a module's echo of it is not taken for an answer.

#include <cstdint>
#include <memory>

#include "app/windows.h"
#include "channels/write_echoes.h"
#include "channels/write_groups.h"
#include "platform/timer.h"

namespace rx::channels {

class ChannelTable;

class SetAll {
 public:
  static constexpr std::uint8_t FirstStep = 200;  // the message of channel 0
  static constexpr std::uint8_t LastStep = 174;   // the window coefficient
  static constexpr int FirstIntervalMs = config::FirstStepMs;  // stepTimer's design interval
  static constexpr int SkippedStepMs = config::SkippedStepMs;

  SetAll(ChannelTable& table, WriteEchoes& echoes);

  // One step a tick; its interval is the wait before the next step, and what the last
  // step left is the wait before the first step of the next run.
  std::unique_ptr<Timer> stepTimer;

  // setAllButton "设  置".
  void setAllClicked();
  // The line is lost: no further step.
  void stop();

 private:
  void stepElapsed();
  bool send(const WriteGroup& group);
  void endStep();
  bool running() const;

  ChannelTable& table_;
  WriteEchoes& echoes_;
  app::MainWindow& main_;
  app::Wait& wait_;
};

}  // namespace rx::channels
