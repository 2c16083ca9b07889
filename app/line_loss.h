#pragma once
// The port failing under the tool (a write or read error, the adapter pulled out):
// whatever runs on the line stops at once, the window comes back, and the operator
// learns which changes did not reach the module. Until a connect opens the port again,
// every command that needs the line says so instead of sending into nothing.

#include <vector>

#include "link/link.h"
#include "platform/event.h"
#include "platform/platform.h"
#include "platform/text.h"

namespace rx::app {

class MainWindow;
class Wait;
class PortWindow;

class LineLoss {
 public:
  LineLoss(Platform& platform, link::Link& link, MainWindow& main, Wait& wait, PortWindow& portWindow);
  LineLoss(const LineLoss&) = delete;
  LineLoss& operator=(const LineLoss&) = delete;

  // Raised as the line goes, before the window comes back: each feature stops what it
  // runs and adds, by the names the operator knows, its changes still marked.
  Event<std::vector<Text>&> stopping;

  // The port failed and no connect has opened it since.
  bool lost() const;
  // False, after telling the operator, while the line is lost.
  bool lineReady();

 private:
  void portFailed(const Text& reason);

  Platform& platform_;
  link::Link& link_;
  MainWindow& main_;
  Wait& wait_;
  PortWindow& portWindow_;
  bool failed_ = false;
};

}  // namespace rx::app
