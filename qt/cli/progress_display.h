#pragma once
// How the runs show their progress: on a terminal a line a port, redrawn in place;
// elsewhere a plain line as each port begins a step and as it ends.

#include <cstdio>
#include <memory>
#include <vector>

#include <QTimer>

#include "batch/port_run.h"

namespace rx::qt {

class ProgressDisplay {
 public:
  // Nothing is shown when quiet (machine-readable output).
  ProgressDisplay(const std::vector<std::unique_ptr<batch::PortRun>>& runs, std::FILE* out, bool terminal, bool quiet);

 private:
  void redraw();

  const std::vector<std::unique_ptr<batch::PortRun>>& runs_;
  std::FILE* out_;
  bool drawn_ = false;
  QTimer redrawTimer_;
  std::vector<ScopedConnection> connections_;
};

}  // namespace rx::qt
