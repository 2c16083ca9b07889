#include "sim/factory_defaults.h"

namespace rx::sim {

namespace {

// DI1..DI4, then the four high and the four low analog alarms.
const std::array<std::u16string, ChannelCount> DefaultMessages{
    u"DI1报警",    u"DI2报警",    u"DI3报警",    u"DI4报警",
    u"AI1超上限", u"AI2超上限", u"AI3超上限", u"AI4超上限",
    u"AI1超下限", u"AI2超下限", u"AI3超下限", u"AI4超下限",
};

}  // namespace

ModuleState factoryDefaults() {
  ModuleState state;
  state.alarmCount = 3;
  state.alarmIntervalMinutes = 5;
  for (std::size_t i = 0; i < ChannelCount; ++i) {
    state.channels[i] = AlarmChannel{DefaultMessages[i], 0, 0x01, true};
  }
  state.diLevels = 0x0F;
  // 8.0 V high and 1.0 V low alarms.
  state.thresholds = {205, 205, 205, 205, 26, 26, 26, 26};
  state.windowCoefficient = 13;  // 0.5 V as the tool writes it
  state.phoneNumbers.fill("13500000000");
  state.password = u"12";
  state.firmwareVersion = "V1.0.3";
  state.relayOutputs = {false, false, false};
  // 2.0, 3.0, 5.0 and 8.0 V on the inputs, so a read shows four distinct values.
  state.analogInputs = {51, 77, 128, 205};
  return state;
}

}  // namespace rx::sim
