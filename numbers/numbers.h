#pragma once
// The frame "号码设置" on the alarm channel page: the five alarm phone numbers, read
// all at once and written back where the operator changed them.

#include <array>
#include <memory>

#include "app/windows.h"
#include "numbers/number_fields.h"
#include "numbers/number_query.h"
#include "numbers/number_set.h"
#include "platform/controls.h"
#include "platform/texts.h"
#include "platform/event.h"
#include "platform/timer.h"

namespace rx::numbers {

class Numbers {
 public:
  explicit Numbers(app::Windows& windows);

  Container numbersFrame;
  std::array<Label, NumberCount> Captions{Label{&numbersFrame, RX_TR("rx", "号码1")}, Label{&numbersFrame, RX_TR("rx", "号码2")},
                                          Label{&numbersFrame, RX_TR("rx", "号码3")}, Label{&numbersFrame, RX_TR("rx", "号码4")},
                                          Label{&numbersFrame, RX_TR("rx", "号码5")}};
  TextBox Text2{&numbersFrame};
  TextBox Text3{&numbersFrame};
  TextBox Text4{&numbersFrame};
  TextBox Text5{&numbersFrame};
  TextBox Text6{&numbersFrame};
  Button queryNumbersButton{&numbersFrame, RX_TR("rx", "查询号码")};
  Button setNumbersButton{&numbersFrame, RX_TR("rx", "设置号码")};
  // Steps both number sequences; each tick stops it and does one step.
  std::unique_ptr<Timer> Timer2;

  NumberFields fields() { return {&Text2, &Text3, &Text4, &Text5, &Text6}; }

  // A number query has given the window back.
  Event<> queryEnded;

 private:
  void Timer2_Tick();

  app::Windows& windows_;
  NumberQuery query_;
  NumberSet set_;
  bool querying_ = false;
};

}  // namespace rx::numbers
