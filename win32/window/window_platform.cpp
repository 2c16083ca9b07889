#include "win32/window/window_platform.h"

#include <shellapi.h>

#include "win32/port_registry.h"
#include "win32/window/language.h"
#include "win32/window/window_view.h"

namespace rx::win32 {

std::vector<PortEntry> RegistryPorts::enumerate() { return registeredPorts(); }

int WindowMessageBox::show(const Text& prompt, int flags, const Text& title) {
  const HWND active = ::GetActiveWindow();
  const HWND owner = active != nullptr && WindowView::isView(active) ? active : nullptr;
  // Over the active window, as the Qt binding's box is; with none, over all of ours.
  return ::MessageBoxW(owner, shown(prompt).c_str(), shown(title).c_str(),
                       static_cast<UINT>(flags) | (owner == nullptr ? MB_TASKMODAL : MB_APPLMODAL));
}

void WindowShell::openUrl(const std::string& url) {
  const std::wstring address(url.begin(), url.end());  // an address is ASCII
  ::ShellExecuteW(nullptr, L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void WindowProgram::end() {
  port_.closePort();
  MessageLoop::quit(0);
}

}  // namespace rx::win32
