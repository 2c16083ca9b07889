/*
 * Plays an operator at the tool's controls, with the choices drawn from one FuzzedDataProvider.
 * The constructor gathers pointers to the controls into four lists, connect() brings the line up,
 * operate() spends bytes on one action, and settle() runs time on and checks the main window.
 * Message boxes opened on the way draw from the same provider, so one more box shifts the meaning
 * of the bytes after it.
 */
#include "tests/fuzz/fuzz_tool.h"

#include <cstdlib>

#include "link/frame.h"

namespace rx::fuzz {

int FuzzMessageBox::show(const Text&, int flags, const Text&) {
  // A box may wait while timers and answers go on; not too deep, or the input runs dry.
  if (depth_ < 2 && input_.ConsumeBool()) {
    // Advancing the clock can fire a timer that opens another box and re-enters show(). Boxes at
    // depth 0 and 1 may wait; a third inside them answers at once.
    ++depth_;
    clock_.advance(input_.ConsumeIntegralInRange<int>(0, 2000));
    --depth_;
  }
  // Once the input is used up ConsumeBool() gives false, so the answer is then Cancel or No.
  const bool first = input_.ConsumeBool();
  switch (flags & 7) {
    case MbOkCancel:
      return first ? IdOk : IdCancel;
    case MbYesNo:
      return first ? IdYes : IdNo;
    default:
      return IdOk;
  }
}

// operate() picks by position up to size() - 1, so no list may be empty, and reordering one
// changes what a saved input does.
FuzzTool::FuzzTool(FuzzedDataProvider& in) : input(in) {
  channels::ChannelTable& table = tool.channels;
  for (TextBox& field : table.thresholdFields) textFields.push_back(&field);
  for (TextBox& field : table.messageFields) textFields.push_back(&field);
  for (TextBox* field : {&table.alarmCount, &table.alarmInterval, &table.windowCoefficient}) textFields.push_back(field);
  numbers::Numbers& numbers = tool.numbers;
  for (TextBox* box : numbers.fields()) textFields.push_back(box);
  maintenance::Maintenance& m = tool.maintenance;
  textFields.push_back(&m.password.passwordField);

  buttons = {&table.queryAllButton, &table.setAllButton, &numbers.queryNumbersButton, &numbers.setNumbersButton,
             &m.password.queryButton, &m.password.setButton, &m.version.readButton,
             &m.factoryReset.resetButton, &m.relays.relay1OnButton, &m.relays.relay3OffButton,
             &m.analogInputs.readButton};
  for (int i = 0; i < config::ChannelCount; ++i) {
    for (auto* column : {&table.enabledBoxes, &table.number5Boxes, &table.number4Boxes, &table.number3Boxes,
                         &table.number2Boxes, &table.number1Boxes})
      checkBoxes.push_back(&(*column)[i]);
    comboBoxes.push_back(&table.relayBoxes[i]);
  }
  for (ComboBox& level : table.levelBoxes) comboBoxes.push_back(&level);
}

void FuzzTool::connect() {
  tool.start();
  tool.windows.portWindow.connectButton.press();
  fake.port.feed(test::replyFrame(link::Alarm, {3, 5}));
  // The reply becomes a frame after FrameGapMs of silence, so without this step the tool would not
  // have handled it yet.
  fake.clock.advance(link::FrameGapMs);
}

void FuzzTool::operate() {
  switch (input.ConsumeIntegralInRange<int>(0, 5)) {
    case 0:
      buttons[input.ConsumeIntegralInRange<std::size_t>(0, buttons.size() - 1)]->press();
      break;
    case 1: {
      TextBox* field = textFields[input.ConsumeIntegralInRange<std::size_t>(0, textFields.size() - 1)];
      field->typeKey(input.ConsumeIntegral<std::uint16_t>());
      break;
    }
    case 2: {
      TextBox* field = textFields[input.ConsumeIntegralInRange<std::size_t>(0, textFields.size() - 1)];
      Text pasted;
      // Up to twelve arbitrary UTF-16 units, one more than the eleven a number field may hold.
      for (int n = input.ConsumeIntegralInRange<int>(0, 12); n > 0; --n)
        pasted.push_back(input.ConsumeIntegral<char16_t>());
      field->paste(pasted);
      break;
    }
    case 3: {
      CheckBox* box = checkBoxes[input.ConsumeIntegralInRange<std::size_t>(0, checkBoxes.size() - 1)];
      input.ConsumeBool() ? box->clickWithMouse() : box->pressSpace();
      break;
    }
    case 4: {
      ComboBox* box = comboBoxes[input.ConsumeIntegralInRange<std::size_t>(0, comboBoxes.size() - 1)];
      box->choose(input.ConsumeIntegralInRange<std::size_t>(0, 4));
      break;
    }
    default:
      fake.clock.advance(input.ConsumeIntegralInRange<int>(0, 2000));
  }
}

void FuzzTool::settle() {
  // The longest exchange gives up after three 1600 ms waits; a minute covers them all.
  fake.clock.advance(60000);
  // A control still disabled here means a sequence that did not give the window back.
  const app::MainWindow& main = tool.windows.main;
  if (!main.tabs.enabled() || !main.exitButton.enabled() || !main.choosePortButton.enabled()) std::abort();
}

}  // namespace rx::fuzz
