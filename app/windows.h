#pragma once
// The link and the three windows of the tool's shell, wired to each other.

#include "app/main_window.h"
#include "app/port_window.h"
#include "app/wait.h"

namespace rx::app {

struct Windows {
  explicit Windows(Platform& platform)
      : link(platform.port, platform.timers, platform.clock),
        main(platform, link, wait, form1),
        wait(platform.timers, link.receiver),
        form1(platform, link, main, wait) {}

  link::Link link;
  Main main;
  Wait wait;
  Form1 form1;

  // The program starts by showing the port window.
  void start() { form1.show(); }
};

}  // namespace rx::app
