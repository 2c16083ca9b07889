#pragma once
// Reading the module's four analog inputs once, shown in volts.

#include <array>

#include "app/windows.h"
#include "platform/controls.h"
#include "platform/texts.h"

namespace rx::maintenance {

// What a reading shows before its answer has come.
inline constexpr char16_t NoReading[] = u"******";

class AnalogInputs {
 public:
  explicit AnalogInputs(app::Windows& windows);

  app::MainWindow& main;
  Container frame{&main.tabs, RX_TR("rx", "读取模拟量（单位：V）")};
  Button readButton{&frame, RX_TR("rx", "读取模拟量")};
  std::array<Label, 4> Captions{Label{&frame, RX_TR("rx", "模拟量1：")}, Label{&frame, RX_TR("rx", "模拟量2：")},
                                Label{&frame, RX_TR("rx", "模拟量3：")}, Label{&frame, RX_TR("rx", "模拟量4：")}};
  Label reading1{&frame, NoReading};
  Label reading2{&frame, NoReading};
  Label reading3{&frame, NoReading};
  Label reading4{&frame, NoReading};

  // Inputs 1 to 4 in order.
  std::array<Label*, 4> readings() { return {&reading1, &reading2, &reading3, &reading4}; }

 private:
  void readClicked();

  module::Session& session_;
};

}  // namespace rx::maintenance
