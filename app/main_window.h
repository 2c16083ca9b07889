#pragma once
// The main window's shell: the tab control that holds every command, exit and
// re-select, the status bar with the port and a clock, the maker's links, and the
// re-enable timer of the single requests.

#include <array>
#include <memory>

#include "app/line_loss.h"
#include "app/reconnect.h"
#include "link/link.h"
#include "module/session.h"
#include "platform/controls.h"
#include "platform/platform.h"
#include "platform/texts.h"
#include "platform/window.h"

namespace rx::app {

class Wait;
class PortWindow;

// The window named main; C++ keeps that name for the program's entry.
class MainWindow : public Window {
 public:
  MainWindow(Platform& platform, module::Session& session, Wait& wait, PortWindow& portWindow);

  Platform& platform;
  module::Session& session;
  link::Link& link;
  Wait& wait;
  PortWindow& portWindow;

  Container tabs;
  static constexpr std::array<const char16_t*, 3> PageCaptions{RX_TR("rx", "出厂设置及密码"), RX_TR("rx", "报警通道设置"),
                                                                RX_TR("rx", "调试功能")};
  Label factoryPageHeading{nullptr, RX_TR("rx", "短信报警模块出厂设置及密码设置界面")};
  Label debugPageHeading{nullptr, RX_TR("rx", "短信报警模块调试界面")};
  Button exitButton{nullptr, RX_TR("rx", "退 出")};
  Button choosePortButton{nullptr, RX_TR("rx", "设置串口")};
  StatusBar statusBar{3};
  Picture smsModuleLink, gprsModuleLink, radioModuleLink, controlModuleLink;
  Label smsModuleCaption{nullptr, RX_TR("rx", "短信模块")};
  Label gprsModuleCaption{nullptr, RX_TR("rx", "GPRS模块")};
  Label radioModuleCaption{nullptr, RX_TR("rx", "无线数传模块")};
  Label controlModuleCaption{nullptr, RX_TR("rx", "测控模块")};

  std::unique_ptr<Timer> unlockTimer;  // re-enable after a single request, 200 ms
  std::unique_ptr<Timer> clockTimer;   // status-bar clock, 1000 ms, always running
  LineLoss lineLoss;
  Reconnect reconnect;

  // The page shown, by its index in PageCaptions.
  static constexpr std::size_t DebugPage = 2;
  std::size_t page() const { return page_; }
  // Operator: a page's tab chosen.
  void choosePage(std::size_t page);
  Event<> pageChanged;
  // Raised as a sequence locks the window, before its first request goes.
  Event<> sequenceStarting;

  // A single request: tabs (and, unless only the tab, exitButton and choosePortButton) stay
  // disabled until unlockTimer gives them back 200 ms later.
  void lockForSingleRequest(bool tabOnly = false);
  // A sequence holds tabs, exitButton and choosePortButton until it calls unlock.
  void lockForSequence();
  void unlock();

 private:
  void onLoad();
  void exitClicked();
  void reselectClicked();
  bool confirmExit();
  void clockTick();

  std::size_t page_ = 0;
};

}  // namespace rx::app
