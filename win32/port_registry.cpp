/*
 * Joins two sources by port name. The registry's serial map decides which ports are listed, and
 * SetupAPI's present devices of the ports class only add a description, maker and serial number to
 * them. A port without a matching adapter is still listed, with those three left empty, and the
 * result is sorted at the end.
 */
#include "win32/port_registry.h"

// windows.h before the SetupAPI headers, which need its types.
#include <windows.h>

#include <devguid.h>
#include <setupapi.h>

#include <algorithm>
#include <cwchar>
#include <map>
#include <string>

#include "app/port_list.h"

namespace rx::win32 {
namespace {

// The text must end in a null. Callers pass zeroed buffers, and the registry reads are offered one
// character less than the buffer holds, so a value stored without its terminator still ends.
std::string utf8Of(const wchar_t* text) { return utf8(Text(text, text + std::wcslen(text))); }

struct Adapter {
  std::string description;
  std::string manufacturer;
  std::string serialNumber;
};

// Empty when the device lacks the property or its value needs more than the 510 bytes offered.
std::string deviceProperty(HDEVINFO devices, SP_DEVINFO_DATA& device, DWORD property) {
  wchar_t value[256] = {};
  if (!::SetupDiGetDeviceRegistryPropertyW(devices, &device, property, nullptr, reinterpret_cast<BYTE*>(value),
                                           sizeof value - sizeof(wchar_t), nullptr))
    return {};
  return utf8Of(value);
}

// A USB adapter's instance ends in its serial number (USB\VID_0403&PID_6001\A10K1234);
// one the system numbered itself holds an ampersand there.
std::string serialNumberOf(HDEVINFO devices, SP_DEVINFO_DATA& device) {
  wchar_t instance[256] = {};
  if (!::SetupDiGetDeviceInstanceIdW(devices, &device, instance, static_cast<DWORD>(std::size(instance)), nullptr))
    return {};
  const std::string id = utf8Of(instance);
  // Without a backslash rfind gives npos, and npos + 1 wraps to 0, so the whole id is taken.
  const std::string last = id.substr(id.rfind('\\') + 1);
  return id.starts_with("USB\\") && last.find('&') == std::string::npos ? last : std::string();
}

// The adapters of the ports class, by the port name each was given.
std::map<std::string, Adapter> adaptersByPortName() {
  std::map<std::string, Adapter> adapters;
  // DIGCF_PRESENT leaves out adapters that were installed once but are not plugged in now.
  const HDEVINFO devices = ::SetupDiGetClassDevsW(&GUID_DEVCLASS_PORTS, nullptr, nullptr, DIGCF_PRESENT);
  if (devices == INVALID_HANDLE_VALUE) return adapters;
  SP_DEVINFO_DATA device{};
  // SetupAPI checks this size and refuses the structure if it is not set.
  device.cbSize = sizeof device;
  for (DWORD i = 0; ::SetupDiEnumDeviceInfo(devices, i, &device); ++i) {
    const HKEY key = ::SetupDiOpenDevRegKey(devices, &device, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
    if (key == INVALID_HANDLE_VALUE) continue;
    wchar_t portName[64] = {};
    DWORD size = sizeof portName - sizeof(wchar_t);
    const bool named = ::RegQueryValueExW(key, L"PortName", nullptr, nullptr, reinterpret_cast<BYTE*>(portName),
                                          &size) == ERROR_SUCCESS;
    ::RegCloseKey(key);
    if (!named) continue;
    // Should two devices claim one port name, the later one replaces the earlier.
    adapters[utf8Of(portName)] = {deviceProperty(devices, device, SPDRP_FRIENDLYNAME),
                                  deviceProperty(devices, device, SPDRP_MFG), serialNumberOf(devices, device)};
  }
  ::SetupDiDestroyDeviceInfoList(devices);
  return adapters;
}

}  // namespace

std::vector<PortEntry> registeredPorts() {
  std::vector<PortEntry> entries;
  HKEY map = nullptr;
  if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ, &map) != ERROR_SUCCESS)
    return entries;
  const std::map<std::string, Adapter> adapters = adaptersByPortName();
  for (DWORD i = 0;; ++i) {
    wchar_t device[256] = {};
    wchar_t port[64] = {};
    // The name's length counts characters, the value's size counts bytes. The call overwrites
    // both, so they are set afresh for each value.
    DWORD deviceLength = static_cast<DWORD>(std::size(device));
    DWORD portSize = sizeof port - sizeof(wchar_t);
    DWORD type = 0;
    const LSTATUS status = ::RegEnumValueW(map, i, device, &deviceLength, nullptr, &type,
                                           reinterpret_cast<BYTE*>(port), &portSize);
    if (status == ERROR_NO_MORE_ITEMS) break;
    // A value that does not fit or is not a string is passed over, and the index still moves on.
    if (status != ERROR_SUCCESS || type != REG_SZ) continue;
    const std::string name = utf8Of(port);
    const auto adapter = adapters.find(name);
    const Adapter known = adapter == adapters.end() ? Adapter{} : adapter->second;
    entries.emplace_back(fromUtf8(name), utf8Of(device), known.description, known.manufacturer, known.serialNumber);
  }
  ::RegCloseKey(map);
  // Stable, so ports that compare equal keep the registry's order.
  std::stable_sort(entries.begin(), entries.end(), [](const PortEntry& a, const PortEntry& b) {
    return app::PortNumber(a.name) < app::PortNumber(b.name);
  });
  return entries;
}

}  // namespace rx::win32
