#pragma once
// The main window, linked on a fake platform, with the channel table on it.

#include <variant>
#include <vector>

#include "channels/channel_table.h"
#include "tests/support/tool_fixture.h"

namespace rx::test {

struct ChannelBench : LinkedShell {
  channels::ChannelTable table{windows};

  // Every field known, as after a complete query-all: a set-all asks nothing.
  void knowEveryField() {
    for (const config::FieldId& id : table.fields()) table.marks.learn(id);
  }

  TextBox& textField(const config::FieldId& id) { return *std::get<TextBox*>(table.control(id)); }

  // Every text field: thresholds, messages, count, interval, coefficient.
  std::vector<TextBox*> textFields() {
    std::vector<TextBox*> fields;
    for (TextBox& field : table.thresholdFields) fields.push_back(&field);
    for (TextBox& field : table.messageFields) fields.push_back(&field);
    for (TextBox* field : {&table.alarmCount, &table.alarmInterval, &table.windowCoefficient}) fields.push_back(field);
    return fields;
  }

  const Control* controlOf(const config::FieldId& id) {
    return std::visit([](auto* control) -> const Control* { return control; }, table.control(id));
  }

  Colour colourOf(const config::FieldId& id) {
    return std::visit([](auto* control) { return control->colour(); }, table.control(id));
  }

  // Every field of the table shows one colour.
  bool allColoured(Colour colour) {
    for (const config::FieldId& id : table.fields())
      if (colourOf(id) != colour) return false;
    return true;
  }

  // Every field of the table marked as `marked`, and coloured to match.
  bool allMarked(bool marked) {
    for (const config::FieldId& id : table.fields())
      if (table.marks.marked(id) != marked) return false;
    return allColoured(marked ? ChangedColour : UnchangedColour);
  }
};

}  // namespace rx::test
