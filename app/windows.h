#pragma once
// The module's session and the three windows of the tool's shell, wired to each other.

#include "app/main_window.h"
#include "app/port_window.h"
#include "app/wait.h"
#include "module/session.h"

namespace rx::app {

struct Windows {
  explicit Windows(Platform& platform)
      : session(platform.port, platform.timers, platform.clock),
        link(session.link),
        main(platform, session, wait, portWindow),
        wait(platform.timers, session),
        portWindow(platform, session, main, wait) {}

  // Every command the window gives the module goes through its queue.
  module::Session session;
  link::Link& link;
  MainWindow main;
  Wait wait;
  PortWindow portWindow;

  // The program starts by showing the port window.
  void start() { portWindow.show(); }
};

}  // namespace rx::app
