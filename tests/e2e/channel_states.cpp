/*
 * Builds module states by overwriting the factory defaults, so anything not assigned here keeps
 * its default. The second state starts from the first and replaces only the messages.
 */
#include "tests/e2e/channel_states.h"

#include "sim/factory_defaults.h"

namespace rx::e2e {

sim::ModuleState variedChannels() {
  sim::ModuleState s = sim::factoryDefaults();
  s.alarmCount = 7;
  s.alarmIntervalMinutes = 30;
  // Each row gives message, relay, number bits and enable flag; 0x12 selects numbers 2 and 5.
  s.channels = {{
      {u"DI1报警", 0, 0x01, true},
      {u"", 1, 0x00, false},
      {u"门磁", 3, 0x1F, true},
      {u"x", 2, 0x12, false},
      {u"短信报警模块设置", 1, 0x04, true},
      {u"AI2超上限", 0, 0x08, true},
      {u"水浸", 3, 0x10, false},
      {u"AI4", 0, 0x03, true},
      {u"AI1超下限", 2, 0x07, false},
      {u"温度低", 0, 0x00, true},
      {u"B", 1, 0x0F, true},
      {u"短信报警模块设置", 3, 0x11, false},
  }};
  s.diLevels = 0x05;
  s.thresholds = {3, 100, 205, 253, 26, 0, 77, 128};  // 0.1, 3.9, 8.0, 9.9, 1.0, 0.0, 3.0, 5.0 V
  s.windowCoefficient = 26;                          // 1.0 V
  return s;
}

sim::ModuleState fullMessages() {
  sim::ModuleState s = variedChannels();
  const char16_t* messages[] = {u"一号门磁报警信息", u"DI2 open", u"三号门磁报警信息", u"DI4open!",
                                u"一路模拟超过上限", u"AI2 high", u"三路模拟超过上限", u"AI4 HIGH",
                                u"一路模拟低于下限", u"AI2 low.", u"三路模拟低于下限", u"AI4 LOW."};
  // The loop runs over the channels, so the list above needs a message for each of the twelve.
  for (std::size_t i = 0; i < s.channels.size(); ++i) s.channels[i].message = messages[i];
  return s;
}

}  // namespace rx::e2e
