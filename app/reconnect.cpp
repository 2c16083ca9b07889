#include "app/reconnect.h"

#include "app/port_list.h"
#include "app/port_window.h"

namespace rx::app {

bool sameDevice(const PortEntry& lost, const PortEntry& listed) {
  if (!lost.device.empty() && lost.device == listed.device) return true;
  // An adapter plugged into another socket may come back under another path.
  return !lost.serialNumber.empty() && lost.serialNumber == listed.serialNumber;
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
  deviceWatch->setEnabled(lost_.has_value());
}

void Reconnect::look() {
  if (link_.port.portOpen()) {  // the operator connected through the port window
    stopWatching();
    return;
  }
  back_.reset();
  for (const PortEntry& entry : EnumSerialPorts(platform_.ports))
    if (sameDevice(*lost_, entry)) {
      back_ = entry;
      break;
    }
  reconnectButton.setVisible(back_.has_value());
}

void Reconnect::reconnectClicked() {
  if (!back_ || link_.port.portOpen()) return;
  const PortEntry device = *back_;
  deviceWatch->setEnabled(false);
  reconnectButton.setVisible(false);
  portWindow_.reconnect(device, [this](bool answered) {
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
