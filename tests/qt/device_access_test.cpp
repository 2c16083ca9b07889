// Who may open a device, for owners and modes the machine running the test need not have.
#include <gtest/gtest.h>

#include "qt/device_access.h"

namespace rx::qt {
namespace {

// Checks which group deviceAccess names as the way to open a device, and which user it reports.
// The table replaces the system's lookups with lambdas, so owners and modes need not exist on the
// machine; the second test uses the system's own. A group is named only if it may both read and
// write and is not root's.
TEST(DeviceAccess, TheGroupThatMayReadAndWriteOrOnlyRoot) {
  const struct {
    const char* name;
    // Group id and mode, in octal: 020660 is a character device with 0660. With 0640 the group
    // digit is 4, read only, so no group is named. Unset means the device cannot be looked up.
    std::optional<DeviceOwner> owner;
    std::string group;
  } cases[] = {
      {"root:dialout 0660", DeviceOwner{20, 020660}, "dialout"},
      {"root:uucp 0660", DeviceOwner{14, 020660}, "uucp"},
      {"root:root 0600", DeviceOwner{0, 020600}, ""},
      {"root:dialout 0600", DeviceOwner{20, 020600}, ""},
      {"root:dialout 0640", DeviceOwner{20, 020640}, ""},
      {"gone", std::nullopt, ""},
  };
  for (const auto& c : cases) {
    const AccessLookups lookups{
        [&c](const std::string& device) {
          EXPECT_EQ(device, "/dev/ttyUSB0");
          return c.owner;
        },
        [](unsigned group) { return group == 20 ? "dialout" : group == 14 ? "uucp" : "root"; },
        [] { return std::string("alice"); }};
    const DeviceAccess access = deviceAccess("/dev/ttyUSB0", lookups);
    EXPECT_EQ(access.group, c.group) << c.name;
    // The user is reported in every row, even where no group helps or the device is gone.
    EXPECT_EQ(access.user, "alice") << c.name;
  }
}

TEST(DeviceAccess, TheSystemNamesTheUserAndAGroupOfARealDevice) {
  const DeviceAccess access = deviceAccess("/dev/null");
  EXPECT_FALSE(access.user.empty());
  EXPECT_EQ(access.group, "") << "root's own group never counts";
}

}  // namespace
}  // namespace rx::qt
