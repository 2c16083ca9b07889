#pragma once
// The main window's shell: the tab control that holds every command, exit and
// re-select, the status bar with the port and a clock, the maker's links, and the
// re-enable timer of the single requests.

#include <array>
#include <memory>

#include "link/link.h"
#include "platform/controls.h"
#include "platform/platform.h"
#include "platform/window.h"

namespace rx::app {

class Wait;
class Form1;

// The window named main; C++ keeps that name for the program's entry.
class Main : public Window {
 public:
  Main(Platform& platform, link::Link& link, Wait& wait, Form1& form1);

  Platform& platform;
  link::Link& link;
  Wait& wait;
  Form1& form1;

  Container SSTab1;
  static constexpr std::array<const char16_t*, 3> PageCaptions{u"出厂设置及密码", u"报警通道设置",
                                                                u"调试功能"};
  Label Lable2{nullptr, u"短信报警模块出厂设置及密码设置界面"};  // heading of page 0
  Label Label4{nullptr, u"短信报警模块调试界面"};                // heading of page 2
  Button Command1{nullptr, u"退 出"};
  Button Command2{nullptr, u"设置串口"};
  StatusBar StatusBar1{3};
  Picture Image1, Image2, Image3, Image4;
  Label Label8{nullptr, u"短信模块"};
  Label Label25{nullptr, u"GPRS模块"};
  Label Label26{nullptr, u"无线数传模块"};
  Label Label27{nullptr, u"测控模块"};

  std::unique_ptr<Timer> unlockTimer;  // re-enable after a single request, 200 ms
  std::unique_ptr<Timer> clockTimer;   // status-bar clock, 1000 ms, always running

  // A single request: SSTab1 (and, unless only the tab, Command1 and Command2) stay
  // disabled until unlockTimer gives them back 200 ms later.
  void lockForSingleRequest(bool tabOnly = false);
  // A sequence holds SSTab1, Command1 and Command2 until it calls unlock.
  void lockForSequence();
  void unlock();

 private:
  void onLoad();
  void exitClicked();
  void reselectClicked();
  bool confirmExit();
  void clockTick();
};

}  // namespace rx::app
