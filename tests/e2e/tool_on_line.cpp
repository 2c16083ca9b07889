/*
 * Runs the whole tool in the test process against a simulated module, and acts as the operator on
 * its widgets. plugIn starts a simulator with a traffic log of its own, start then brings up the
 * tool, and connect goes from the port window through the handshake to the main window. The waits
 * run the Qt event loop, which lets the tool work while a test waits. TearDown checks the expected
 * message boxes, and prints the current log if the test failed.
 */
#include "tests/e2e/tool_on_line.h"

#include <time.h>

#include <fstream>
#include <iostream>

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "tests/e2e/operator.h"

namespace rx::e2e {

// portMap is declared ahead of services, so the variable is set before the platform is built and
// unset after it is destroyed.
PortMapInTemp::PortMapInTemp() { qputenv("RX58_PORT_DIR", dir.path().toLocal8Bit()); }
PortMapInTemp::~PortMapInTemp() { qunsetenv("RX58_PORT_DIR"); }

ToolOnLine::~ToolOnLine() {
  services.port.closePort();
  try {
    // An exception leaving a destructor would end the process, so a failing stop becomes a failure
    // of this test.
    if (module_) module_->stop();
  } catch (const std::exception& e) {
    ADD_FAILURE() << "the simulator failed: " << e.what();
  }
}

void ToolOnLine::TearDown() {
  EXPECT_TRUE(boxes.allAnswered()) << "a message box the test expected never came";
  // What went over the line tells most about a failure.
  if (HasFailure() && !trafficLog_.empty()) {
    // The log lies in portMap's temporary folder, which goes with the fixture, so this is the last
    // chance to show it.
    std::ifstream log(trafficLog_);
    std::cout << "Traffic of the last module:\n" << log.rdbuf();
  }
}

void ToolOnLine::start(const sim::FaultOptions& faults, const sim::ModuleState& state) {
  plugIn(faults, state);
  tool.start();
  ASSERT_TRUE(views.portWindow().isVisible());
}

void ToolOnLine::plugIn(const sim::FaultOptions& faults, const sim::ModuleState& state) {
  // The assignment below builds the new simulator before it destroys the old one, so the old one
  // has to stop first.
  if (module_) module_->stop();
  sim::SimOptions options;
  options.portNumber = ModulePortNumber;
  options.faults = faults;
  options.initialState = state;
  // The count goes up before use: the first module logs to module1.log, the next to module2.log.
  trafficLog_ = std::filesystem::path(portMap.dir.path().toStdString()) /
                ("module" + std::to_string(++modulesPlugged_) + ".log");
  options.logPath = trafficLog_.string();
  module_ = std::make_unique<sim::Simulator>(options);
  module_->start();
}

void ToolOnLine::unplug() { module_->stop(); }

Traffic ToolOnLine::traffic() const { return readTraffic(trafficLog_); }

void ToolOnLine::pressConnect() {
  auto* list = views.portWindow().findChild<QComboBox*>("portList");
  ASSERT_NE(list, nullptr);
  pick(*list, ModulePort);
  // The answer is queued before the click that can raise the box.
  boxes.expect(u"短信报警模块进入正常模式后，点“确定”按钮", IdOk);
  click(*views.portWindow().findChild<QPushButton*>("connectButton"));
}

void ToolOnLine::connect() {
  pressConnect();
  ASSERT_TRUE(QTest::qWaitFor([this] { return views.main().isVisible(); }, 5000)) << "no handshake";
  EXPECT_FALSE(views.portWindow().isVisible());
  EXPECT_FALSE(views.wait().isVisible());
}

void ToolOnLine::reselectPort() {
  boxes.expect(u"是否需要重新设置通信串口？", IdYes);
  QPushButton* reselect = named<QPushButton>("choosePortButton");
  ASSERT_NE(reselect, nullptr);
  click(*reselect);
  ASSERT_TRUE(QTest::qWaitFor([this] { return views.portWindow().isVisible(); }));
  EXPECT_FALSE(views.main().isVisible());
}

bool ToolOnLine::unlocked() {
  auto* tabs = views.main().findChild<QTabWidget*>("tabs");
  auto* exit = views.main().findChild<QPushButton*>("exitButton");
  auto* reselect = views.main().findChild<QPushButton*>("choosePortButton");
  return tabs->isEnabled() && exit->isEnabled() && reselect->isEnabled();
}

bool ToolOnLine::waitUnlocked(int timeoutMs) {
  return QTest::qWaitFor([this] { return unlocked(); }, timeoutMs);
}

void ToolOnLine::showPage(int page) {
  auto* tabs = named<QTabWidget>("tabs");
  ASSERT_NE(tabs, nullptr);
  // The qualifier is needed because this method's own name hides the free function.
  e2e::showPage(*tabs, page);
}

void ToolOnLine::expectResponsiveAndIdle(int ms) {
  const auto cpuMs = [] {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
  };
  auto* clock = views.main().findChild<QLabel*>("Panel3");
  ASSERT_NE(clock, nullptr);
  QStringList shown{clock->text()};
  QElapsedTimer wall;
  wall.start();
  const double cpuAtStart = cpuMs();
  while (wall.elapsed() < ms) {
    QTest::qWait(50);
    if (clock->text() != shown.back()) shown << clock->text();
  }
  const double busy = (cpuMs() - cpuAtStart) / static_cast<double>(wall.elapsed());
  // The first text counts too: 3000 ms asks for 3 texts, so two changes are enough, and less than
  // 1000 ms asks for none.
  EXPECT_GE(shown.size(), ms / 1000) << "the clock stood still: " << shown.join(" | ").toStdString();
  EXPECT_LT(busy, 0.5) << "the processor was busy " << busy * 100 << "% of the time";
}

QPushButton* ToolOnLine::button(const QString& caption) {
  for (QPushButton* b : views.main().findChildren<QPushButton*>())
    if (b->text() == caption) return b;
  ADD_FAILURE() << "no button " << caption.toStdString();
  return nullptr;
}

}  // namespace rx::e2e
