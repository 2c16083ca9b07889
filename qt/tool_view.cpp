#include "qt/tool_view.h"

#include <QBoxLayout>
#include <QGroupBox>

#include "qt/channels_view.h"
#include "qt/live_readings_view.h"
#include "qt/maintenance_view.h"
#include "qt/numbers_view.h"
#include "tool/tool.h"

namespace rx::qt {

ToolView::ToolView(Tool& tool)
    : main_(tool.windows.main),
      wait_(tool.windows.wait),
      portWindow_(tool.windows.portWindow),
      traffic_(tool.windows.link, main_) {
  // Each subsystem adds its frames here, one line each: a view function that builds
  // its frame(s) on main_.page(n) and adds them to main_.pageLayout(n).

  // Page 0, "出厂设置及密码": factory reset and password.
  main_.pageLayout(0)->addWidget(makeFactoryResetFrame(tool.maintenance.factoryReset, main_.page(0)));
  main_.pageLayout(0)->addWidget(makePasswordFrame(tool.maintenance.password, main_.page(0)));

  // Page 1, "报警通道设置": the channel table, the alarm numbers, the firmware version.
  channelFrame_ = makeChannelFrame(tool.channels, main_.page(1));
  main_.pageLayout(1)->addWidget(channelFrame_);
  main_.pageLayout(1)->addWidget(makeNumbersFrame(tool.numbers, main_.page(1)));
  main_.pageLayout(1)->addWidget(makeVersionFrame(tool.maintenance.version, main_.page(1)));

  // Page 2, "调试功能": relays and analog inputs side by side, the live chart below them.
  auto* debugFrames = new QHBoxLayout;
  debugFrames->addWidget(makeRelayFrame(tool.maintenance.relays, main_.page(2)));
  debugFrames->addWidget(makeAnalogFrame(tool.maintenance.analogInputs, main_.page(2)));
  main_.pageLayout(2)->addLayout(debugFrames);
  main_.pageLayout(2)->addWidget(
      makeLiveReadingsFrame(tool.maintenance.liveReadings, tool.channels, main_.page(2)));
}

}  // namespace rx::qt
