#pragma once
// After the line is lost, the status bar offers 重新连接 while the device the line was on
// may be listed again: the same adapter serial number where the system gives one, else
// the same path. One press opens it and handshakes; the window keeps what it shows and
// marks, so 设  置 still sends the changes not yet written. A path alone does not show
// the module is the one lost (another may have taken it), so then what the window shows
// is marked as not from this module, as after a connect.

#include <memory>
#include <optional>

#include "link/link.h"
#include "platform/controls.h"
#include "platform/platform.h"
#include "platform/texts.h"

namespace rx::app {

class PortWindow;

inline constexpr int DeviceWatchMs = 1000;

// How a listed port stands to the device that was lost.
enum class DeviceMatch {
  Other,
  // The adapter's serial number is the lost one's.
  Same,
  // The same path, and no serial number on either side to tell: another device may
  // have come up on it.
  SamePath,
};
DeviceMatch deviceMatch(const PortEntry& lost, const PortEntry& listed);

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
  DeviceMatch backMatch_ = DeviceMatch::Other;
};

}  // namespace rx::app
