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

// What a caller may follow of a number reading as it goes; each is optional.
struct NumbersWatch {
  // A read went out; send 1 is its first, a higher one a resend.
  std::function<void(int index, int send)> sent;
  std::function<void(int index, const std::string& digits)> arrived;
};

void readNumbers(Session& session, NumbersWatch watch, std::function<void(const NumbersRead&)> done);

}  // namespace rx::module
