/*
 * Works out which group's members may open a device, reading its owner, mode and names through
 * replaceable functions whose defaults ask the system.
 */
#include "qt/device_access.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rx::qt {

AccessLookups systemAccessLookups() {
  return {
      [](const std::string& device) -> std::optional<DeviceOwner> {
        struct stat status {};
        if (::stat(device.c_str(), &status) != 0) return std::nullopt;
        return DeviceOwner{status.st_gid, status.st_mode};
      },
      [](unsigned group) -> std::string {
        const ::group* entry = ::getgrgid(group);
        return entry != nullptr ? entry->gr_name : std::string();
      },
      []() -> std::string {
        const ::passwd* entry = ::getpwuid(::getuid());
        // A user without a passwd entry is named by the id in digits.
        return entry != nullptr ? entry->pw_name : std::to_string(::getuid());
      },
  };
}

DeviceAccess deviceAccess(const std::string& device, const AccessLookups& lookups) {
  DeviceAccess access{{}, lookups.userName()};
  const std::optional<DeviceOwner> owner = lookups.owner(device);
  const unsigned readWrite = S_IRGRP | S_IWGRP;
  // Both bits are needed: 0660 passes, while 0640 lacks group write and leaves the group empty, as
  // a failed look-up does.
  if (owner && owner->group != 0 && (owner->mode & readWrite) == readWrite)
    access.group = lookups.groupName(owner->group);
  return access;
}

}  // namespace rx::qt
