#pragma once
// How the runs show their progress: on a terminal a line a port, redrawn in place;
// elsewhere a plain line as each port begins a step and as it ends.

#include <cstdio>
#include <memory>
#include <vector>

#include "batch/port_run.h"
#include "platform/timer.h"

namespace rx::batch {

class ProgressDisplay {
 public:
  // Nothing is shown when quiet (machine-readable output). A terminal takes the escape
  // sequences that move up a line and clear it.
  ProgressDisplay(const std::vector<std::unique_ptr<PortRun>>& runs, TimerFactory& timers, std::FILE* out,
                  bool terminal, bool quiet);

 private:
  void redraw();

  const std::vector<std::unique_ptr<PortRun>>& runs_;
  std::FILE* out_;
  bool drawn_ = false;
  std::unique_ptr<Timer> redrawTimer_;
  std::vector<ScopedConnection> connections_;
};

}  // namespace rx::batch
