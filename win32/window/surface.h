#pragma once
// What building a window's controls takes: the window they are children of, its font and
// the sizes of controls in it, the frames and tabs around the controls built now (whose
// disabling disables them, as a Qt container does its children), the page they go on,
// and the bindings that tie them to the core, kept for the window's life.

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "win32/window/layout.h"

namespace rx::win32 {

// Ties a control's window to a core control: the notifications and colour requests its
// parent receives for it come here.
class Binding {
 public:
  virtual ~Binding() = default;
  virtual void command(int) {}              // WM_COMMAND's notification code
  virtual void notify(const NMHDR&) {}      // WM_NOTIFY
  // WM_CTLCOLOR*: the brush to fill with, colours set into dc; null for the standard ones.
  virtual HBRUSH paint(HDC) { return nullptr; }
  // The mouse pointer over the control; null for the window class's own.
  virtual HCURSOR cursor() const { return nullptr; }
  // The binding of a control's window, or null.
  static Binding* of(HWND control);
};

// A control shows while its binding does not hide it and the page it is on shows.
void setHidden(HWND control, bool hidden);
void setOffPage(HWND control, bool offPage);
// Enables or disables a control. Windows leaves no window with the focus when the
// focused control is disabled or hidden, and the keys then reach neither a control nor a
// shortcut: the focus moves on to the next control, as in a dialog.
void setEnabled(HWND control, bool enabled);

class Surface {
 public:
  Surface(HWND window, HFONT font);
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  HWND window() const { return window_; }
  HFONT font() const { return font_; }

  // A child window in the window's font, at the end of the keyboard order.
  HWND create(const wchar_t* windowClass, const std::wstring& text, DWORD style, DWORD exStyle = 0);
  void bind(HWND control, std::unique_ptr<Binding> binding);
  // Shown as the control's tool tip; empty removes it.
  void setTip(HWND control, const std::wstring& tip);
  // Ctrl+key (an upper-case letter) presses the button while it is enabled and not hidden,
  // on whichever page it is and whichever control of the window has the focus; the
  // button's tip says so.
  void setShortcut(HWND button, wchar_t key);
  // Presses the button of Ctrl+key; false when none is there to press.
  bool pressShortcut(wchar_t key) const;

  // Frames and tabs enclosing the controls built until the matching leave().
  void enter(Container& container) { containers_.push_back(&container); }
  void leave() { containers_.pop_back(); }
  const std::vector<Container*>& containers() const { return containers_; }
  // The controls built from now on go on page (shown with it only); null: on no page.
  void setPage(std::vector<HWND>* page) { page_ = page; }

  // Sizes at the screen's resolution, given at 96 dots an inch.
  int scaled(int pixels) const { return ::MulDiv(pixels, dpi_, 96); }
  int textWidth(const std::wstring& text) const;
  int textHeight() const { return textHeight_; }
  Size buttonSize(const std::wstring& caption) const;
  Size fieldSize(const std::wstring& widest) const;  // an edit or list box
  int listHeight() const { return scaled(200); }

  // Runs before the window's own press of a cancel button on Esc.
  std::function<void()> cancel;

 private:
  HWND window_;
  HFONT font_;
  HWND tips_ = nullptr;
  int dpi_ = 96;
  int textHeight_ = 0;
  std::vector<Container*> containers_;
  std::vector<HWND>* page_ = nullptr;
  std::vector<std::unique_ptr<Binding>> bindings_;
  std::vector<std::pair<wchar_t, HWND>> shortcuts_;
};

}  // namespace rx::win32
