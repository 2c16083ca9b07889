/*
 * Reads the version into a read-only field on a click. The old text is cleared before the request,
 * so the field stays empty unless a good answer comes.
 */
#include "maintenance/version.h"

#include "module/single_requests.h"
#include "platform/texts.h"

namespace rx::maintenance {

Version::Version(app::Windows& windows) : main(windows.main), session_(windows.session) {
  versionField.setReadOnly(true);
  versionField.setCentred(true);
  readButton.setToolTip(RX_TR("rx", "查询模块的版本号"));
  readButton.click.connect([this] { queryClicked(); });
}

void Version::queryClicked() {
  if (!main.lineLoss.lineReady()) return;
  versionField.setText({});
  module::readVersion(session_, [this](const module::Answer<Text>& answer) {
    if (answer.value) versionField.setText(*answer.value);
  });
}

}  // namespace rx::maintenance
