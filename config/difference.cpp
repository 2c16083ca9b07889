/*
 * Walks two configurations in a fixed order and collects the fields that differ. Each comparison
 * goes through one Comparison object that appends to a single list, so the order of the calls is
 * the order of the result.
 */
#include "config/difference.h"

#include "config/shown_values.h"
#include "platform/texts.h"

namespace rx::config {
namespace {

class Comparison {
 public:
  template <typename T, typename Show>
  void field(FieldId id, Text name, const std::optional<T>& a, const std::optional<T>& b, Show show) {
    // Two unknown values are equal, while an unknown one differs from any known one. show is given
    // the optional itself and so must accept an empty one.
    if (a != b) found.push_back({id, std::move(name), show(a), show(b)});
  }

  std::vector<FieldDifference> found;
};

// An unknown set makes each of its boxes unknown, so a set known on one side only yields five
// differences, even when it is empty.
std::optional<bool> numberBox(const std::optional<NumberSet>& numbers, int k) {
  if (!numbers) return std::nullopt;
  return numbers->test(k);
}

void compareChannel(Comparison& c, int i, const ChannelSettings& a, const ChannelSettings& b) {
  c.field({Field::Enabled, i}, rowFieldName(i, EnabledHeading), a.enabled, b.enabled,
          shownEnabled);
  // The row's kind picks the one field to compare; both kinds share the same column heading.
  if (isDigitalInput(i))
    c.field({Field::Level, i}, rowFieldName(i, LevelHeading), a.level, b.level, shownLevel);
  else
    c.field({Field::Threshold, i}, rowFieldName(i, LevelHeading), a.thresholdTenths,
            b.thresholdTenths, shownVolts);
  c.field({Field::Relay, i}, rowFieldName(i, RelayHeading), a.relay, b.relay, shownRelay);
  for (int k = 0; k < NumberCount; ++k)
    c.field({Field::Number, i, k}, rowFieldName(i, numberCaption(k + 1)),
            numberBox(a.numbers, k), numberBox(b.numbers, k), shownEnabled);
  c.field({Field::Message, i}, rowFieldName(i, MessageHeading), a.message, b.message,
          shownMessage);
}

}  // namespace

std::vector<FieldDifference> difference(const Configuration& a, const Configuration& b) {
  Comparison c;
  for (int i = 0; i < ChannelCount; ++i) compareChannel(c, i, a.channels[i], b.channels[i]);
  c.field({Field::AlarmCount}, RX_TR("rx", "报警次数"), a.alarmCount, b.alarmCount, shownWhole);
  c.field({Field::AlarmInterval}, RX_TR("rx", "报警时间间隔"), a.alarmIntervalMinutes, b.alarmIntervalMinutes,
          shownMinutes);
  c.field({Field::WindowCoefficient}, RX_TR("rx", "窗口系数"), a.windowCoefficientTenths,
          b.windowCoefficientTenths, shownVolts);
  // Alarm numbers belong to no row, so -1 stands where the other ids hold a channel index.
  for (int k = 0; k < NumberCount; ++k)
    c.field({Field::AlarmNumber, -1, k}, numberCaption(k + 1), a.alarmNumbers[k],
            b.alarmNumbers[k], shownNumber);
  return c.found;
}

}  // namespace rx::config
