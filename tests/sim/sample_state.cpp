/*
 * Builds the state that the read and state file tests share by overriding factory values. The four
 * changed channels cover relay numbers 0 to 3, both enable flags and messages from empty to eight
 * units; phone numbers other than the second keep their defaults.
 */
#include "tests/sim/sample_state.h"

#include "sim/factory_defaults.h"

namespace rx::sim::test {

ModuleState sampleState() {
  ModuleState s = factoryDefaults();
  s.alarmCount = 7;
  s.alarmIntervalMinutes = 30;
  s.channels[4] = {u"报警", 3, 0x03, true};                 // code '5'
  s.channels[9] = {u"", 1, 0x10, false};                    // code 'A'
  s.channels[10] = {u"x", 2, 0x00, true};                   // code 'B'
  s.channels[11] = {u"短信报警模块设置", 0, 0x1F, false};  // code 'C', eight units
  s.diLevels = 0x05;
  s.thresholds = {1, 2, 3, 4, 250, 251, 252, 255};
  s.windowCoefficient = 26;
  s.phoneNumbers[1] = "13812345678";
  s.password = u"密码";
  s.firmwareVersion = "V2.1.7";
  s.relayOutputs = {true, false, true};
  s.analogInputs = {0, 32, 128, 255};
  return s;
}

}  // namespace rx::sim::test
