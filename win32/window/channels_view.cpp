// The channel table laid out as the module's panel shows it, as qt/channels_view.cpp does:
// one line a channel in screen order (each analog input's high row above its low row),
// the columns under their headings, then the common settings and the two buttons.
// A field without a caption of its own follows a hidden caption with its name.
#include "win32/window/channels_view.h"

#include "channels/channel_table.h"
#include "channels/table_columns.h"
#include "win32/window/accessible_name.h"
#include "win32/window/controls_view.h"
#include "win32/window/language.h"

namespace rx::win32 {
namespace {

using channels::ChannelTable;

using namespace channels::grid;

Size captionSize(const Label& label, Surface& s) { return {s.textWidth(shown(label.caption())), s.textHeight()}; }

// The box, a gap and the caption.
Size checkBoxSize(const CheckBox& box, Surface& s) {
  return {s.scaled(20) + s.textWidth(shown(box.caption())), s.textHeight() + s.scaled(4)};
}

HWND namedTextBox(TextBox& box, const Text& name, Surface& s) {
  makeCaption(name, s, false);
  return makeTextBox(box, s);
}

HWND namedComboBox(ComboBox& box, const Text& name, Surface& s) {
  makeCaption(name, s, false);
  return makeComboBox(box, s);
}

// A check box's text is its caption, shared by a column of them: its name says its row.
HWND namedCheckBox(CheckBox& box, const Text& name, Surface& s) {
  const HWND window = makeCheckBox(box, s);
  setAccessibleName(window, shown(name));
  return window;
}

void addRow(ChannelTable& table, int i, int gridRow, Grid& grid, Surface& s) {
  const channels::AlarmChannel ch = table.channel(i);
  auto name = [i](std::u16string_view heading) { return config::rowFieldName(i, heading); };

  grid.add(gridRow, EnabledColumn,
           control(namedCheckBox(ch.enabledBox, name(config::EnabledHeading), s), checkBoxSize(ch.enabledBox, s)));

  const Size list = s.fieldSize(L"00000000");
  if (ch.levelBox) {
    grid.add(gridRow, LevelColumn,
             control(namedComboBox(*ch.levelBox, name(config::LevelHeading), s), list, Fill::Width, s.listHeight()),
             2);
  } else {
    const int k = i - config::DigitalInputCount;
    grid.add(gridRow, LevelColumn, control(namedTextBox(*ch.thresholdField, name(config::LevelHeading), s),
                                           s.fieldSize(L"00.00")));
    grid.add(gridRow, UnitColumn, control(makeLabel(table.thresholdUnits[static_cast<std::size_t>(k)], s),
                                          captionSize(table.thresholdUnits[static_cast<std::size_t>(k)], s)));
  }
  grid.add(gridRow, RelayColumn,
           control(namedComboBox(ch.relayBox, name(config::RelayHeading), s), list, Fill::Width, s.listHeight()));

  // Number 5 leftmost, number 1 rightmost.
  for (int k = config::NumberCount; k >= 1; --k) {
    CheckBox& number = *ch.numberBoxes[static_cast<std::size_t>(k - 1)];
    grid.add(gridRow, FirstNumberColumn + config::NumberCount - k,
             control(namedCheckBox(number, name(config::numberCaption(k)), s), checkBoxSize(number, s)));
  }
  // Eight Chinese characters at the least; the column takes the frame's spare width.
  grid.add(gridRow, MessageColumn,
           control(namedTextBox(ch.messageField, name(config::MessageHeading), s), s.fieldSize(L"报警信息报警信息"),
                   Fill::Width));
}

std::unique_ptr<Box> commonLine(ChannelTable& table, Surface& s, const std::function<void(Box&)>& addCommands) {
  struct CommonField {
    Label* caption;
    TextBox* field;
    Label* unit;
  };
  const CommonField fields[] = {{&table.countLabel, &table.alarmCount, nullptr},
                                {&table.intervalLabel, &table.alarmInterval, &table.minutesUnit},
                                {&table.coefficientLabel, &table.windowCoefficient, &table.voltsUnit}};
  auto line = row(s.scaled(6));
  for (const CommonField& f : fields) {
    // The visible caption before the field names it.
    line->add(control(makeLabel(*f.caption, s), captionSize(*f.caption, s)));
    line->add(control(makeTextBox(*f.field, s), s.fieldSize(L"00000")));
    if (f.unit) line->add(control(makeLabel(*f.unit, s), captionSize(*f.unit, s)));
    line->add(space(s.scaled(6)));
  }
  line->addStretch();
  addCommands(*line);
  for (Button* button : {&table.queryAllButton, &table.setAllButton})
    line->add(control(makeButton(*button, s), s.buttonSize(shown(button->caption()))));
  return line;
}

}  // namespace

NodePtr makeChannelFrame(ChannelTable& table, Surface& s, const std::function<void(Box&)>& addCommands) {
  const HWND groupBox = makeFrame(table.channelFrame, s);
  s.enter(table.channelFrame);
  auto grid = std::make_unique<Grid>(s.scaled(6), s.scaled(3));
  const int spans[] = {1, 2, 1, config::NumberCount, 1};
  const int starts[] = {EnabledColumn, LevelColumn, RelayColumn, FirstNumberColumn, MessageColumn};
  for (std::size_t c = 0; c < 5; ++c) {
    Label& heading = table.headings[c];
    grid->add(0, starts[c], control(makeLabel(heading, s, SS_CENTER), captionSize(heading, s), Fill::Width), spans[c]);
  }
  const std::array<int, config::ChannelCount> order = config::screenOrder();
  for (int line = 0; line < config::ChannelCount; ++line)
    addRow(table, order[static_cast<std::size_t>(line)], line + 1, *grid, s);
  grid->setColumnStretch(MessageColumn);

  auto content = column(s.scaled(8));
  content->add(std::move(grid));
  content->add(commonLine(table, s, addCommands));
  const HWND note = makeLabel(table.moduleNote, s);
  content->add(control(note, {s.textWidth(std::wstring(40, L'x')), s.textHeight() * 2}, Fill::Width));
  s.leave();
  return frame(groupBox, s.textHeight(), s.scaled(8), std::move(content));
}

}  // namespace rx::win32
