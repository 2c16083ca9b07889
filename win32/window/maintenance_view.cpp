/*
 * Builds the maintenance frames of the main window's pages: each function makes controls tied to a
 * core object's buttons, fields and labels, and returns them as one layout node for the caller to
 * place. All of them go through framed(), which makes the group box and runs the given builder
 * inside it. Nothing is kept here between calls, so the core objects carry the state. The order in
 * which controls are created matters as well as their place in the grid, because a caption names
 * the field made after it.
 */
#include "win32/window/maintenance_view.h"

#include <string>

#include "maintenance/analog_inputs.h"
#include "maintenance/factory_reset.h"
#include "maintenance/live_readings.h"
#include "maintenance/password.h"
#include "maintenance/relays.h"
#include "maintenance/version.h"
#include "numbers/numbers.h"
#include "platform/texts.h"
#include "win32/window/controls_view.h"
#include "win32/window/file_dialog.h"
#include "win32/window/language.h"
#include "win32/window/live_chart.h"

namespace rx::win32 {
namespace {

// Measured from the caption at the time of building, as a single line; a longer text set later
// would not widen the space.
Size captionSize(const Label& label, Surface& s) { return {s.textWidth(shown(label.caption())), s.textHeight()}; }

NodePtr label(Label& label, Surface& s) { return control(makeLabel(label, s), captionSize(label, s)); }
NodePtr button(Button& button, Surface& s) {
  return control(makeButton(button, s), s.buttonSize(shown(button.caption())));
}

// A frame around what build makes inside it; the frame's disabling disables its content.
template <class Build>
NodePtr framed(Container& container, Surface& s, Build build) {
  // The group box is made before enter(), so it is not counted among its own content. build() runs
  // at once, between enter() and leave(), which is why the builders below can capture their
  // arguments by reference.
  const HWND groupBox = makeFrame(container, s);
  s.enter(container);
  NodePtr content = build();
  s.leave();
  return frame(groupBox, s.textHeight(), s.scaled(8), std::move(content));
}

Text numbered(const char16_t* pattern, int n) { return fillIn(pattern, {asciiText(std::to_string(n))}); }

}  // namespace

NodePtr makeFactoryResetFrame(maintenance::FactoryReset& reset, Surface& s) {
  return framed(reset.frame, s, [&] {
    auto content = column(s.scaled(8));
    content->add(label(reset.Note, s));
    content->add(button(reset.resetButton, s));
    return content;
  });
}

NodePtr makePasswordFrame(maintenance::Password& password, Surface& s) {
  return framed(password.frame, s, [&] {
    auto grid = std::make_unique<Grid>(s.scaled(8), s.scaled(8));
    // The caption before the field names it.
    grid->add(0, 0, label(password.Caption, s));
    grid->add(0, 1, control(makeTextBox(password.passwordField, s), s.fieldSize(L"0000000000"), Fill::Width));
    grid->add(0, 2, button(password.queryButton, s));
    grid->add(0, 3, button(password.setButton, s));
    // The note spans all four columns, so its length does not widen the caption's column; the
    // field's column takes the spare width.
    grid->add(1, 0, label(password.Note, s), 4);
    grid->setColumnStretch(1);
    return grid;
  });
}

NodePtr makeVersionFrame(maintenance::Version& version, Surface& s) {
  return framed(version.frame, s, [&] {
    auto line = row(s.scaled(8));
    // This caption is not added to the line and takes no room. It is there to name the text box,
    // so it must be created directly before it.
    makeCaption(RX_TR("rx", "版本号"), s, false);
    line->add(control(makeTextBox(version.versionField, s), s.fieldSize(std::wstring(30, L'0')), Fill::Width), 1);
    line->add(button(version.readButton, s));
    return line;
  });
}

NodePtr makeRelayFrame(maintenance::Relays& relays, Surface& s) {
  return framed(relays.frame, s, [&] {
    auto grid = std::make_unique<Grid>(s.scaled(8), s.scaled(8));
    // One row a relay: its on button, then its off button.
    Button* buttons[] = {&relays.relay1OnButton,  &relays.relay1OffButton, &relays.relay2OnButton,
                         &relays.relay2OffButton, &relays.relay3OnButton, &relays.relay3OffButton};
    // i / 2 is the relay's row and i % 2 the column: i = 3 gives row 1, column 1, the off button
    // of relay 2. The array's order must keep to this.
    for (int i = 0; i < 6; ++i) grid->add(i / 2, i % 2, button(*buttons[i], s));
    return grid;
  });
}

NodePtr makeAnalogFrame(maintenance::AnalogInputs& inputs, Surface& s) {
  return framed(inputs.frame, s, [&] {
    auto grid = std::make_unique<Grid>(s.scaled(8), s.scaled(8));
    const auto readings = inputs.readings();
    for (int i = 0; i < 4; ++i) {
      grid->add(i, 0, label(inputs.Captions[static_cast<std::size_t>(i)], s));
      // The reading is the label's text: a hidden caption before it names it.
      makeCaption(numbered(RX_TR("rx", "模拟量%1"), i + 1), s, false);
      // Sized for a full reading rather than for the text at the start, so that later values fit
      // without a new layout.
      grid->add(i, 1, control(makeLabel(*readings[static_cast<std::size_t>(i)], s), s.fieldSize(L"00.000 V")));
    }
    grid->add(4, 0, button(inputs.readButton, s), 2);
    return grid;
  });
}

NodePtr makeLiveReadingsFrame(maintenance::LiveReadings& live, channels::ChannelTable& table, Surface& s,
                              ToolSettings& settings) {
  return framed(live.frame, s, [&] {
    auto commands = row(s.scaled(8));
    commands->add(button(live.liveButton, s));
    commands->add(button(live.pauseButton, s));
    commands->add(space(s.scaled(8)));
    commands->add(label(live.spanCaption, s));
    makeCaption(RX_TR("rx", "时间跨度"), s, false);
    // The list's height is passed apart from the field's, since a combo box's window height in
    // Windows also covers its dropped list.
    commands->add(control(makeComboBox(live.spanBox, s), s.fieldSize(L"00000000"), Fill::None, s.listHeight()));
    commands->add(space(s.scaled(8)));
    // Why the reading stopped, beside the commands, where the eye is when it stops.
    commands->add(control(makeLabel(live.state, s), {s.textWidth(std::wstring(24, L'x')), s.textHeight()}, Fill::Width),
                  1);
    // The state label before this has the row's only weight and takes the spare width, which puts
    // the save button at the right end.
    commands->add(button(live.saveButton, s));
    const HWND owner = s.window();
    // The handler runs on later clicks, long after this function has returned: it copies the
    // window handle, but live and settings are held by reference and must outlive the button's
    // use. When the dialog yields no file, nothing is saved.
    live.saveButton.click.connect([&live, &settings, owner] {
      if (const auto file =
              chooseFile(owner, RX_TR("rx", "保存读数"), RX_TR("rx", "CSV 文件 (*.csv)"), FileUse::Save, settings))
        live.save(*file);
    });
    auto content = column(s.scaled(8));
    content->add(std::move(commands));
    // At the least Qt's chart's size; the room the page has to spare goes to it.
    content->add(control(makeLiveChart(live, table, s), {s.scaled(560), s.scaled(280)}, Fill::Both), 1);
    return content;
  });
}

NodePtr makeNumbersFrame(numbers::Numbers& numbers, Surface& s) {
  return framed(numbers.numbersFrame, s, [&] {
    auto grid = std::make_unique<Grid>(s.scaled(8), s.scaled(4));
    // One column a number: its caption above its field.
    const numbers::NumberFields fields = numbers.fields();
    const int count = static_cast<int>(numbers::NumberCount);
    // Number i has its caption at row 0 and its field at row 1 of column i, so captions and
    // fields() must list the numbers in the same order.
    for (int i = 0; i < count; ++i) {
      const auto n = static_cast<std::size_t>(i);
      grid->add(0, i, label(numbers.captions[n], s));
      // The caption above the field names it.
      grid->add(1, i, control(makeTextBox(*fields[n], s), s.fieldSize(L"000000000000"), Fill::Width));
    }
    auto buttons = row(s.scaled(8));
    buttons->addStretch();
    buttons->add(button(numbers.queryNumbersButton, s));
    buttons->add(button(numbers.setNumbersButton, s));
    // The button row spans all the number columns, and its leading stretch pushes both buttons to
    // the right.
    grid->add(2, 0, std::move(buttons), count);
    return grid;
  });
}

}  // namespace rx::win32
