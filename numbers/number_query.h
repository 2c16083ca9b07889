#pragma once
// Reading all five numbers under the Wait dialog: the reads go out 200 ms apart and
// each answer fills its field as it comes. A read left unanswered is sent again; a
// number that never came is named, its field left empty and unknown.

#include <functional>

#include "app/windows.h"
#include "numbers/number_fields.h"

namespace rx::numbers {

class NumberQuery {
 public:
  NumberQuery(app::Windows& windows, const NumberFields& fields, NumberMarks& marks);

  // Empties and unmarks the fields, locks the window and reads the numbers; ended is
  // told when the window is given back.
  void start(std::function<void()> ended);

 private:
  app::Windows& windows_;
  const NumberFields fields_;
  NumberMarks& marks_;
};

// The bar shows 20, 40, 60 and 80 as numbers 1 to 4 go; number 5 leaves it. Number 1
// also shows Wait over the main window, without the handshake's self-advancing bar.
void showNumberProgress(app::Windows& windows, int index);

}  // namespace rx::numbers
