#pragma once
// The frame "号码设置" on the alarm channel page: the five alarm phone numbers, read
// all at once and written back where the operator changed them. It is a view of the
// numbers of the module's configuration; whether a number is changed, and whether it
// is known, is kept in `marks`, and a field's text colour follows its change mark.

#include <array>

#include "app/windows.h"
#include "config/configuration.h"
#include "numbers/number_fields.h"
#include "numbers/number_query.h"
#include "numbers/number_set.h"
#include "platform/controls.h"
#include "platform/texts.h"
#include "platform/event.h"

namespace rx::numbers {

class Numbers {
 public:
  explicit Numbers(app::Windows& windows);

  Container numbersFrame;
  std::array<Label, NumberCount> captions{Label{&numbersFrame, RX_TR("rx", "号码1")}, Label{&numbersFrame, RX_TR("rx", "号码2")},
                                          Label{&numbersFrame, RX_TR("rx", "号码3")}, Label{&numbersFrame, RX_TR("rx", "号码4")},
                                          Label{&numbersFrame, RX_TR("rx", "号码5")}};
  std::array<TextBox, NumberCount> numberFields{TextBox{&numbersFrame}, TextBox{&numbersFrame}, TextBox{&numbersFrame},
                                                TextBox{&numbersFrame}, TextBox{&numbersFrame}};
  Button queryNumbersButton{&numbersFrame, RX_TR("rx", "查询号码")};
  Button setNumbersButton{&numbersFrame, RX_TR("rx", "设置号码")};

  NumberFields fields() {
    return {&numberFields[0], &numberFields[1], &numberFields[2], &numberFields[3], &numberFields[4]};
  }
  NumberMarks marks;

  // The known numbers that are whole numbers; the channel fields stay unknown.
  config::Configuration shown();
  // Fills every number the configuration holds as the operator would, and marks it,
  // except a number known to be the module's already.
  void enter(const config::Configuration& configuration);

  // A number query has given the window back.
  Event<> queryEnded;

 private:
  app::Windows& windows_;
  NumberQuery query_;
  NumberSet set_;
};

}  // namespace rx::numbers
