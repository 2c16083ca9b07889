#include "maintenance/factory_reset.h"

#include "link/requests.h"
#include "platform/message_box.h"
#include "platform/texts.h"

namespace rx::maintenance {

FactoryReset::FactoryReset(app::Windows& windows)
    : main(windows.main), powerCycleTimer(main.platform.timers.createTimer(PowerCycleDelayMs, false)) {
  resetButton.click.connect([this] { resetClicked(); });
  powerCycleTimer->tick.connect([this] { resetSent(); });
}

// Exit and re-select stay available: only the tab waits for the reminder.
void FactoryReset::resetClicked() {
  if (!main.lineLoss.lineReady()) return;
  // Only an explicit Yes wipes the module's settings.
  if (msgBox(main.platform.boxes, RX_TR("rx", "是否将短信报警模块恢复出厂参数设置？"), MbYesNo | MbExclamation,
             RX_TR("rx", "警告！")) != IdYes)
    return;
  link::sendFactoryReset(main.link.transmitter);
  if (main.lineLoss.lost()) return;  // it never went out: no reminder to power it up
  powerCycleTimer->setEnabled(true);
  main.tabs.setEnabled(false);
}

void FactoryReset::resetSent() {
  powerCycleTimer->setEnabled(false);
  main.tabs.setEnabled(true);
  msgBox(main.platform.boxes, RX_TR("rx", "请重新给短信报警模块上电！"));
}

}  // namespace rx::maintenance
