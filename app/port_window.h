#pragma once
// The port-selection window: the port list, connect with its handshake, and exit.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/module_search.h"
#include "module/session.h"
#include "platform/controls.h"
#include "platform/platform.h"
#include "platform/texts.h"
#include "platform/window.h"

namespace rx::app {

class MainWindow;
class Wait;

class PortWindow : public Window {
 public:
  PortWindow(Platform& platform, module::Session& session, MainWindow& main, Wait& wait);

  ComboBox portList;
  Button connectButton{nullptr, RX_TR("rx", "连 接")};
  Button exitButton{nullptr, RX_TR("rx", "退 出")};
  // Looks for the module on every listed port at once and chooses the port it answers on.
  Button findButton{nullptr, RX_TR("rx", "查找模块")};
  ModuleSearch search;
  Label portLabel{nullptr, RX_TR("rx", "串口号：")};

  std::vector<Text> PortList;
  // The entries behind PortList, with the device each reaches.
  std::vector<PortEntry> portEntries;
  // Chosen on opening when listed (the command line's --port), then the port a module
  // last answered on: a name or a device.
  std::string preferredPort;
  // The operator named preferredPort for this start: when it is not listed, nothing is
  // chosen and missingPortNote says so. A remembered port that is gone gives the first.
  bool preferredPortNamed = false;
  Label missingPortNote;

  void listSerialPorts();
  // Lists the ports afresh into portList, keeping the selection while its port is listed.
  void refreshPortList();
  void showPortInStatusBar();
  // The port failed: the status bar names it as disconnected.
  void showPortLostInStatusBar();
  void showProgressDialog();
  void hideProgressDialog();
  // After the line was lost: opens the port that reaches device again and handshakes
  // without asking for normal mode, since the module ran a moment ago. The window keeps
  // what it shows and marks. done is told whether the module answered; if not, the
  // port is closed again and the line stays lost. Unless sameAdapter (its serial number
  // shows it is the adapter lost), the module that answers may be another: linked is
  // raised, as after a connect.
  void reconnect(const PortEntry& device, bool sameAdapter, std::function<void(bool)> done);
  // The entry of the port chosen in the list.
  std::optional<PortEntry> selectedEntry() const;
  // Whether a handshake is under way.
  bool handshaking() const { return handshaking_; }
  // A module answered a connect: whatever the screen shows is not known to be in it.
  Event<> linked;

 private:
  void onLoad();
  void connectClicked();
  void findClicked();
  void searchEnded(const std::vector<PortSearched>& ports);
  // Ends a handshake under way: its progress dialog goes, and no message follows.
  void stopHandshake();
  bool confirmExit();
  // Opens the chosen port, or tells the operator why it would not open.
  bool openSelectedPort();
  void startHandshake(Window& over);
  void showProgressOver(Window& over);
  void handshakeEnded(module::Failure failure);
  void completeHandshake();
  std::string selectedDevice() const;

  Platform& platform_;
  module::Session& session_;
  MainWindow& main_;
  Wait& wait_;
  bool handshaking_ = false;
  // Told how the handshake of a reconnect ended.
  std::function<void(bool)> reconnected_;
  bool reconnectedToSameAdapter_ = false;
};

}  // namespace rx::app
