/*
 * Ties a core window to a top-level system window, whose user data holds the view so that the
 * window procedure can find it. A message goes first to the view's own handle and, when that
 * declines, to common, which passes control notices to their bindings and leaves the rest to the
 * default procedure. A map from core window to view finds the owner's view, above which a window
 * is shown. A derived view builds its controls, then calls setContent to size the window, then
 * followWindow, which shows the state at once and again on each change.
 */
#include "win32/window/window_view.h"

#include <commctrl.h>

#include <map>
#include <string>
#include <vector>

#include "platform/window.h"
#include "win32/window/language.h"

namespace rx::win32 {
namespace {

const wchar_t* const ClassName = L"rx58l0103.window";

// Views enter here in their constructor and leave in their destructor; the map does not own them.
std::map<const Window*, WindowView*>& views() {
  static std::map<const Window*, WindowView*> shown;
  return shown;
}

HWND createWindow(DWORD style) {
  static const ATOM registered = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = ::DefWindowProcW;  // each window takes its view's at once
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.hIcon = ::LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(1));
    if (windowClass.hIcon == nullptr) windowClass.hIcon = ::LoadIconW(nullptr, IDI_APPLICATION);
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = ClassName;
    return ::RegisterClassExW(&windowClass);
  }();
  (void)registered;
  return ::CreateWindowExW(WS_EX_CONTROLPARENT, ClassName, L"", style | WS_CLIPCHILDREN, CW_USEDEFAULT,
                           CW_USEDEFAULT, 100, 100, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
}

// Group boxes go under every other control: the controls inside a box then stay above the
// fill of its inside (see makeFrame).
void putGroupBoxesUnder(HWND window) {
  // Gathered first and moved afterwards: a box sent to the bottom has no next sibling, so moving
  // during the walk would end it early.
  std::vector<HWND> boxes;
  for (HWND child = ::GetWindow(window, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT)) {
    wchar_t name[16] = {};
    ::GetClassNameW(child, name, 16);
    // The type is a number in the low bits, not a flag: an automatic checkbox is 3 and a group box
    // 7, so testing single bits would mix them.
    if (std::wstring(name) == WC_BUTTONW && (::GetWindowLongPtrW(child, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX)
      boxes.push_back(child);
  }
  for (const HWND box : boxes)
    ::SetWindowPos(box, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
}

}  // namespace

WindowView::WindowView(Window& window, HFONT font, DWORD style, Placement placement, bool closable)
    : window_(window),
      handle_(createWindow(style)),
      surface_(handle_, font),
      placement_(placement),
      closable_(closable) {
  ::SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  ::SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowView::proc));
  // WM_CLOSE can still come by another way, so common tests closable_ as well.
  if (!closable) ::EnableMenuItem(::GetSystemMenu(handle_, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
  views()[&window_] = this;
}

WindowView::~WindowView() {
  // DestroyWindow still sends messages. With the user data cleared, proc finds no view and leaves
  // them to the default, so none reaches an object half torn down.
  views().erase(&window_);
  ::SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
  ::DestroyWindow(handle_);
}

WindowView* WindowView::of(const Window* window) {
  const auto found = views().find(window);
  return found == views().end() ? nullptr : found->second;
}

bool WindowView::isView(HWND window) {
  wchar_t name[64] = {};
  ::GetClassNameW(window, name, 64);
  return std::wstring(name) == ClassName;
}

void WindowView::setContent(NodePtr content, int margin) {
  // Content and margin are kept before the resize below, since WM_SIZE arrives during it and lays
  // out a sizable window from them.
  content_ = std::move(content);
  margin_ = margin;
  const Size size = content_->preferred();
  // A content of 300 by 200 with a margin of 10 needs a client area of 320 by 220; the caption and
  // borders come on top.
  RECT frame{0, 0, size.width + 2 * margin, size.height + 2 * margin};
  ::AdjustWindowRectEx(&frame, static_cast<DWORD>(::GetWindowLongPtrW(handle_, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(::GetWindowLongPtrW(handle_, GWL_EXSTYLE)));
  ::SetWindowPos(handle_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  content_->place(RECT{margin, margin, margin + size.width, margin + size.height});
  putGroupBoxesUnder(handle_);
}

void WindowView::followWindow() {
  following_ = window_.viewChanged.connect([this] { showState(); });
  showState();
}

void WindowView::showState() {
  ::SetWindowTextW(handle_, shown(window_.caption()).c_str());
  if (!window_.visible()) {
    ::ShowWindow(handle_, SW_HIDE);
    return;
  }
  // A later change, such as a new caption, then moves neither the window nor the focus.
  if (::IsWindowVisible(handle_)) return;
  const WindowView* owner = of(window_.owner());
  ::SetWindowLongPtrW(handle_, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner ? owner->handle_ : nullptr));
  place(owner);
  ::ShowWindow(handle_, SW_SHOW);
  ::SetForegroundWindow(handle_);
  if (::GetFocus() == nullptr || ::GetAncestor(::GetFocus(), GA_ROOT) != handle_)
    if (const HWND first = ::GetNextDlgTabItem(handle_, nullptr, FALSE)) ::SetFocus(first);
}

void WindowView::place(const WindowView* owner) {
  // Over a visible owner it is centred each time it is shown, otherwise only the first time.
  const bool onOwner = placement_ == Placement::CentreOnOwner && owner != nullptr && ::IsWindowVisible(owner->handle_);
  if (!onOwner && placedOnce_) return;  // the operator may have moved it since
  RECT area{};
  if (onOwner)
    ::GetWindowRect(owner->handle_, &area);
  else
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  RECT own{};
  ::GetWindowRect(handle_, &own);
  const int width = own.right - own.left, height = own.bottom - own.top;
  ::SetWindowPos(handle_, nullptr, area.left + (area.right - area.left - width) / 2,
                 area.top + (area.bottom - area.top - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  placedOnce_ = true;
}

bool WindowView::handle(UINT, WPARAM, LPARAM, LRESULT&) { return false; }

bool WindowView::turnPage(int) { return false; }

bool WindowView::takeShortcut(HWND root, const MSG& message) {
  if (message.message != WM_KEYDOWN || !isView(root)) return false;
  // Alt is ruled out below because AltGr arrives as Ctrl with Alt, and it types characters on some
  // keyboards.
  const bool control = ::GetKeyState(VK_CONTROL) < 0, alt = ::GetKeyState(VK_MENU) < 0;
  auto* view = reinterpret_cast<WindowView*>(::GetWindowLongPtrW(root, GWLP_USERDATA));
  if (!control || alt || view == nullptr) return false;
  switch (message.wParam) {
    case VK_TAB:
      return view->turnPage(::GetKeyState(VK_SHIFT) < 0 ? -1 : 1);
    case VK_NEXT:
      return view->turnPage(1);
    case VK_PRIOR:
      return view->turnPage(-1);
    default:
      return message.wParam >= 'A' && message.wParam <= 'Z' &&
             view->surface_.pressShortcut(static_cast<wchar_t>(message.wParam));
  }
}

LRESULT CALLBACK WindowView::proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* view = reinterpret_cast<WindowView*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  if (view == nullptr) return ::DefWindowProcW(window, message, wParam, lParam);
  LRESULT result = 0;
  if (view->handle(message, wParam, lParam, result)) return result;
  return view->common(message, wParam, lParam);
}

LRESULT WindowView::common(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      // A control sends its handle in lParam and its code in the high word; with no handle,
      // IDCANCEL is what dialog navigation sends for Esc.
      if (lParam != 0) {
        if (Binding* binding = Binding::of(reinterpret_cast<HWND>(lParam))) binding->command(HIWORD(wParam));
      } else if (LOWORD(wParam) == IDCANCEL && surface_.cancel) {
        surface_.cancel();  // Esc
      }
      return 0;
    case WM_NOTIFY: {
      const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
      if (Binding* binding = Binding::of(header.hwndFrom)) binding->notify(header);
      return 0;
    }
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      if (Binding* binding = Binding::of(reinterpret_cast<HWND>(lParam)))
        if (const HBRUSH brush = binding->paint(reinterpret_cast<HDC>(wParam)))
          return reinterpret_cast<LRESULT>(brush);
      break;
    case WM_SETCURSOR:
      if (Binding* binding = Binding::of(reinterpret_cast<HWND>(wParam)))
        if (const HCURSOR pointer = binding->cursor()) {
          ::SetCursor(pointer);
          // TRUE ends the matter, so the control does not put its own pointer back.
          return TRUE;
        }
      break;
    case WM_SIZE:
      // A minimised window has no room to lay out in, and a window without a sizing border keeps
      // the layout setContent gave it.
      if (content_ != nullptr && wParam != SIZE_MINIMIZED &&
          (::GetWindowLongPtrW(handle_, GWL_STYLE) & WS_THICKFRAME) != 0) {
        RECT inside{};
        ::GetClientRect(handle_, &inside);
        ::InflateRect(&inside, -margin_, -margin_);
        content_->place(inside);
        ::InvalidateRect(handle_, nullptr, TRUE);
      }
      break;
    case WM_CLOSE:
      // Closing only hides: returning 0 without the default procedure keeps the window from being
      // destroyed, so it can be shown again.
      if (closable_ && window_.requestClose()) ::ShowWindow(handle_, SW_HIDE);
      return 0;
    default:
      break;
  }
  return ::DefWindowProcW(handle_, message, wParam, lParam);
}

}  // namespace rx::win32
