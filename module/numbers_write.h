#pragma once
// Writing chosen alarm numbers, 1 to 5 in order, each decided at its turn: a number
// tested there holds the line 200 ms, whether it went out or was refused, a skipped one
// 5 ms; the step of number 5 holds 200 ms whatever it did.

#include <functional>
#include <string>
#include <vector>

#include "config/configuration.h"
#include "module/session.h"

namespace rx::module {

// A number counts as written once its last byte has left, as a group of the
// configuration does.
struct NumbersWrite {
  std::vector<int> written;     // indexes, 0 is number 1
  // Partly out when the line went or the stop came: whether it arrived is not known.
  std::vector<int> cut;
  // Tested, but refused, not sent before a lost line or a stop, or not a number the
  // module takes; the numbers after a lost line or a stop never had their turn and are in
  // none of the lists.
  std::vector<int> notWritten;
  Failure failure = Failure::None;
};

// What a number's turn does with it.
struct NumberTurn {
  enum Kind { Skip, Refuse, Write } kind = Skip;
  std::string digits;  // what a Write sends, when it is a number the module takes
};

// turn is asked as each number's step comes, so what it shows the operator comes in
// order.
void writeNumbers(Session& session, std::function<NumberTurn(int)> turn, std::function<void(const NumbersWrite&)> done);

}  // namespace rx::module
