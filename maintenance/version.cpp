#include "maintenance/version.h"

#include "link/frame.h"
#include "link/requests.h"
#include "config/shown_text.h"
#include "platform/texts.h"

namespace rx::maintenance {

Version::Version(app::Windows& windows) : main(windows.main) {
  versionField.setReadOnly(true);
  versionField.setCentred(true);
  readButton.setToolTip(RX_TR("rx", "仅设置选中的号码！"));
  readButton.click.connect([this] { queryClicked(); });
  main.link.receiver.setHandler(link::SoftVer, [this](const link::Frame& frame) { onVersionAnswer(frame); });
}

void Version::queryClicked() {
  if (!main.lineLoss.lineReady()) return;
  versionField.setText({});
  link::sendVersionQuery(main.link.transmitter);
}

void Version::onVersionAnswer(const link::Frame& frame) {
  Text version;
  for (std::size_t i = 0; i < VersionLength; ++i)
    version.push_back(config::shownVersionChar(frame[link::PayloadIndex + i]));
  versionField.setText(version);
}

}  // namespace rx::maintenance
