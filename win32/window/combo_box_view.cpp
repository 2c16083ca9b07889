// A drop-down list bound to a ComboBox, as qt/combo_box_view.cpp binds one: typed keys go
// through the control's key event first (a swallowed key does nothing, not even a search
// of the list); the operator's pick is a choice, and what the program writes is shown
// without one. The list is filled afresh by the event raised as it opens.
#include <commctrl.h>

#include "win32/window/controls_view.h"
#include "win32/window/language.h"

namespace rx::win32 {
namespace {

class ComboBoxView : public Subclassed {
 public:
  ComboBoxView(ComboBox& box, HWND window, Surface& surface) : Subclassed(box, window, surface), box_(box) {
    refresh();
  }

  void command(int code) override {
    const bool dropped = ::SendMessageW(window(), CB_GETDROPPEDSTATE, 0, 0) != 0;
    if (code == CBN_DROPDOWN) {
      box_.dropDown();
    } else if ((code == CBN_SELENDOK && dropped) || (code == CBN_SELCHANGE && !dropped)) {
      // A pick from the open list, or a step through the closed one with the arrow keys.
      const LRESULT index = ::SendMessageW(window(), CB_GETCURSEL, 0, 0);
      if (index >= 0) box_.choose(static_cast<std::size_t>(index));
    }
  }

 private:
  LRESULT message(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Only character keys reach the key event; Enter and Esc pick or close the list.
    if (message == WM_CHAR && wParam >= 32 && box_.typeKey(static_cast<int>(wParam)) == 0) return 0;
    return passOn(message, wParam, lParam);
  }

  void show() override {
    std::vector<std::wstring> items;
    for (const Text& item : box_.items()) items.push_back(shown(item));
    if (items != shownItems_) {
      ::SendMessageW(window(), CB_RESETCONTENT, 0, 0);
      for (const std::wstring& item : items)
        ::SendMessageW(window(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
      shownItems_ = items;
    }
    const std::optional<std::size_t> selected = box_.selectedIndex();
    const WPARAM index = selected ? static_cast<WPARAM>(*selected) : static_cast<WPARAM>(-1);
    if (static_cast<WPARAM>(::SendMessageW(window(), CB_GETCURSEL, 0, 0)) != index)
      ::SendMessageW(window(), CB_SETCURSEL, index, 0);
    // A text that is not in the list still shows, greyed, where the choice would.
    const std::wstring cue = selected ? std::wstring() : shown(box_.text());
    ::SendMessageW(window(), CB_SETCUEBANNER, 0, reinterpret_cast<LPARAM>(cue.c_str()));
  }
  Colour colour() const override { return box_.colour(); }
  int background() const override { return COLOR_WINDOW; }

  ComboBox& box_;
  std::vector<std::wstring> shownItems_;
};

}  // namespace

HWND makeComboBox(ComboBox& box, Surface& surface) {
  const HWND window = surface.create(WC_COMBOBOXW, {}, WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST);
  surface.bind(window, std::make_unique<ComboBoxView>(box, window, surface));
  return window;
}

}  // namespace rx::win32
