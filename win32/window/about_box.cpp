/*
 * Adds the "?" command to the main window and runs the box it opens. A click builds the box
 * hidden, measures and places its controls, then loops on messages until aboutProc destroys the
 * window. The button's choice travels back through an AboutState on the stack, which the window
 * reaches by its user data. Only the language button makes the result true, and then the other
 * language is saved for the next start.
 */
#include "win32/window/accessible_name.h"
#include "win32/window/about_box.h"

#include <commctrl.h>

#include <string>
#include <vector>

#include "app/maker_pages.h"
#include "platform/texts.h"
#include "win32/window/controls_view.h"
#include "win32/window/language.h"
#include "win32/window/main_window_view.h"
#include "win32/window/tool_settings.h"

namespace rx::win32 {
namespace {

// Kept apart from IDOK and IDCANCEL, which reach the same WM_COMMAND branch.
constexpr int LanguageButton = 101;

const wchar_t* const ClassName = L"rx58l0103.about";

struct AboutState {
  bool switchLanguage = false;
};

LRESULT CALLBACK aboutProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Enter and Esc arrive here too: IsDialogMessageW turns them into the command of the default
  // button and IDCANCEL. Whichever of the three it is, the box closes.
  if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL || LOWORD(wParam) == LanguageButton)) {
    auto* state = reinterpret_cast<AboutState*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (state != nullptr) state->switchLanguage = LOWORD(wParam) == LanguageButton;
    ::DestroyWindow(window);
    return 0;
  }
  // Closing by the title bar leaves switchLanguage false, so it counts as OK.
  if (message == WM_CLOSE) {
    ::DestroyWindow(window);
    return 0;
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

// Created with no size, since the layout places it later. For a child window the menu argument
// carries the control's id, which WM_COMMAND and GetDlgItem use.
HWND child(HWND box, const wchar_t* windowClass, const std::wstring& text, DWORD style, int id, HFONT font) {
  const HWND window = ::CreateWindowExW(0, windowClass, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, box,
                                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                        ::GetModuleHandleW(nullptr), nullptr);
  ::SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return window;
}

// Modal over owner, as a message box is: the owner is disabled while the box's own loop
// runs, which dispatches the program's other messages (the line, the timers) as well.
bool runAboutBox(HWND owner, HFONT font) {
  // A static, so the class is registered at the first opening only; registering the same name
  // again would fail.
  static const ATOM registered = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = aboutProc;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    // A class brush may be a system colour's index plus one, which keeps index 0 apart from no
    // brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = ClassName;
    return ::RegisterClassExW(&windowClass);
  }();
  (void)registered;
  const app::Maker& maker = app::builtMaker();
  const Text makerLine = fromUtf8(maker.host.empty() ? maker.name : maker.name + " " + maker.host);
  const std::vector<std::wstring> lines{
      shown(RX_TR("rx", "RX58L0103 短信报警模块设置软件")),
      shown(fillIn(RX_TR("rx", "版本 %1"), {asciiText(RX_VERSION)})),
      shown(fillIn(RX_TR("rx", "厂家：%1"), {makerLine})),
      shown(RX_TR("rx", "MIT 许可证 (MIT License). Copyright © 2026 RX58L0103 tool developers."))};
  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  // The size of 100 by 100 is provisional: without WS_VISIBLE the box stays unseen until its
  // contents are measured and it is placed.
  const HWND box = ::CreateWindowExW(WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT, ClassName,
                                     shown(RX_TR("rx", "关于 RX58L0103")).c_str(), style, CW_USEDEFAULT,
                                     CW_USEDEFAULT, 100, 100, owner, nullptr, ::GetModuleHandleW(nullptr), nullptr);
  // It may live on the stack because this function does not return before the box is destroyed.
  AboutState state;
  ::SetWindowLongPtrW(box, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&state));

  Surface measure(box, font);
  const int gap = measure.scaled(10);
  auto content = column(gap);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // SS_NOPREFIX shows an ampersand as itself instead of underlining the next letter.
    const HWND line = child(box, WC_STATICW, lines[i], SS_NOPREFIX, 0, font);
    content->add(control(line, {measure.textWidth(lines[i]), measure.textHeight()}));
  }
  // The other language, named in itself; it is remembered and shown from the next start.
  const std::wstring other = currentLanguage() == Language::English ? L"中文" : L"English";
  auto buttons = row(gap);
  buttons->add(control(child(box, WC_BUTTONW, other, WS_TABSTOP | BS_PUSHBUTTON, LanguageButton, font),
                       measure.buttonSize(other)));
  // The stretch takes the spare width, so the language button stays left and OK goes right.
  buttons->addStretch();
  const std::wstring ok = currentLanguage() == Language::English ? L"OK" : L"确定";
  buttons->add(control(child(box, WC_BUTTONW, ok, WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK, font), measure.buttonSize(ok)));
  content->add(std::move(buttons));
  const Size size = content->preferred();
  const int margin = measure.scaled(18);
  // First the client area: contents of 300 by 120 with a margin of 18 need 336 by 156.
  // AdjustWindowRectEx then grows it by caption and borders, which makes left and top negative, so
  // the outer size is taken as a difference.
  RECT frame{0, 0, size.width + 2 * margin, size.height + 2 * margin};
  ::AdjustWindowRectEx(&frame, style, FALSE, WS_EX_DLGMODALFRAME);
  RECT over{};
  ::GetWindowRect(owner, &over);
  // Centred over the owner: an owner from 100 to 900 and a width of 400 put the left edge at (1000
  // - 400) / 2 = 300.
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  ::SetWindowPos(box, nullptr, (over.left + over.right - width) / 2, (over.top + over.bottom - height) / 2, width, height,
                 SWP_NOZORDER);
  content->place(RECT{margin, margin, margin + size.width, margin + size.height});

  ::EnableWindow(owner, FALSE);
  ::ShowWindow(box, SW_SHOW);
  ::SetFocus(::GetDlgItem(box, IDOK));
  MSG message{};
  // aboutProc destroys the window while a message is being dispatched, and this test then ends the
  // loop.
  while (::IsWindow(box)) {
    if (::GetMessageW(&message, nullptr, 0, 0) <= 0) {
      ::PostQuitMessage(static_cast<int>(message.wParam));  // the program ends: so does the box
      ::DestroyWindow(box);
      break;
    }
    // True means the message was already handled, Tab and the arrow keys included; dispatching it
    // again would process it twice.
    if (::IsDialogMessageW(box, &message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  ::EnableWindow(owner, TRUE);
  ::SetActiveWindow(owner);
  return state.switchLanguage;
}

}  // namespace

void addAboutButton(MainWindowView& main, ToolSettings& settings) {
  Surface& s = main.surface();
  const HWND owner = main.handle();
  const HFONT font = s.font();
  // The settings are captured by reference and must outlive the button; the window and font
  // handles are copied.
  const HWND button = makeCommand(L"?", s, [owner, font, &settings] {
    if (!runAboutBox(owner, font)) return;
    // Only the stored choice changes here; the message that follows says it takes effect after a
    // restart.
    settings.rememberLanguage(currentLanguage() == Language::English ? Language::Chinese : Language::English);
    ::MessageBoxW(owner, shown(RX_TR("rx", "重新启动本工具后生效。")).c_str(), shown(RX_TR("rx", "界面语言")).c_str(),
                  MB_OK | MB_ICONINFORMATION);
  });
  s.setTip(button, shown(RX_TR("rx", "关于 RX58L0103")));
  setAccessibleName(button, shown(RX_TR("rx", "关于")));
  main.addStatusCommand(button, {s.textHeight() + s.scaled(10), s.textHeight() + s.scaled(10)});
}

}  // namespace rx::win32
