#pragma once
// The clock: the user's short date and long time, and a steady count.

#include "platform/services.h"

namespace rx::win32 {

class SystemClock : public Clock {
 public:
  Text nowText() override;
  std::chrono::milliseconds elapsed() override;
};

}  // namespace rx::win32
