#pragma once
// After the line is lost, the status bar offers 重新连接 while the device the line was on
// is listed again: the same path, or the same adapter serial number where the system
// gives one. One press opens it and handshakes; the window keeps what it shows and
// marks, so 设  置 still sends the changes not yet written.

#include <memory>
#include <optional>

#include "link/link.h"
#include "platform/controls.h"
#include "platform/platform.h"
#include "platform/texts.h"

namespace rx::app {

class PortWindow;

inline constexpr int DeviceWatchMs = 1000;

// Whether a listed port is the device that was lost.
bool sameDevice(const PortEntry& lost, const PortEntry& listed);

class Reconnect {
 public:
  Reconnect(Platform& platform, link::Link& link, PortWindow& portWindow);
  Reconnect(const Reconnect&) = delete;
  Reconnect& operator=(const Reconnect&) = delete;

  Button reconnectButton{nullptr, RX_TR("rx", "重新连接")};
  // Looks for the lost device in the port list while the line is lost.
  std::unique_ptr<Timer> deviceWatch;

 private:
  void lineLost();
  void look();
  void reconnectClicked();
  void stopWatching();

  Platform& platform_;
  link::Link& link_;
  PortWindow& portWindow_;
  std::optional<PortEntry> lost_;
  std::optional<PortEntry> back_;
};

}  // namespace rx::app
