/*
 * Handles configurations in which a field may be absent: one function checks that the channel
 * table is complete, the other strips what a pattern does not have. Both look at whether a value
 * is present, not at what it is.
 */
#include "batch/tool_configuration.h"


namespace rx::batch {
namespace {

using config::ChannelCount;
using config::ChannelSettings;
using config::Configuration;

// A pattern of 3 and a value of 7 leave 7, while an empty pattern clears the 7.
template <class Value>
void keepIfKnown(const std::optional<Value>& pattern, std::optional<Value>& value) {
  if (!pattern) value.reset();
}

}  // namespace

bool coversChannelTable(const Configuration& configuration) {
  for (int i = 0; i < ChannelCount; ++i) {
    const ChannelSettings& c = configuration.channels[i];
    // A digital input needs its level and any other channel its threshold; the one that does not
    // apply may be missing.
    const bool levelOrThreshold = config::isDigitalInput(i) ? c.level.has_value() : c.thresholdTenths.has_value();
    if (!c.enabled || !levelOrThreshold || !c.relay || !c.numbers || !c.message) return false;
  }
  // Presence is tested, so a count of 0 passes. The alarm numbers are not part of the check.
  return configuration.alarmCount && configuration.alarmIntervalMinutes && configuration.windowCoefficientTenths;
}

Configuration knownIn(const Configuration& pattern, Configuration configuration) {
  for (int i = 0; i < ChannelCount; ++i) {
    const ChannelSettings& known = pattern.channels[i];
    ChannelSettings& settings = configuration.channels[i];
    keepIfKnown(known.enabled, settings.enabled);
    keepIfKnown(known.level, settings.level);
    keepIfKnown(known.thresholdTenths, settings.thresholdTenths);
    keepIfKnown(known.relay, settings.relay);
    keepIfKnown(known.numbers, settings.numbers);
    keepIfKnown(known.message, settings.message);
  }
  keepIfKnown(pattern.alarmCount, configuration.alarmCount);
  keepIfKnown(pattern.alarmIntervalMinutes, configuration.alarmIntervalMinutes);
  keepIfKnown(pattern.windowCoefficientTenths, configuration.windowCoefficientTenths);
  for (std::size_t k = 0; k < configuration.alarmNumbers.size(); ++k)
    keepIfKnown(pattern.alarmNumbers[k], configuration.alarmNumbers[k]);
  return configuration;
}

}  // namespace rx::batch
