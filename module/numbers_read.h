#pragma once
// Reading the five alarm numbers: the reads go out 200 ms apart and each answer is
// taken as it comes; a read left unanswered is sent again. A number that never came is
// named, never shown as empty.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/channel_rows.h"
#include "module/session.h"

namespace rx::module {

struct NumbersRead {
  std::array<std::optional<std::string>, config::NumberCount> numbers;
  Failure failure = Failure::None;
  std::vector<int> missing;  // indexes of the numbers that did not come (0 is number 1)
};

void readNumbers(Session& session, std::function<void(const NumbersRead&)> done);

}  // namespace rx::module
