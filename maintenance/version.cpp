#include "maintenance/version.h"

#include "link/frame.h"
#include "link/requests.h"
#include "maintenance/shown_text.h"
#include "platform/texts.h"

namespace rx::maintenance {

Version::Version(app::Windows& windows) : main(windows.main) {
  Text29.setReadOnly(true);
  Text29.setCentred(true);
  Command3.setToolTip(RX_TR("rx", "仅设置选中的号码！"));
  Command3.click.connect([this] { queryClicked(); });
  main.link.receiver.setHandler(link::SoftVer, [this](const link::Frame& frame) { UartRec_SoftVer(frame); });
}

void Version::queryClicked() {
  if (!main.lineLoss.lineReady()) return;
  Text29.setText({});
  link::sendVersionQuery(main.link.transmitter);
}

void Version::UartRec_SoftVer(const link::Frame& frame) {
  Text version;
  for (std::size_t i = 0; i < VersionLength; ++i)
    version.push_back(shownVersionChar(frame[link::PayloadIndex + i]));
  Text29.setText(version);
}

}  // namespace rx::maintenance
