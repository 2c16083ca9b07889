#include "app/open_failure.h"

namespace rx::app {

Text permissionMessage(const std::string& device, const DeviceAccess& access) {
  const Text path = fromUtf8(device);
  const Text user = fromUtf8(access.user);
  if (access.group.empty()) {
    // No group may open it: it needs one before membership can help.
    return u"没有权限打开串口 " + path + u"，只有 root 可以打开它；请让它属于 dialout 组并将当前用户 " +
           user + u" 加入该组（sudo chgrp dialout " + path + u" && sudo chmod g+rw " + path +
           u" && sudo usermod -aG dialout " + user + u"），重新登录后再试";
  }
  const Text group = fromUtf8(access.group);
  return u"没有权限打开串口 " + path + u"，请将当前用户 " + user + u" 加入 " + group +
         u" 组（sudo usermod -aG " + group + u" " + user + u"），重新登录后再试";
}

Text openFailureMessage(const std::string& device, const Text& reason) {
  Text message = u"无法打开串口 " + fromUtf8(device);
  if (!reason.empty()) message += u"：" + reason;
  return message;
}

}  // namespace rx::app
