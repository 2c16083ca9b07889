#pragma once
// Writing back the numbers the operator changed, in the order 1 to 5, each after the
// prefix and the length test at its turn. A step that tested a number holds the line
// 200 ms before the next, one that skipped an unchanged number 5 ms.

#include <bitset>
#include <vector>

#include "app/windows.h"
#include "numbers/number_fields.h"

namespace rx::numbers {

class NumberSet {
 public:
  NumberSet(app::Windows& windows, const NumberFields& fields, NumberMarks& marks);

  // With nothing changed, offers to write every number shown (No ends here); then offers
  // the default number for changed empty fields (No ends here), locks the window and
  // writes.
  void start();
  // The line is lost: the names of the numbers still marked are added.
  void keepUnsent(std::vector<Text>& unsent);

 private:
  bool changed(std::size_t index) const;
  bool changedAndEmpty(std::size_t index) const;
  // The numbers whose write went out and held the line to its end are written.
  void unmarkSent();

  app::Windows& windows_;
  const NumberFields fields_;
  NumberMarks& marks_;
  // The numbers of this run whose write went out and has not yet held the line to its end.
  std::bitset<NumberCount> sent_;
};

}  // namespace rx::numbers
