#pragma once
// A top-level window that shows a core window, as qt/window_view.h does: its caption,
// shown or hidden (above its owner's window when it has one), and its close button, which
// asks the window first. It routes its controls' notifications and colour requests to
// their bindings, and takes the size its content needs; one the operator may size lays
// its content out again in the room it gets.

#include <windows.h>

#include "win32/window/layout.h"
#include "win32/window/surface.h"

namespace rx {
class Window;
}

namespace rx::win32 {

class WindowView {
 public:
  enum class Placement { CentreOnScreen, CentreOnOwner };

  // closable false: the operator cannot close it at all.
  WindowView(Window& window, HFONT font, DWORD style, Placement placement, bool closable = true);
  virtual ~WindowView();
  WindowView(const WindowView&) = delete;
  WindowView& operator=(const WindowView&) = delete;

  HWND handle() const { return handle_; }
  Surface& surface() { return surface_; }
  // The view that shows a core window, or null.
  static WindowView* of(const Window* window);
  // Whether a top-level window is one of the views, for the keyboard's dialog navigation.
  static bool isView(HWND window);
  // Takes a key press meant for a control of the view whose window is root when it is
  // one of the view's shortcuts: Ctrl and a letter, or Ctrl+Tab, Ctrl+Shift+Tab,
  // Ctrl+PgDn and Ctrl+PgUp, which turn the pages of a view that has some.
  static bool takeShortcut(HWND root, const MSG& message);

 protected:
  // The view calls these once its controls are built: the content is laid out margin
  // inside the window, which takes its size; then the window's state is shown and followed.
  void setContent(NodePtr content, int margin);
  void followWindow();
  // Messages the view handles beyond the common ones; false leaves them to the default.
  virtual bool handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  // Shows the page step pages on (-1 the one before), round; false when the view has no
  // pages to turn.
  virtual bool turnPage(int step);

 private:
  static LRESULT CALLBACK proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT common(UINT message, WPARAM wParam, LPARAM lParam);
  void showState();
  void place(const WindowView* owner);

  Window& window_;
  HWND handle_;
  Surface surface_;
  Placement placement_;
  bool closable_;
  bool placedOnce_ = false;
  NodePtr content_;
  int margin_ = 0;
  ScopedConnection following_;
};

}  // namespace rx::win32
