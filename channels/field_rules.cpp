#include "channels/field_rules.h"

#include <functional>
#include <utility>

#include "channels/channel_table.h"
#include "channels/coefficient_rule.h"
#include "channels/count_rule.h"
#include "channels/key_rules.h"
#include "channels/message_rule.h"
#include "channels/threshold_rule.h"

namespace rx::channels {
namespace {

using ChangeRule = std::function<void(TextBox&, MessageBox&)>;

void attach(TextBox& field, const KeyRule& keys, ChangeRule rule, MessageBox& boxes) {
  field.keyPress.connect(
      [&field, &keys, &boxes](int& code) { applyKeyRule(keys, code, field, boxes); });
  field.change.connect([&field, &boxes, rule = std::move(rule)] { rule(field, boxes); });
}

}  // namespace

void attachFieldRules(ChannelTable& table) {
  MessageBox& boxes = table.windows.main.platform.boxes;
  for (TextBox& field : table.Threshold) attach(field, ThresholdKeys, ThresholdRule, boxes);
  for (TextBox& field : table.Message) attach(field, MessageKeys, MessageRule, boxes);
  attach(
      table.alarmCount, CountKeys,
      [](TextBox& field, MessageBox& b) { CountRule(field, b, CountHighest); }, boxes);
  attach(
      table.alarmInterval, IntervalKeys,
      [](TextBox& field, MessageBox& b) { CountRule(field, b, IntervalHighest); }, boxes);
  attach(table.windowCoefficient, CoefficientKeys, CoefficientRule, boxes);
}

}  // namespace rx::channels
