#pragma once
// Reading the module's four analog inputs once, shown in volts.

#include <array>

#include "app/windows.h"
#include "link/receiver.h"
#include "platform/controls.h"
#include "platform/texts.h"

namespace rx::maintenance {

// What a reading shows before its answer has come.
inline constexpr char16_t NoReading[] = u"******";

class AnalogInputs {
 public:
  explicit AnalogInputs(app::Windows& windows);

  app::Main& main;
  Container Frame9{&main.tabs, RX_TR("rx", "读取模拟量（单位：V）")};
  Button Command15{&Frame9, RX_TR("rx", "读取模拟量")};
  std::array<Label, 4> Captions{Label{&Frame9, RX_TR("rx", "模拟量1：")}, Label{&Frame9, RX_TR("rx", "模拟量2：")},
                                Label{&Frame9, RX_TR("rx", "模拟量3：")}, Label{&Frame9, RX_TR("rx", "模拟量4：")}};
  Label Label10{&Frame9, NoReading};
  Label Label11{&Frame9, NoReading};
  Label Label12{&Frame9, NoReading};
  Label Label13{&Frame9, NoReading};

  // Inputs 1 to 4 in order.
  std::array<Label*, 4> readings() { return {&Label10, &Label11, &Label12, &Label13}; }

  // Bytes 10..13 of the answer are the raw readings of inputs 1 to 4.
  void UartRec_ADRead(const link::Frame& frame);

 private:
  void readClicked();
};

}  // namespace rx::maintenance
