#pragma once
// The list of ports the operator picks from, and the number a port name stands for.

#include <vector>

#include "platform/port_catalogue.h"
#include "platform/text.h"

namespace rx::app {

// Port names in enumeration order, upper case, only those containing "COM"; one
// empty entry when there is none.
std::vector<PortEntry> EnumSerialPorts(PortCatalogue& catalogue);

// The entry's tool tip: the device, then the adapter's description, maker and serial
// number where known, a line each.
Text PortTip(const PortEntry& entry);

// "COM1".."COM40" give 1..40, compared exactly; anything else gives 0.
int PortNumber(const Text& name);

// Sets the named port up as the module speaks, 9600 8N1 read a byte at a time, and
// opens it: 0, or the error number.
int openForModule(SerialPort& port, const Text& name);

}  // namespace rx::app
