#pragma once
// The link and the three windows of the tool's shell, wired to each other.

#include "app/main_window.h"
#include "app/port_window.h"
#include "app/wait.h"

namespace rx::app {

struct Windows {
  explicit Windows(Platform& platform)
      : link(platform.port, platform.timers, platform.clock),
        main(platform, link, wait, portWindow),
        wait(platform.timers, link.receiver),
        portWindow(platform, link, main, wait) {}

  link::Link link;
  MainWindow main;
  Wait wait;
  PortWindow portWindow;

  // The program starts by showing the port window.
  void start() { portWindow.show(); }
};

}  // namespace rx::app
