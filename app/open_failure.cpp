/*
 * Words the message for a failed open, choosing the text by what is known: a group that owns the
 * device, or a reason from the system.
 */
#include "app/open_failure.h"
#include "platform/texts.h"

namespace rx::app {

Text permissionMessage(const std::string& device, const DeviceAccess& access) {
  const Text path = fromUtf8(device);
  const Text user = fromUtf8(access.user);
  if (access.group.empty()) {
    // No group may open it: it needs one before membership can help.
    return fillIn(RX_TR("rx", "没有权限打开串口 %1，只有 root 可以打开它；请让它属于 dialout 组并将当前用户 %2 加入该组"
                              "（sudo chgrp dialout %1 && sudo chmod g+rw %1 && sudo usermod -aG dialout %2），"
                              "重新登录后再试"),
                  {path, user});
  }
  const Text group = fromUtf8(access.group);
  // The markers follow the list's order and may repeat: for user op and group dialout the command
  // reads sudo usermod -aG dialout op.
  return fillIn(RX_TR("rx", "没有权限打开串口 %1，请将当前用户 %2 加入 %3 组（sudo usermod -aG %3 %2），重新登录后再试"),
                {path, user, group});
}

Text openFailureMessage(const std::string& device, const Text& reason) {
  // Without a reason the longer text would end in a bare colon.
  if (reason.empty()) return fillIn(RX_TR("rx", "无法打开串口 %1"), {fromUtf8(device)});
  return fillIn(RX_TR("rx", "无法打开串口 %1：%2"), {fromUtf8(device), reason});
}

}  // namespace rx::app
