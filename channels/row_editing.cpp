#include "channels/row_editing.h"

#include <functional>
#include <utility>

#include "channels/channel_table.h"

namespace rx::channels {
namespace {

void markOnPress(CheckBox& box) {
  box.mouseDown.connect([&box] { box.setColour(ChangedColour); });
}

void attachListBox(ComboBox& box, std::function<void()> repack) {
  box.choice.connect([&box] { box.setColour(ChangedColour); });
  box.keyPress.connect([](int& code) { code = 0; });
  box.change.connect(std::move(repack));
}

}  // namespace

void attachRowEditing(ChannelTable& table) {
  for (auto* column : {&table.enabledBoxes, &table.number5Boxes, &table.number4Boxes, &table.number3Boxes,
                       &table.number2Boxes, &table.number1Boxes})
    for (CheckBox& box : *column) markOnPress(box);
  for (CheckBox& box : table.enabledBoxes) box.click.connect([&table] { table.PackEnableBits(); });
  for (ComboBox& box : table.Combo1) attachListBox(box, [&table] { table.PackLevelBits(); });
  for (ComboBox& box : table.relayBoxes) attachListBox(box, [&table] { table.PackRelayBits(); });
}

}  // namespace rx::channels
