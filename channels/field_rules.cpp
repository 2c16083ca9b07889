/*
 * Connects each text field to two handlers. A key press first passes the key rule, which may
 * discard it, and then marks the field; a change of text runs the change rule on the whole text.
 * Text set by the program also reaches the change rule, but this handler sets no mark.
 */
#include "channels/field_rules.h"

#include <functional>
#include <utility>

#include "channels/channel_table.h"
#include "channels/coefficient_rule.h"
#include "channels/count_rule.h"
#include "channels/key_rules.h"
#include "channels/message_rule.h"
#include "channels/threshold_rule.h"
#include "config/configuration.h"

namespace rx::channels {
namespace {

using ChangeRule = std::function<void(TextBox&, MessageBox&)>;

// Every key delivered to a field marks it changed, whether its rule lets it through or not.
void attach(ChannelTable& table, const config::FieldId& id, const KeyRule& keys, ChangeRule rule) {
  TextBox& field = *std::get<TextBox*>(table.control(id));
  MessageBox& boxes = table.windows.main.platform.boxes;
  // The rule is held by reference, so it must outlive the field, as the constants of key_rules do.
  // The code comes by reference so that a refusal reaches the control.
  field.keyPress.connect([&table, id, &keys, &boxes](int& code) {
    applyKeyRule(keys, code, boxes);
    table.marks.setMarked(id, true);
  });
  field.change.connect([&field, &boxes, rule = std::move(rule)] { rule(field, boxes); });
}

}  // namespace

void attachFieldRules(ChannelTable& table) {
  for (int i = config::DigitalInputCount; i < config::ChannelCount; ++i)
    attach(table, {config::Field::Threshold, i}, ThresholdKeys, ThresholdRule);
  for (int i = 0; i < config::ChannelCount; ++i) attach(table, {config::Field::Message, i}, MessageKeys, MessageRule);
  // CountRule takes a third argument, so a lambda supplies the upper limit.
  attach(table, {config::Field::AlarmCount}, CountKeys,
         [](TextBox& field, MessageBox& b) { CountRule(field, b, config::CountHighest); });
  attach(table, {config::Field::AlarmInterval}, IntervalKeys,
         [](TextBox& field, MessageBox& b) { CountRule(field, b, config::IntervalHighest); });
  attach(table, {config::Field::WindowCoefficient}, CoefficientKeys, CoefficientRule);
}

}  // namespace rx::channels
