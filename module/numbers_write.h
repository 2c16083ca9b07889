#pragma once
// Writing chosen alarm numbers, 1 to 5 in order: a chosen number goes out and holds the
// line 200 ms, a skipped one 5 ms; the step of number 5 holds 200 ms whatever it did.

#include <functional>
#include <vector>

#include "config/configuration.h"
#include "module/session.h"

namespace rx::module {

struct NumbersWrite {
  std::vector<int> written;     // indexes, 0 is number 1
  std::vector<int> notWritten;  // chosen, but cut off or not a number the module takes
  Failure failure = Failure::None;
};

void writeNumbers(Session& session, const config::Configuration& configuration, std::function<bool(int)> chosen,
                  std::function<void(const NumbersWrite&)> done);

}  // namespace rx::module
