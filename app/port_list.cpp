/*
 * Turns what the platform enumerates into the names the operator picks from, and a picked name
 * back into the number the port is opened by. Upper-casing the names while listing is what lets
 * PortNumber compare them exactly.
 */
#include "app/port_list.h"
#include "platform/texts.h"

namespace rx::app {
namespace {

Text upper(Text text) {
  for (char16_t& c : text)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  return text;
}

}  // namespace

std::vector<PortEntry> EnumSerialPorts(PortCatalogue& catalogue) {
  std::vector<PortEntry> list;
  for (PortEntry entry : catalogue.enumerate()) {
    entry.name = upper(entry.name);
    if (entry.name.find(u"COM") != Text::npos) list.push_back(std::move(entry));
  }
  // The list therefore has an index 0 to select even without ports; code that needs a real port
  // must check for an empty name.
  if (list.empty()) list.push_back({});
  return list;
}

Text PortTip(const PortEntry& entry) {
  Text tip = fromUtf8(entry.device);
  const std::pair<const char16_t*, const std::string*> lines[] = {{RX_TR("rx", "描述：%1"), &entry.description},
                                                                  {RX_TR("rx", "制造商：%1"), &entry.manufacturer},
                                                                  {RX_TR("rx", "序列号：%1"), &entry.serialNumber}};
  for (const auto& [line, value] : lines)
    if (!value->empty()) tip += u"\n" + fillIn(line, {fromUtf8(*value)});
  return tip;
}

int openForModule(SerialPort& port, const Text& name) {
  port.setCommPort(PortNumber(name));
  port.setSettings("9600,n,8,1");
  port.setInputLen(1);
  port.setInputMode(InputMode::Binary);
  port.setRThreshold(1);
  return port.openPort();
}

int PortNumber(const Text& name) {
  // "COM7" gives 7, while "COM07" and "COM41" equal none of the forty names and give 0.
  for (int n = 1; n <= 40; ++n)
    if (name == asciiText("COM" + std::to_string(n))) return n;
  return 0;
}

}  // namespace rx::app
