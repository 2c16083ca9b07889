#pragma once
// The port-selection window: the port list, connect with its handshake, and exit.

#include <memory>
#include <string>
#include <vector>

#include "link/link.h"
#include "platform/controls.h"
#include "platform/platform.h"
#include "platform/texts.h"
#include "platform/window.h"

namespace rx::app {

class MainWindow;
class Wait;

inline constexpr int HandshakeTimeoutMs = 5000;
inline constexpr int HandshakeResendMs = 800;

class PortWindow : public Window {
 public:
  PortWindow(Platform& platform, link::Link& link, MainWindow& main, Wait& wait);

  ComboBox portList;
  Button connectButton{nullptr, RX_TR("rx", "连 接")};
  Button exitButton{nullptr, RX_TR("rx", "退 出")};
  Label portLabel{nullptr, RX_TR("rx", "串口号：")};
  std::unique_ptr<Timer> handshakeTimeout;
  std::unique_ptr<Timer> handshakeResend;

  std::vector<Text> PortList;
  // The entries behind PortList, with the device each reaches.
  std::vector<PortEntry> portEntries;
  // Chosen on opening when listed (the command line's --port): a name or a device.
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
  // Hides the progress dialog and ends the handshake's time-out.
  void hideProgressDialog();
  // The first answer after connecting: hands over to the main window.
  void completeHandshake();
  // A module answered a connect: whatever the screen shows is not known to be in it.
  Event<> linked;

 private:
  void onLoad();
  void connectClicked();
  bool confirmExit();
  void timeout();
  std::string selectedDevice() const;

  Platform& platform_;
  link::Link& link_;
  MainWindow& main_;
  Wait& wait_;
};

}  // namespace rx::app
