#pragma once
// The tool on the alarm channel page: the table read and written with its two buttons,
// and a set of edits that touches every kind of field, with what the module must hold
// after they are written.

#include <QString>

#include "tests/e2e/tool_on_line.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace rx::e2e {

class ChannelPage : public ToolOnLine {
 protected:
  static constexpr int ChannelPageIndex = 1;
  // 27 exchanges of about a quarter second each, with room for a busy machine.
  static constexpr int SequenceMs = 20000;

  // Starts the tool against a module, connects and shows the channel page.
  void connectTo(const sim::ModuleState& state, const sim::FaultOptions& faults = {});
  // Presses the button, which locks the window, and waits until it gives it back.
  void pressAndWait(const char* objectName, int timeoutMs = SequenceMs);
  void queryAll(int timeoutMs = SequenceMs) { pressAndWait("queryAllButton", timeoutMs); }
  void setAll(int timeoutMs = SequenceMs) { pressAndWait("setAllButton", timeoutMs); }

  // Through the widgets, as an operator: a count, an interval, a coefficient, two
  // thresholds, three messages (Chinese, eight characters, emptied), two levels, a
  // relay, two enable boxes and two number boxes. variant picks one of two sets of
  // values. Returns the state the module must hold once they are written.
  sim::ModuleState editEveryKind(const sim::ModuleState& before, int variant = 0);

  QLineEdit& field(const char* name);
  QLineEdit& field(const char* name, int index);
  QComboBox& list(const char* name, int index);
  QCheckBox& box(const char* name, int index);
};

}  // namespace rx::e2e
