#pragma once
// Writing back the numbers the operator changed, in the order 1 to 5, each after the
// prefix and the length test. A step that tested a number waits 200 ms before the
// next, one that skipped an unchanged number 5 ms.

#include <bitset>
#include <vector>

#include "numbers/number_sequence.h"

namespace rx::numbers {

class NumberSet final : public NumberSequence {
 public:
  // Its steps on the shared counter: 7 handles number 2, ..., 4 number 5.
  static constexpr std::uint8_t FirstStep = 7;
  static constexpr int TestedGapMs = 200;
  static constexpr int UnchangedGapMs = 5;

  NumberSet(app::Windows& windows, const NumberFields& fields, NumberMarks& marks, Timer& stepTimer)
      : NumberSequence(windows, fields, marks, stepTimer, FirstStep) {}

  // Offers the default number for changed empty fields (No ends here), then locks the
  // window and handles number 1.
  void start();
  // The line is lost: the numbers sent are unmarked, the names of those still marked
  // are added.
  void keepUnsent(std::vector<Text>& unsent);

 private:
  bool changed(std::size_t index) const;
  bool changedAndEmpty(std::size_t index) const;
  int handleNumber(std::size_t index) override;
  // Every mark goes, refused numbers' too.
  void finish() override;

  // The numbers of this run whose write went out.
  std::bitset<NumberCount> sent_;
};

}  // namespace rx::numbers
