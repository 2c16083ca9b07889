#pragma once
// The three windows of the tool's shell, wired to each other.

#include "app/main_window.h"
#include "app/port_window.h"
#include "app/wait.h"

namespace rx::app {

struct Windows {
  explicit Windows(Platform& platform)
      : main(platform, wait, form1), wait(platform.timers, main.rx.Linked), form1(platform, main, wait) {}

  Main main;
  Wait wait;
  Form1 form1;

  // The program starts by showing the port window.
  void start() { form1.show(); }
};

}  // namespace rx::app
