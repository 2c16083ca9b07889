#pragma once
// The whole tool on the offscreen platform with its real serial layer, against the
// module simulator on a pseudo-terminal published as COM5. Tests drive it as an
// operator does, through the real widgets (see operator.h), and look at the module's
// state and its traffic log to see what reached it.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include <QTemporaryDir>
#include <QString>

#include "qt/qt_platform.h"
#include "qt/tool_view.h"
#include "sim/simulator.h"
#include "tests/e2e/traffic.h"
#include "tests/support/scripted_message_box.h"
#include "tool/tool.h"

class QPushButton;
class QWidget;

namespace rx::e2e {

inline constexpr int ModulePortNumber = 5;
inline const QString ModulePort = QStringLiteral("COM5");

// The port map comes from the environment, so it is set before anything reads it.
struct PortMapInTemp {
  QTemporaryDir dir;
  PortMapInTemp();
  ~PortMapInTemp();
};

class ToolOnLine : public ::testing::Test {
 protected:
  ToolOnLine() = default;
  ~ToolOnLine() override;
  void TearDown() override;

  // Plugs in a module with these faults and this state, then starts the tool, whose
  // port window lists the ports once, when it loads.
  void start(const sim::FaultOptions& faults = {}, const sim::ModuleState& state = sim::factoryDefaults());
  // A module on COM5 (again); each one logs its traffic and keeps its state in files of
  // its own.
  void plugIn(const sim::FaultOptions& faults = {}, const sim::ModuleState& state = sim::factoryDefaults());
  // The module goes: its end of the line closes and the port disappears.
  void unplug();
  sim::Simulator& module() { return *module_; }
  // What the current module has seen and sent so far.
  Traffic traffic() const;
  // The state file of the current module, which stays when the module goes.
  const std::filesystem::path& stateFile() const { return stateFile_; }

  // In the port window: picks the port from the list, presses connect and answers OK.
  void pressConnect(const QString& port = ModulePort);
  // pressConnect, then waits for the handshake to bring up the main window.
  void connect(const QString& port = ModulePort);
  // In the main window: re-select the port, answering Yes.
  void reselectPort();

  // The tabs, the exit and the re-select button all usable on screen.
  bool unlocked();
  // Waits for unlocked(); false when it did not come in time.
  bool waitUnlocked(int timeoutMs);
  // Shows a page of the main window's tab control by clicking its tab.
  void showPage(int page);
  // For the next ms the tool keeps serving its events, as its status-bar clock shows,
  // and leaves the processor mostly idle rather than spinning.
  void expectResponsiveAndIdle(int ms);

  // A widget of the main window by its object name; fails the test when there is none.
  template <class W>
  W* named(const QString& objectName) {
    W* widget = views.main().findChild<W*>(objectName);
    if (widget == nullptr) ADD_FAILURE() << "no widget named " << objectName.toStdString();
    return widget;
  }
  // A widget of the main window by the name a screen reader finds it under.
  template <class W>
  W* accessible(const QString& name) {
    for (W* widget : views.main().findChildren<W*>())
      if (widget->accessibleName() == name || widget->accessibleDescription() == name) return widget;
    ADD_FAILURE() << "nothing named " << name.toStdString();
    return nullptr;
  }
  // A button of the main window by its caption.
  QPushButton* button(const QString& caption);
  // Presses the button, which locks the window, and waits until it gives it back.
  void pressAndWaitFor(QPushButton* button, int timeoutMs);

  PortMapInTemp portMap;
  std::unique_ptr<sim::Simulator> module_;
  std::filesystem::path trafficLog_;
  std::filesystem::path stateFile_;
  int modulesPlugged_ = 0;
  qt::QtPlatform services;
  test::ScriptedMessageBox boxes;  // the operator's answers
  Platform platform{services.timers, services.port,    boxes,         services.shell,
                    services.clock,  services.program, services.ports};
  Tool tool{platform};
  qt::ToolView views{tool};
};

}  // namespace rx::e2e
