#pragma once
// The whole tool on the virtual clock, driven by a fuzzer's bytes: message boxes are
// answered, and may let time pass while they wait, as the input says.

#include <fuzzer/FuzzedDataProvider.h>

#include <vector>

#include "tests/support/fake_platform.h"
#include "tool/tool.h"

namespace rx::fuzz {

class FuzzMessageBox : public MessageBox {
 public:
  FuzzMessageBox(FuzzedDataProvider& input, test::VirtualClock& clock) : input_(input), clock_(clock) {}
  int show(const Text&, int flags, const Text&) override;

 private:
  FuzzedDataProvider& input_;
  test::VirtualClock& clock_;
  int depth_ = 0;
};

struct FuzzTool {
  explicit FuzzTool(FuzzedDataProvider& input);

  FuzzedDataProvider& input;
  test::FakePlatform fake;
  FuzzMessageBox boxes{input, fake.clock};
  Platform platform{fake.clock, fake.port, boxes, fake.shell, fake.wallClock, fake.program, fake.ports};
  Tool tool{platform};

  std::vector<TextBox*> textFields;
  std::vector<Button*> buttons;
  std::vector<CheckBox*> checkBoxes;
  std::vector<ComboBox*> comboBoxes;

  // Starts the tool and links it when the input's boxes say OK.
  void connect();
  // One operator action on a control the input picks.
  void operate();
  // Lets every sequence run out and checks that the window is usable again.
  void settle();
};

}  // namespace rx::fuzz
