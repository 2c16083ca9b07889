/*
 * Combines two configurations field by field, where an empty optional means the field is not
 * known. One walk over the fields serves both operations, which differ only in the small rule they
 * apply to each pair. A field added to Configuration must be added to that walk, or both
 * operations pass over it.
 */
#include "batch/file_fields.h"


namespace rx::batch {
namespace {

using config::ChannelCount;
using config::ChannelSettings;
using config::Configuration;

// Only whether the pattern has a value counts; the value itself is not compared or copied.
template <class Value>
void keepIfKnown(const std::optional<Value>& pattern, std::optional<Value>& value) {
  if (!pattern) value.reset();
}

template <class Value>
void takeIfKnown(const std::optional<Value>& top, std::optional<Value>& value) {
  if (top) value = top;
}

// Applies one of the above to every field of the two configurations.
template <class Apply>
void eachField(const Configuration& from, Configuration& to, Apply apply) {
  for (int i = 0; i < ChannelCount; ++i) {
    const ChannelSettings& a = from.channels[i];
    ChannelSettings& b = to.channels[i];
    apply(a.enabled, b.enabled);
    apply(a.level, b.level);
    apply(a.thresholdTenths, b.thresholdTenths);
    apply(a.relay, b.relay);
    apply(a.numbers, b.numbers);
    apply(a.message, b.message);
  }
  apply(from.alarmCount, to.alarmCount);
  apply(from.alarmIntervalMinutes, to.alarmIntervalMinutes);
  apply(from.windowCoefficientTenths, to.windowCoefficientTenths);
  for (std::size_t k = 0; k < to.alarmNumbers.size(); ++k) apply(from.alarmNumbers[k], to.alarmNumbers[k]);
}

}  // namespace

// Works on its own copy, taken by value. If pattern knows only alarmCount, every other field
// visited comes back empty.
Configuration knownIn(const Configuration& pattern, Configuration configuration) {
  eachField(pattern, configuration, [](const auto& p, auto& v) { keepIfKnown(p, v); });
  return configuration;
}

// A field unknown in top keeps what base has, be it a value or nothing.
Configuration overlaid(Configuration base, const Configuration& top) {
  eachField(top, base, [](const auto& t, auto& v) { takeIfKnown(t, v); });
  return base;
}

}  // namespace rx::batch
