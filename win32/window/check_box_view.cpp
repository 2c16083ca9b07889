// A check box bound to a CheckBox, as qt/check_box_view.cpp binds one: a mouse button
// going down is an event of its own, before the value changes on release; the space bar
// changes the value without it.
#include <commctrl.h>

#include "win32/window/controls_view.h"
#include "win32/window/language.h"

namespace rx::win32 {
namespace {

class CheckBoxView : public Subclassed {
 public:
  CheckBoxView(CheckBox& box, HWND window, Surface& surface) : Subclassed(box, window, surface), box_(box) {
    refresh();
  }

  void command(int code) override {
    if (code == BN_CLICKED) box_.setValue(::SendMessageW(window(), BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0);
  }

 private:
  LRESULT message(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN) box_.pressMouse();
    return passOn(message, wParam, lParam);
  }

  void show() override {
    ::SendMessageW(window(), BM_SETCHECK, box_.value() != 0 ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  Colour colour() const override { return box_.colour(); }

  CheckBox& box_;
};

}  // namespace

HWND makeCheckBox(CheckBox& box, Surface& surface) {
  // Named by its caption, as a screen reader reads a check box.
  const HWND window = surface.create(WC_BUTTONW, shown(box.caption()), WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX);
  surface.bind(window, std::make_unique<CheckBoxView>(box, window, surface));
  return window;
}

}  // namespace rx::win32
