#pragma once
// Reading all five numbers: one query every 200 ms under the Wait dialog. It does not
// wait for the answers; each fills its field whenever it comes.

#include "numbers/number_sequence.h"

namespace rx::numbers {

class NumberQuery final : public NumberSequence {
 public:
  // Its steps on the shared counter: 15 queries number 2, ..., 12 number 5.
  static constexpr std::uint8_t FirstStep = 15;
  static constexpr int GapMs = 200;

  NumberQuery(app::Windows& windows, const NumberFields& fields, NumberMarks& marks, Timer& stepTimer)
      : NumberSequence(windows, fields, marks, stepTimer, FirstStep) {}

  // Empties and unmarks the fields, locks the window and queries number 1.
  void start();

 private:
  int handleNumber(std::size_t index) override;
};

}  // namespace rx::numbers
