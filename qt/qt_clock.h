#pragma once
// The clock on Qt: needs nothing of the display, so a headless program has it too.

#include "platform/services.h"

namespace rx::qt {

// The date and time as the system's general date format shows them: the locale's
// short date, then the time with seconds.
class QtClock : public Clock {
 public:
  Text nowText() override;
  std::chrono::milliseconds elapsed() override;
};

}  // namespace rx::qt
