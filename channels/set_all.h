#pragma once
// Writing back every part of the alarm configuration that holds a marked field, and
// nothing else, paced by time alone: count and interval at once when either is
// marked, then the 27 steps, each sending its group when one of its fields is marked
// and holding the line for its request's pause, or 5 ms when it sends nothing. A
// group's marks go once its pause is over: a write cut off by a lost line keeps them.

#include "app/windows.h"
#include "channels/write_groups.h"
#include "module/configuration_write.h"

namespace rx::channels {

class ChannelTable;

class SetAll {
 public:
  explicit SetAll(ChannelTable& table);

  // setAllButton "设  置".
  void setAllClicked();

  // The write has ended, however: what went to the module and what did not.
  Event<const module::ConfigurationWrite&> ended;

 private:
  void stepEnded(const module::StepEnd& step);

  ChannelTable& table_;
  app::MainWindow& main_;
  app::Wait& wait_;
  module::Session& session_;
};

}  // namespace rx::channels
