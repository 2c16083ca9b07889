#include "maintenance/factory_reset.h"

#include "module/single_requests.h"
#include "platform/message_box.h"
#include "platform/texts.h"

namespace rx::maintenance {

FactoryReset::FactoryReset(app::Windows& windows)
    : main(windows.main), session_(windows.session) {
  resetButton.click.connect([this] { resetClicked(); });
}

// Exit and re-select stay available: only the tab waits for the reminder.
void FactoryReset::resetClicked() {
  if (!main.lineLoss.lineReady()) return;
  // Only an explicit Yes wipes the module's settings.
  if (msgBox(main.platform.boxes, RX_TR("rx", "是否将短信报警模块恢复出厂参数设置？"), MbYesNo | MbExclamation,
             RX_TR("rx", "警告！")) != IdYes)
    return;
  // A reset cut off by a lost line is not known to have arrived: no reminder then.
  module::restoreFactorySettings(session_, [this](module::Failure failure) {
    if (failure != module::Failure::None) return;
    main.tabs.setEnabled(true);
    msgBox(main.platform.boxes, RX_TR("rx", "请重新给短信报警模块上电！"));
  });
  if (!main.lineLoss.lost()) main.tabs.setEnabled(false);
}

}  // namespace rx::maintenance
