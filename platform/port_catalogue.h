#pragma once
// Where the names of the serial ports the system knows come from.

#include <string>
#include <vector>

#include "platform/text.h"

namespace rx {

struct PortEntry {
  Text name;           // as the system names it, e.g. COM3
  std::string device;  // what opening it reaches, e.g. /dev/ttyUSB0; shown as a hint
};

class PortCatalogue {
 public:
  virtual ~PortCatalogue() = default;
  // In the system's enumeration order.
  virtual std::vector<PortEntry> enumerate() = 0;
};

}  // namespace rx
