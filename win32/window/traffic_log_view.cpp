#include "win32/window/traffic_log_view.h"

#include <chrono>

#include "link/link.h"
#include "traffic/traffic_texts.h"
#include "win32/window/controls_view.h"
#include "win32/window/language.h"
#include "win32/window/main_window_view.h"

namespace rx::win32 {

TrafficLogView::TrafficLogView(link::Link& link, MainWindowView& main, HFONT font)
    : recorder_(link.observers, [] { return std::chrono::system_clock::now(); }),
      log_(recorder_),
      view_(window_, log_, font),
      main_(main.handle()) {
  Surface& s = main.surface();
  const std::wstring caption = shown(traffic::TrafficLogTitle);
  const HWND open = makeCommand(caption, s, [this] { view_.open(); });
  s.setTip(open, L"Ctrl+L");
  main.addCommand(open, s.buttonSize(caption));
}

bool TrafficLogView::takeShortcut(const MSG& message) {
  if (message.message != WM_KEYDOWN || message.wParam != 'L' || ::GetKeyState(VK_CONTROL) >= 0) return false;
  if (message.hwnd == nullptr || ::GetAncestor(message.hwnd, GA_ROOT) != main_) return false;
  view_.open();
  return true;
}

}  // namespace rx::win32
