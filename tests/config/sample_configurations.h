/*
 * Builds one configuration with no field left unset, for tests that compare two ways of writing
 * the same values.
 */
#pragma once
// Configurations the tests share.

#include "config/configuration.h"

namespace rx::test {

// Every field known, with values that differ from row to row.
inline config::Configuration everyFieldKnown() {
  using config::Level;
  using config::NumberSet;
  config::Configuration c;
  for (int i = 0; i < config::ChannelCount; ++i) {
    config::ChannelSettings& s = c.channels[i];
    s.enabled = i % 3 != 0;
    if (config::isDigitalInput(i))
      s.level = i % 2 ? Level::High : Level::Low;
    else
      s.thresholdTenths = static_cast<std::uint8_t>(i * 9 % 100);
    s.relay = static_cast<std::uint8_t>(i % 4);
    // The multiplier spreads the bits: channel 5 gives 35 % 32 = 3, numbers 1 and 2.
    s.numbers = NumberSet(static_cast<unsigned>(i * 7 % 32));
    // Lengths run from 0 to 8, so both an empty and a full message occur.
    s.message = std::u16string(static_cast<std::size_t>(i % 9), u'报');
  }
  c.alarmCount = 15;
  c.alarmIntervalMinutes = 255;
  c.windowCoefficientTenths = 20;
  c.alarmNumbers = {"13500000000", "15012345678", "18099999999", "13000000001", "15800000002"};
  return c;
}

}  // namespace rx::test
