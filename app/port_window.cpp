#include "app/port_window.h"

#include <algorithm>

#include "app/main_window.h"
#include "app/open_failure.h"
#include "app/port_list.h"
#include "app/port_preselection.h"
#include "app/wait.h"
#include "link/requests.h"
#include "platform/texts.h"

namespace rx::app {

PortWindow::PortWindow(Platform& platform, link::Link& link, MainWindow& main, Wait& wait)
    : handshakeTimeout(platform.timers.createTimer(HandshakeTimeoutMs, false)),
      handshakeResend(platform.timers.createTimer(HandshakeResendMs, false)),
      platform_(platform),
      link_(link),
      main_(main),
      wait_(wait) {
  exitButton.setCancel(true);
  loading.connect([this] { onLoad(); });
  portList.keyPress.connect([](int& code) { code = 0; });  // a port is picked, never typed
  portList.dropDown.connect([this] { refreshPortList(); });  // an adapter plugged in since shows
  connectButton.click.connect([this] { connectClicked(); });
  exitButton.click.connect([this] {
    if (confirmExit()) platform_.program.end();
  });
  closeRequest.connect([this](bool& cancel) {
    if (confirmExit())
      platform_.program.end();
    else
      cancel = true;
  });
  handshakeTimeout->tick.connect([this] { timeout(); });
  handshakeResend->tick.connect([this] { link::sendAlarmQuery(link_.transmitter); });
}

void PortWindow::onLoad() {
  setCaption(RX_TR("rx", "RX58L0103 串口设置"));
  refreshPortList();
}

void PortWindow::refreshPortList() {
  const Text selected = portList.text();
  listSerialPorts();
  portList.clear();
  for (const Text& name : PortList) portList.addItem(name);
  // The port chosen before stays chosen while it is listed; else the one asked for.
  const auto kept = std::find(PortList.begin(), PortList.end(), selected);
  const std::optional<std::size_t> wanted = preselectedIndex(portEntries, preferredPort);
  if (kept != PortList.end())
    portList.setSelectedIndex(static_cast<std::size_t>(kept - PortList.begin()));
  else if (wanted)
    portList.setSelectedIndex(*wanted);
  else if (!preferredPortNamed)
    portList.setSelectedIndex(0);
  else
    portList.setText({});
  missingPortNote.setCaption(wanted || !preferredPortNamed
                                 ? Text{}
                                 : fillIn(RX_TR("rx", "没有串口 %1，请选择一个串口"), {fromUtf8(preferredPort)}));
}

void PortWindow::listSerialPorts() {
  portEntries = EnumSerialPorts(platform_.ports);
  PortList.clear();
  for (const PortEntry& entry : portEntries) PortList.push_back(entry.name);
}

void PortWindow::connectClicked() {
  main_.load();  // the main window prepares the link on its load
  link_.receiver.startFrame();
  SerialPort& port = link_.port;
  if (port.portOpen()) {
    // Connecting again ends a handshake under way, so the new one gets its own seven
    // sends and its full 5000 ms from the new OK.
    if (handshakeResend->enabled() || handshakeTimeout->enabled()) {
      hideProgressDialog();
      handshakeResend->setEnabled(false);
    }
    port.closePort();
  }
  port.setCommPort(PortNumber(portList.text()));
  port.setSettings("9600,n,8,1");
  port.setInputLen(1);
  port.setInputMode(InputMode::Binary);
  port.setRThreshold(1);
  switch (port.openPort()) {
    case 0:
      break;
    case ErrPortInUse:
      msgBox(platform_.boxes, RX_TR("rx", "串口已经打开，请关闭其它程序重试"), MbExclamation, RX_TR("rx", "端口错误"));
      return;
    case ErrNoSuchPort:
      msgBox(platform_.boxes, RX_TR("rx", "本机没有这个串口，请选择其它串口重试"), MbExclamation, RX_TR("rx", "端口错误"));
      return;
    case ErrPermission:
      // A platform where device rights keep a user out: silence here would leave a new
      // user stuck, so name the device and the remedy.
      msgBox(platform_.boxes, permissionMessage(selectedDevice(), platform_.ports.accessOf(selectedDevice())),
             MbExclamation, RX_TR("rx", "端口错误"));
      return;
    default:
      msgBox(platform_.boxes, openFailureMessage(selectedDevice(), port.openFailure()), MbExclamation,
             RX_TR("rx", "端口错误"));
      return;
  }
  const int answer =
      msgBox(platform_.boxes, RX_TR("rx", "短信报警模块进入正常模式后，点“确定”按钮"), MbOkCancel, Text{});
  if (answer == IdOk) {
    showProgressDialog();
    handshakeResend->setEnabled(true);
    link::sendAlarmQuery(link_.transmitter);
    handshakeTimeout->setEnabled(true);
  }
  showPortInStatusBar();
}

std::string PortWindow::selectedDevice() const {
  for (const PortEntry& entry : portEntries)
    if (entry.name == portList.text()) return entry.device;
  return {};
}

void PortWindow::timeout() {
  hideProgressDialog();
  handshakeResend->setEnabled(false);
  msgBox(platform_.boxes, RX_TR("rx", "请确认连接的端口是否正确，模块是否进入正常工作模式？"));
}

bool PortWindow::confirmExit() {
  return msgBox(platform_.boxes, RX_TR("rx", "确认退出"), MbOkCancel | MbQuestion, RX_TR("rx", "确认退出")) == IdOk;
}

void PortWindow::showPortInStatusBar() {
  main_.statusBar.setPanel(1, fillIn(RX_TR("rx", "当前通信串口：  %1"), {portList.text()}));
}

void PortWindow::showPortLostInStatusBar() {
  main_.statusBar.setPanel(1, fillIn(RX_TR("rx", "当前通信串口：  %1（已断开）"), {portList.text()}));
}

void PortWindow::showProgressDialog() {
  wait_.restartCaption();
  wait_.showOver(*this);
  wait_.setProgress(0);
}

void PortWindow::hideProgressDialog() {
  handshakeTimeout->setEnabled(false);
  wait_.hideAndReset();
}

void PortWindow::completeHandshake() {
  handshakeTimeout->setEnabled(false);
  handshakeResend->setEnabled(false);
  wait_.hideAndReset();
  hide();
  main_.show();
  linked();
}

}  // namespace rx::app
