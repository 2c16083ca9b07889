/*
 * Builds and measures the child controls of a window and governs when they show. What must be
 * found from a bare window handle is stored as window properties: the binding's pointer and two
 * separate reasons for being out of sight. Hiding and disabling both go through keepFocus, which
 * hands the focus on. A shortcut registers its own tip, and a key press then searches the
 * registered buttons.
 */
#include "win32/window/surface.h"

#include <commctrl.h>

#include <algorithm>

namespace rx::win32 {
namespace {

const wchar_t* const BindingProperty = L"rx.binding";
const wchar_t* const HiddenProperty = L"rx.hidden";
const wchar_t* const OffPageProperty = L"rx.offPage";

// After change, which may take the focus from control: the next control of its window
// that takes it gets it, else the window itself.
void keepFocus(HWND control, const std::function<void()>& change) {
  // Read before the change, since afterwards the focus may already have left control and nothing
  // would tell that it was there.
  const bool focused = ::GetFocus() == control;
  change();
  if (!focused || (::IsWindowVisible(control) && ::IsWindowEnabled(control))) return;
  const HWND window = ::GetParent(control);
  // The search wraps round the window and can come back to control itself, hence the comparison
  // below.
  const HWND next = ::GetNextDlgTabItem(window, control, FALSE);
  ::SetFocus(next != nullptr && next != control ? next : window);
}

void setFlag(HWND control, const wchar_t* flag, bool set) {
  if (set)
    ::SetPropW(control, flag, reinterpret_cast<HANDLE>(1));
  else
    ::RemovePropW(control, flag);
  // Both flags are looked up again on every change, so clearing one leaves the other in force: a
  // control its binding hid while its page was away stays hidden when the page returns.
  const bool shows = ::GetPropW(control, HiddenProperty) == nullptr && ::GetPropW(control, OffPageProperty) == nullptr;
  keepFocus(control, [control, shows] { ::ShowWindow(control, shows ? SW_SHOWNA : SW_HIDE); });
}

}  // namespace

void setHidden(HWND control, bool hidden) { setFlag(control, HiddenProperty, hidden); }
void setOffPage(HWND control, bool offPage) { setFlag(control, OffPageProperty, offPage); }
void setEnabled(HWND control, bool enabled) {
  keepFocus(control, [control, enabled] { ::EnableWindow(control, enabled); });
}

Binding* Binding::of(HWND control) { return static_cast<Binding*>(::GetPropW(control, BindingProperty)); }

Surface::Surface(HWND window, HFONT font) : window_(window), font_(font) {
  const HDC screen = ::GetDC(nullptr);
  // The font has to be selected into the device context before measuring, and the old one goes
  // back before the context is released.
  dpi_ = ::GetDeviceCaps(screen, LOGPIXELSY);
  const HGDIOBJ old = ::SelectObject(screen, font_);
  TEXTMETRICW metrics{};
  ::GetTextMetricsW(screen, &metrics);
  textHeight_ = metrics.tmHeight;
  ::SelectObject(screen, old);
  ::ReleaseDC(nullptr, screen);
}

HWND Surface::create(const wchar_t* windowClass, const std::wstring& text, DWORD style, DWORD exStyle) {
  // Made with no position or size; it shows at once only if style holds WS_VISIBLE.
  const HWND control = ::CreateWindowExW(exStyle, windowClass, text.c_str(), WS_CHILD | style, 0, 0, 0, 0, window_,
                                         nullptr, ::GetModuleHandleW(nullptr), nullptr);
  ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  if (page_ != nullptr) page_->push_back(control);
  return control;
}

void Surface::bind(HWND control, std::unique_ptr<Binding> binding) {
  ::SetPropW(control, BindingProperty, binding.get());
  // The property holds a bare pointer. Moving the owner into the vector does not move the binding
  // itself, so the pointer stays valid when the vector grows.
  bindings_.push_back(std::move(binding));
}

void Surface::setShortcut(HWND button, wchar_t key) {
  shortcuts_.emplace_back(key, button);
  setTip(button, std::wstring(L"Ctrl+") + key);
}

bool Surface::pressShortcut(wchar_t key) const {
  // IsWindowVisible would refuse a button on a page that is not shown, so the property is asked
  // instead. Where two buttons share a key, the first registered that can be pressed takes it.
  for (const auto& [shortcut, button] : shortcuts_)
    if (shortcut == key && ::GetPropW(button, HiddenProperty) == nullptr && ::IsWindowEnabled(button)) {
      ::SendMessageW(button, BM_CLICK, 0, 0);
      return true;
    }
  return false;
}

void Surface::setTip(HWND control, const std::wstring& tip) {
  // The one tip window is made on the first tip that has text; removing a tip before then needs
  // nothing.
  if (tips_ == nullptr) {
    if (tip.empty()) return;
    tips_ = ::CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ::SendMessageW(tips_, TTM_SETMAXTIPWIDTH, 0, scaled(400));
  }
  TOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = window_;
  // Window and id together identify the tool, so the deletion below finds an earlier tip of this
  // control and a new text replaces it.
  tool.uId = reinterpret_cast<UINT_PTR>(control);
  std::wstring text = tip;
  tool.lpszText = text.data();
  ::SendMessageW(tips_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  if (!tip.empty()) ::SendMessageW(tips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

int Surface::textWidth(const std::wstring& text) const {
  const HDC screen = ::GetDC(nullptr);
  const HGDIOBJ old = ::SelectObject(screen, font_);
  SIZE size{};
  ::GetTextExtentPoint32W(screen, text.c_str(), static_cast<int>(text.size()), &size);
  ::SelectObject(screen, old);
  ::ReleaseDC(nullptr, screen);
  return size.cx;
}

Size Surface::buttonSize(const std::wstring& caption) const {
  // At 96 dots an inch a caption 40 pixels wide gives 60, so the minimum of 75 applies; one of 70
  // gives 90.
  return {std::max(textWidth(caption) + scaled(20), scaled(75)), textHeight_ + scaled(10)};
}

Size Surface::fieldSize(const std::wstring& widest) const {
  return {textWidth(widest) + scaled(12), textHeight_ + scaled(8)};
}

}  // namespace rx::win32
