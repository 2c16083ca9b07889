// An edit bound to a TextBox, as qt/text_box_view.cpp binds a line edit. Every typed
// character goes through the control's key event before it reaches the text (a key the
// event leaves alone is the edit's to handle: editing keys, Ctrl+V and the rest), and
// every change of the text, however made, goes to the control, whose change handlers
// may rewrite it at once.
#include <commctrl.h>

#include "win32/window/controls_view.h"
#include "win32/window/language.h"

namespace rx::win32 {
namespace {

class TextBoxView : public Subclassed {
 public:
  TextBoxView(TextBox& box, HWND window, Surface& surface) : Subclassed(box, window, surface), box_(box) { refresh(); }

  void command(int code) override {
    if (code == EN_CHANGE && !showing_) pushText();
  }

 private:
  LRESULT message(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_CHAR && !box_.readOnly()) {
      const int original = static_cast<int>(wParam);
      int code = original;
      box_.keyPress(code);
      if (code == original) return passOn(message, wParam, lParam);
      // What a key code the event changed does to the text at the caret.
      if (code == KeyBackspace || (code >= 32 && code != 127 && code <= 0xFFFF))
        return passOn(message, static_cast<WPARAM>(code), lParam);
      return 0;
    }
    // Enter is the field's key event, not the window's default command.
    if (message == WM_GETDLGCODE && lParam != 0 && reinterpret_cast<const MSG*>(lParam)->wParam == VK_RETURN)
      return passOn(message, wParam, lParam) | DLGC_WANTALLKEYS;
    return passOn(message, wParam, lParam);
  }

  void pushText() {
    pushing_ = true;
    box_.setText(fromWide(windowText()));
    pushing_ = false;
    showText();  // a change handler may have rewritten it
  }

  void show() override {
    ::SendMessageW(window(), EM_SETREADONLY, box_.readOnly(), 0);
    const LONG_PTR style = ::GetWindowLongPtrW(window(), GWL_STYLE);
    const LONG_PTR aligned = (style & ~static_cast<LONG_PTR>(ES_CENTER)) | (box_.centred() ? ES_CENTER : ES_LEFT);
    if (aligned != style) ::SetWindowLongPtrW(window(), GWL_STYLE, aligned);
    if (!pushing_) showText();
  }

  void showText() {
    const std::wstring text = wide(box_.text());
    if (windowText() == text) return;
    showing_ = true;
    ::SetWindowTextW(window(), text.c_str());
    showing_ = false;
    // Typing goes on at the end, as after a rewrite in the Qt binding.
    ::SendMessageW(window(), EM_SETSEL, text.size(), text.size());
  }

  std::wstring windowText() const {
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window())) + 1, L'\0');
    text.resize(static_cast<std::size_t>(::GetWindowTextW(window(), text.data(), static_cast<int>(text.size()))));
    return text;
  }

  Colour colour() const override { return box_.colour(); }
  int background() const override { return box_.readOnly() ? COLOR_BTNFACE : COLOR_WINDOW; }

  TextBox& box_;
  bool pushing_ = false;
  bool showing_ = false;
};

}  // namespace

HWND makeTextBox(TextBox& box, Surface& surface) {
  // Wine aligns a single-line edit as made only: the alignment of the start goes in now.
  const HWND window = surface.create(WC_EDITW, {},
                                     WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL | (box.centred() ? ES_CENTER : ES_LEFT),
                                     WS_EX_CLIENTEDGE);
  surface.bind(window, std::make_unique<TextBoxView>(box, window, surface));
  return window;
}

}  // namespace rx::win32
