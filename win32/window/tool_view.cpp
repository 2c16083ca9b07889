#include "win32/window/tool_view.h"

#include "tool/tool.h"
#include "win32/window/channels_view.h"
#include "win32/window/files_view.h"
#include "win32/window/maintenance_view.h"

namespace rx::win32 {

ToolView::ToolView(Tool& tool, HFONT font, HFONT headingFont, ToolSettings& settings)
    : main_(tool.windows.main, font, headingFont),
      wait_(tool.windows.wait, font),
      portWindow_(tool.windows.portWindow, font),
      traffic_(tool.windows.link, main_, font, settings) {
  Surface& s = main_.surface();

  // Page 0, "出厂设置及密码": factory reset and password.
  Box& factory = main_.beginPage(0);
  factory.add(makeFactoryResetFrame(tool.maintenance.factoryReset, s));
  factory.add(makePasswordFrame(tool.maintenance.password, s));
  main_.endPage();

  // Page 1, "报警通道设置": the channel table, the alarm numbers, the firmware version.
  Box& channels = main_.beginPage(1);
  channels.add(makeChannelFrame(tool.channels, s,
                                [&](Box& line) { addFileButtons(tool.files, line, s, settings); }));
  channels.add(makeNumbersFrame(tool.numbers, s));
  channels.add(makeVersionFrame(tool.maintenance.version, s));
  main_.endPage();

  // Page 2, "调试功能": relays and analog inputs side by side, the live readings below them.
  Box& debug = main_.beginPage(2);
  auto frames = row(s.scaled(8));
  frames->add(makeRelayFrame(tool.maintenance.relays, s));
  frames->add(makeAnalogFrame(tool.maintenance.analogInputs, s), 1);
  debug.add(std::move(frames));
  debug.add(makeLiveReadingsFrame(tool.maintenance.liveReadings, tool.channels, s, settings), 1);
  main_.endPage();
}

}  // namespace rx::win32
