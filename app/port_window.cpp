/*
 * Gets a module to answer on a port by three paths: the operator connects, a search tries the
 * listed ports, or a lost line is opened again through reconnect. Connect and reconnect share
 * openSelectedPort and startHandshake and end in handshakeEnded, where reconnected_ tells them
 * apart. handshaking_ guards that ending, so the answer of a handshake stopped meanwhile is
 * ignored. PortList and portEntries are rebuilt together, and the combo box takes its items from
 * them in the same order.
 */
#include "app/port_window.h"

#include <algorithm>
#include <utility>

#include "app/main_window.h"
#include "app/open_failure.h"
#include "app/port_list.h"
#include "app/port_preselection.h"
#include "app/wait.h"
#include "module/handshake.h"
#include "platform/text_list.h"
#include "platform/texts.h"

namespace rx::app {

PortWindow::PortWindow(Platform& platform, module::Session& session, MainWindow& main, Wait& wait)
    : search(platform), platform_(platform), session_(session), main_(main), wait_(wait) {
  exitButton.setCancel(true);
  loading.connect([this] { onLoad(); });
  portList.keyPress.connect([](int& code) { code = 0; });  // a port is picked, never typed
  portList.dropDown.connect([this] { refreshPortList(); });  // an adapter plugged in since shows
  connectButton.click.connect([this] { connectClicked(); });
  findButton.click.connect([this] { findClicked(); });
  exitButton.click.connect([this] {
    if (confirmExit()) platform_.program.end();
  });
  closeRequest.connect([this](bool& cancel) {
    if (confirmExit())
      platform_.program.end();
    else
      cancel = true;
  });
}

void PortWindow::onLoad() {
  setCaption(RX_TR("rx", "RX58L0103 串口设置"));
  refreshPortList();
}

void PortWindow::refreshPortList() {
  // Read before the list is cleared, since the selection is looked up again by name below.
  const Text selected = portList.text();
  listSerialPorts();
  portList.clear();
  for (const Text& name : PortList) portList.addItem(name);
  // The port chosen before stays chosen while it is listed; else the one asked for.
  const auto kept = std::find(PortList.begin(), PortList.end(), selected);
  // With COM1 and COM3 listed and preferredPort COM3, a selected COM1 is kept at index 0, while a
  // selected COM5 that has gone gives index 1.
  const std::optional<std::size_t> wanted = preselectedIndex(portEntries, preferredPort);
  if (kept != PortList.end())
    portList.setSelectedIndex(static_cast<std::size_t>(kept - PortList.begin()));
  else if (wanted)
    portList.setSelectedIndex(*wanted);
  else if (!preferredPortNamed)
    portList.setSelectedIndex(0);
  else
    portList.setText({});
  // Goes by wanted alone, so the note can stand while another port is kept selected. A successful
  // handshake makes the chosen port the preferred one, and the next refresh that lists it clears
  // the note.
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
  session_.link.receiver.startFrame();
  if (!openSelectedPort()) return;
  const int answer =
      msgBox(platform_.boxes, RX_TR("rx", "短信报警模块进入正常模式后，点“确定”按钮"), MbOkCancel, Text{});
  // Cancel leaves the port open without a handshake; the status bar names the port either way.
  if (answer == IdOk) startHandshake(*this);
  showPortInStatusBar();
}

void PortWindow::reconnect(const PortEntry& device, bool sameAdapter, std::function<void(bool)> done) {
  // Lists afresh first, so the index found below belongs to what the combo box now holds. Each
  // early exit tells done, which lets the caller take up its watch again.
  refreshPortList();
  const auto listed = std::find(PortList.begin(), PortList.end(), device.name);
  if (listed == PortList.end()) {
    done(false);
    return;
  }
  portList.setSelectedIndex(static_cast<std::size_t>(listed - PortList.begin()));
  if (!openSelectedPort()) {
    done(false);
    return;
  }
  // Stored once the port is open: the exits above have told done themselves, and a callback left
  // behind would be taken by the next connect's ending.
  reconnected_ = std::move(done);
  reconnectedToSameAdapter_ = sameAdapter;
  startHandshake(main_);
}

bool PortWindow::openSelectedPort() {
  SerialPort& port = session_.link.port;
  if (port.portOpen()) {
    // Connecting again ends a handshake under way, so the new one gets its own seven
    // sends and its full 5000 ms from the new OK.
    stopHandshake();
    port.closePort();
  }
  switch (openForModule(port, portList.text())) {
    case 0:
      return true;
    case ErrPortInUse:
      msgBox(platform_.boxes, RX_TR("rx", "串口已经打开，请关闭其它程序重试"), MbExclamation, RX_TR("rx", "端口错误"));
      return false;
    case ErrNoSuchPort:
      msgBox(platform_.boxes, RX_TR("rx", "本机没有这个串口，请选择其它串口重试"), MbExclamation, RX_TR("rx", "端口错误"));
      return false;
    case ErrPermission:
      // A platform where device rights keep a user out: silence here would leave a new
      // user stuck, so name the device and the remedy.
      msgBox(platform_.boxes, permissionMessage(selectedDevice(), platform_.ports.accessOf(selectedDevice())),
             MbExclamation, RX_TR("rx", "端口错误"));
      return false;
    default:
      msgBox(platform_.boxes, openFailureMessage(selectedDevice(), port.openFailure()), MbExclamation,
             RX_TR("rx", "端口错误"));
      return false;
  }
}

void PortWindow::startHandshake(Window& over) {
  showProgressOver(over);
  // Set before the handshake starts, or an ending that came at once would be dropped by
  // handshakeEnded.
  handshaking_ = true;
  module::handshake(session_, [this](module::Failure failure) { handshakeEnded(failure); });
}

void PortWindow::stopHandshake() {
  if (!handshaking_) return;
  // Cleared before the queue stops, so an ending reported by the stop finds it false and shows no
  // message.
  handshaking_ = false;
  session_.queue.stop();
  hideProgressDialog();
}

void PortWindow::findClicked() {
  stopHandshake();
  // The tool's own hold on a port would read as another program's.
  if (session_.link.port.portOpen()) session_.link.port.closePort();
  refreshPortList();
  std::vector<PortEntry> listed;
  for (const PortEntry& entry : portEntries)
    if (!entry.name.empty()) listed.push_back(entry);
  if (listed.empty()) {
    msgBox(platform_.boxes, RX_TR("rx", "本机没有串口，请接好串口线后重试"), MbExclamation, RX_TR("rx", "查找模块"));
    return;
  }
  // Connecting meanwhile could meet a port the search itself holds open. searchEnded enables both
  // buttons again.
  connectButton.setEnabled(false);
  findButton.setEnabled(false);
  showProgressDialog();
  // A start that returns false has not called done, so searchEnded is called directly to take the
  // dialog away and give the buttons back.
  if (!search.start(listed, [this](const std::vector<PortSearched>& ports) { searchEnded(ports); }))
    searchEnded({});
}

void PortWindow::searchEnded(const std::vector<PortSearched>& ports) {
  hideProgressDialog();
  connectButton.setEnabled(true);
  findButton.setEnabled(true);
  std::vector<Text> answered, skipped;
  // If COM1 answers, COM3 is in use and COM4 opens but stays silent, the message names COM1 as
  // found and COM3 with its reason, and leaves COM4 out.
  for (const PortSearched& port : ports) {
    if (port.answered) answered.push_back(port.entry.name);
    if (!port.skipped.empty()) skipped.push_back(fillIn(RX_TR("rx", "%1（%2）"), {port.entry.name, port.skipped}));
  }
  Text message = answered.empty()
                     ? Text(RX_TR("rx", "没有找到应答的模块，请确认模块已接好并进入正常工作模式。"))
                     : fillIn(RX_TR("rx", "在 %1 上找到模块。"), {listed(answered)});
  if (!skipped.empty()) message += u"\n" + fillIn(RX_TR("rx", "以下串口未能打开：%1"), {listed(skipped)});
  if (!answered.empty()) {
    // Looked up again because opening the drop-down during the search lists the ports afresh. The
    // port is just selected: the search has closed it, and the operator still has to connect.
    const auto found = std::find(PortList.begin(), PortList.end(), answered.front());
    if (found != PortList.end()) portList.setSelectedIndex(static_cast<std::size_t>(found - PortList.begin()));
  }
  msgBox(platform_.boxes, message, answered.empty() ? MbExclamation : MbOk, RX_TR("rx", "查找模块"));
}

// Goes by the last listing, not by what is plugged in now, so it still finds an adapter that was
// just pulled out. Reconnect depends on this when the line fails.
std::optional<PortEntry> PortWindow::selectedEntry() const {
  for (const PortEntry& entry : portEntries)
    if (entry.name == portList.text()) return entry;
  return std::nullopt;
}

std::string PortWindow::selectedDevice() const {
  const std::optional<PortEntry> entry = selectedEntry();
  return entry ? entry->device : std::string{};
}

void PortWindow::handshakeEnded(module::Failure failure) {
  if (!handshaking_) return;  // stopped by connecting again
  handshaking_ = false;
  // Taken out before the switch, so each ending handled below, the silent ones included, leaves no
  // callback for a later connect.
  const std::function<void(bool)> reconnected = std::exchange(reconnected_, nullptr);
  switch (failure) {
    case module::Failure::None:
      // Chosen again after a lost line while it is listed, or named as missing.
      preferredPort = utf8(portList.text());
      if (!reconnected) {
        completeHandshake();
        return;
      }
      // The main window stayed up during a reconnect, so no window changes here as it does in
      // completeHandshake.
      hideProgressDialog();
      showPortInStatusBar();
      if (!reconnectedToSameAdapter_) linked();
      reconnected(true);
      return;
    case module::Failure::NoAnswer:
    case module::Failure::Malformed:
    case module::Failure::Late:
      hideProgressDialog();
      msgBox(platform_.boxes, RX_TR("rx", "请确认连接的端口是否正确，模块是否进入正常工作模式？"));
      // After a plain connect the port stays open; the next connect closes it in openSelectedPort.
      if (reconnected) {
        // Commands would otherwise go to a module that does not answer.
        session_.link.port.closePort();
        // Follows the close: with the port still open, Reconnect::look would take it for a
        // finished connect and stop watching.
        reconnected(false);
      }
      return;
    // reconnected goes uncalled here: the port's failure makes Reconnect::lineLost set up its
    // watch afresh.
    case module::Failure::LineLost:  // the line's loss has been told already
    case module::Failure::Stopped:
      return;
  }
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

void PortWindow::showProgressDialog() { showProgressOver(*this); }

void PortWindow::showProgressOver(Window& over) {
  wait_.restartCaption();
  wait_.showOver(over);
  wait_.setProgress(0);
}

void PortWindow::hideProgressDialog() { wait_.hideAndReset(); }

void PortWindow::completeHandshake() {
  hideProgressDialog();
  hide();
  main_.show();
  // Raised once the main window is up, so listeners act on the window the operator now sees.
  linked();
}

}  // namespace rx::app
