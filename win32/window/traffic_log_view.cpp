/*
 * Chains recorder, log and window view, each fed by the one before, then puts the button that
 * opens the view into the main window. The members' order of declaration matters, as they are
 * initialised in it.
 */
#include "win32/window/traffic_log_view.h"

#include <chrono>

#include "link/link.h"
#include "traffic/traffic_texts.h"
#include "win32/window/controls_view.h"
#include "win32/window/language.h"
#include "win32/window/main_window_view.h"

namespace rx::win32 {

TrafficLogView::TrafficLogView(link::Link& link, MainWindowView& main, HFONT font, ToolSettings& settings)
    : recorder_(link.observers, [] { return std::chrono::system_clock::now(); }),
      log_(recorder_),
      view_(window_, log_, font, settings) {
  Surface& s = main.surface();
  const std::wstring caption = shown(traffic::TrafficLogTitle);
  const HWND open = makeCommand(caption, s, [this] { view_.open(); });
  s.setShortcut(open, L'L');
  main.addCommand(open, s.buttonSize(caption));
}

}  // namespace rx::win32
