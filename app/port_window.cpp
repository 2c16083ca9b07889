#include "app/port_window.h"

#include <algorithm>

#include "app/main_window.h"
#include "app/open_failure.h"
#include "app/port_list.h"
#include "app/port_preselection.h"
#include "app/wait.h"
#include "link/requests.h"

namespace rx::app {

Form1::Form1(Platform& platform, Main& main, Wait& wait)
    : Timer1(platform.timers.createTimer(HandshakeTimeoutMs, false)),
      Timer2(platform.timers.createTimer(HandshakeResendMs, false)),
      platform_(platform),
      main_(main),
      wait_(wait) {
  Command2.setCancel(true);
  loading.connect([this] { onLoad(); });
  Combo1.keyPress.connect([](int& code) { code = 0; });  // a port is picked, never typed
  Combo1.dropDown.connect([this] { refreshPortList(); });  // an adapter plugged in since shows
  Command1.click.connect([this] { connectClicked(); });
  Command2.click.connect([this] {
    if (confirmExit()) platform_.program.end();
  });
  closeRequest.connect([this](bool& cancel) {
    if (confirmExit())
      platform_.program.end();
    else
      cancel = true;
  });
  Timer1->tick.connect([this] { timeout(); });
  Timer2->tick.connect([this] { link::SendAlarmQuery(main_.tx); });
}

void Form1::onLoad() {
  setCaption(u"RX58L0103 串口设置");
  refreshPortList();
}

void Form1::refreshPortList() {
  const Text selected = Combo1.text();
  ListSerialPorts();
  Combo1.clear();
  for (const Text& name : PortList) Combo1.addItem(name);
  // The port chosen before stays chosen while it is listed; else the one asked for.
  const auto kept = std::find(PortList.begin(), PortList.end(), selected);
  Combo1.setSelectedIndex(kept != PortList.end() ? static_cast<std::size_t>(kept - PortList.begin())
                                                 : preselectedIndex(portEntries, preferredPort));
}

void Form1::ListSerialPorts() {
  portEntries = EnumSerialPorts(platform_.ports);
  PortList.clear();
  for (const PortEntry& entry : portEntries) PortList.push_back(entry.name);
}

void Form1::connectClicked() {
  main_.load();  // the port belongs to the main window
  main_.rx.RxCount = 0;
  SerialPort& port = main_.MSComm1;
  if (port.portOpen()) {
    // Connecting again ends a handshake under way, so the new one gets its own seven
    // sends and its full 5000 ms from the new OK.
    if (Timer2->enabled() || Timer1->enabled()) {
      WaitHide();
      Timer2->setEnabled(false);
    }
    port.closePort();
  }
  port.setCommPort(PortNumber(Combo1.text()));
  port.setSettings("9600,n,8,1");
  port.setInputLen(1);
  port.setInputMode(InputMode::Binary);
  port.setRThreshold(1);
  switch (port.openPort()) {
    case 0:
      break;
    case ErrPortInUse:
      msgBox(platform_.boxes, u"串口已经打开，请关闭其它程序重试", MbExclamation, u"端口错误");
      return;
    case ErrNoSuchPort:
      msgBox(platform_.boxes, u"本机没有这个串口，请选择其它串口重试", MbExclamation, u"端口错误");
      return;
    case ErrPermission:
      // A platform where device rights keep a user out: silence here would leave a new
      // user stuck, so name the device and the remedy.
      msgBox(platform_.boxes, permissionMessage(selectedDevice(), platform_.ports.accessOf(selectedDevice())),
             MbExclamation, u"端口错误");
      return;
    default:
      msgBox(platform_.boxes, openFailureMessage(selectedDevice(), port.openFailure()), MbExclamation,
             u"端口错误");
      return;
  }
  const int answer =
      msgBox(platform_.boxes, u"短信报警模块进入正常模式后，点“确定”按钮", MbOkCancel, Text{});
  if (answer == IdOk) {
    WaitShow();
    Timer2->setEnabled(true);
    link::SendAlarmQuery(main_.tx);
    Timer1->setEnabled(true);
  }
  StatusBar_change();
}

std::string Form1::selectedDevice() const {
  for (const PortEntry& entry : portEntries)
    if (entry.name == Combo1.text()) return entry.device;
  return {};
}

void Form1::timeout() {
  WaitHide();
  Timer2->setEnabled(false);
  msgBox(platform_.boxes, u"请确认连接的端口是否正确，模块是否进入正常工作模式？");
}

bool Form1::confirmExit() {
  return msgBox(platform_.boxes, u"确认退出", MbOkCancel | MbQuestion, u"确认退出") == IdOk;
}

void Form1::StatusBar_change() {
  main_.StatusBar1.setPanel(1, u"当前通信串口：  " + Combo1.text());
}

void Form1::WaitShow() {
  wait_.Timer1->setEnabled(true);
  wait_.WaitProgress = 0;
  wait_.ProgressBar1.setValue(0);
  wait_.WaitLabelStep = 0;
  wait_.Label1.setCaption(Text{});
  wait_.show(this);
}

void Form1::WaitHide() {
  Timer1->setEnabled(false);
  wait_.Timer1->setEnabled(false);
  wait_.WaitProgress = 0;
  wait_.ProgressBar1.setValue(0);
  wait_.hide();
}

void Form1::HandshakeCompletion() {
  Timer1->setEnabled(false);
  Timer2->setEnabled(false);
  wait_.hide();
  wait_.Timer1->setEnabled(false);
  wait_.ProgressBar1.setValue(0);
  hide();
  main_.show();
}

}  // namespace rx::app
