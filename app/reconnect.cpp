/*
 * Waits for a lost adapter to come back and then offers a button to connect to it. A failure
 * stores the port's entry and starts the timer, each tick compares the present ports with that
 * entry, and a click hands the match to the port window. The answer either ends the watch or
 * resumes it.
 */
#include "app/reconnect.h"

#include "app/port_list.h"
#include "app/port_window.h"

namespace rx::app {

DeviceMatch deviceMatch(const PortEntry& lost, const PortEntry& listed) {
  // An adapter plugged into another socket may come back under another path; another
  // adapter may come up on the path it had.
  if (!lost.serialNumber.empty())
    return lost.serialNumber == listed.serialNumber ? DeviceMatch::Same : DeviceMatch::Other;
  // Without a serial number the path decides: /dev/ttyUSB0 again gives SamePath, but Other if the
  // adapter there now shows a serial number, since the lost one had none.
  if (lost.device.empty() || lost.device != listed.device || !listed.serialNumber.empty()) return DeviceMatch::Other;
  return DeviceMatch::SamePath;
}

Reconnect::Reconnect(Platform& platform, link::Link& link, PortWindow& portWindow)
    : deviceWatch(platform.timers.createTimer(DeviceWatchMs, false)),
      platform_(platform),
      link_(link),
      portWindow_(portWindow) {
  reconnectButton.setVisible(false);
  link.port.failed.connect([this](const Text&) { lineLost(); });
  deviceWatch->tick.connect([this] { look(); });
  reconnectButton.click.connect([this] { reconnectClicked(); });
}

void Reconnect::lineLost() {
  lost_ = portWindow_.selectedEntry();
  back_.reset();
  reconnectButton.setVisible(false);
  // Without an entry look would have nothing to compare, so the timer runs just when there is one.
  deviceWatch->setEnabled(lost_.has_value());
}

void Reconnect::look() {
  if (link_.port.portOpen()) {  // the operator connected through the port window
    stopWatching();
    return;
  }
  // Worked out anew on each tick, so the button goes again if the adapter is pulled out once more.
  back_.reset();
  for (const PortEntry& entry : EnumSerialPorts(platform_.ports)) {
    backMatch_ = deviceMatch(*lost_, entry);
    if (backMatch_ != DeviceMatch::Other) {
      back_ = entry;
      // Stops at the first match, which also keeps backMatch_ the result for back_.
      break;
    }
  }
  reconnectButton.setVisible(back_.has_value());
}

void Reconnect::reconnectClicked() {
  if (!back_ || link_.port.portOpen()) return;
  // A copy, because another failure or the end of the watch resets back_ while the port window may
  // still be using the entry.
  const PortEntry device = *back_;
  // Off during the attempt: a tick would see the port open and end the watch before the module had
  // answered.
  deviceWatch->setEnabled(false);
  reconnectButton.setVisible(false);
  portWindow_.reconnect(device, backMatch_ == DeviceMatch::Same, [this](bool answered) {
    if (answered)
      stopWatching();
    else
      deviceWatch->setEnabled(true);
  });
}

void Reconnect::stopWatching() {
  deviceWatch->setEnabled(false);
  reconnectButton.setVisible(false);
  lost_.reset();
  back_.reset();
}

}  // namespace rx::app
