/*
 * Drives the program's own windows from a text file of steps, one a line, and logs what they show
 * to a second file, named like the first with .out added. A timer calls tick(), which hands the
 * current line to step(): Done moves on to the next line, NotYet tries the same one again at the
 * next tick, Failed ends the run. The steps look for their targets among the shown windows of this
 * thread, so all of it must run on the thread that made them. Ticks also arrive inside a modal
 * loop, which lets a later step answer a box that an earlier click opened.
 */
#include "win32/window/script.h"

#include <windows.h>

#include <commctrl.h>
#include <dlgs.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "win32/window/accessible_name.h"
#include "win32/window/language.h"
#include "win32/window/live_chart.h"
#include "win32/window/message_loop.h"
#include "win32/window/window_view.h"

namespace rx::win32 {
namespace {

constexpr int TickMs = 50;
// At 50 ms a tick this is 600 tries of one step.
constexpr int StepTimeoutMs = 30000;
constexpr int FailedStatus = 3;
constexpr int CaptureSettleMs = 500;

std::wstring fromUtf8Bytes(const std::string& bytes) {
  // UTF-8 never decodes to more UTF-16 units than it has bytes, so one call with this buffer is
  // enough. The resize cuts it to what was written; a failed call returns 0 and gives an empty
  // text.
  std::wstring text(bytes.size(), L'\0');
  text.resize(static_cast<std::size_t>(::MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()),
                                                            text.data(), static_cast<int>(text.size()))));
  return text;
}

std::string toUtf8Bytes(const std::wstring& text) {
  // One UTF-16 unit takes at most three bytes, and a surrogate pair four for its two units. "A文"
  // reserves 6 bytes and keeps 4.
  std::string bytes(text.size() * 3, '\0');
  bytes.resize(static_cast<std::size_t>(::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                                             bytes.data(), static_cast<int>(bytes.size()), nullptr,
                                                             nullptr)));
  return bytes;
}

std::wstring textOf(HWND window) {
  // The extra unit is for the terminating null GetWindowTextW writes; its return value leaves the
  // null out, so the resize drops it again.
  std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

std::wstring classOf(HWND window) {
  wchar_t name[64] = {};
  ::GetClassNameW(window, name, 64);
  return name;
}

// The shown top-level windows of this thread: the views and the message boxes.
std::vector<HWND> shownWindows() {
  std::vector<HWND> windows;
  ::EnumThreadWindows(
      ::GetCurrentThreadId(),
      [](HWND window, LPARAM found) {
        if (::IsWindowVisible(window)) reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
        // TRUE goes on to the next window; FALSE would end the search at this one.
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&windows));
  return windows;
}

std::vector<HWND> childrenOf(HWND window) {
  std::vector<HWND> children;
  // Direct children only, from the top of the z-order down. A new child goes to the bottom, so
  // this is the order of creation, on which namedField() and dumpOf() rely to find a caption
  // before its field.
  for (HWND child = ::GetWindow(window, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
    children.push_back(child);
  return children;
}

// The first child that matches is returned. The text must be equal in full, and message boxes are
// searched as well as the views.
HWND shownChild(const wchar_t* windowClass, const std::wstring& text, bool enabled) {
  for (const HWND window : shownWindows())
    for (const HWND child : childrenOf(window))
      if (classOf(child) == windowClass && textOf(child) == text && ::IsWindowVisible(child) &&
            (!enabled || ::IsWindowEnabled(child)))
        return child;
  return nullptr;
}

HWND shownMessageBox() {
  for (const HWND window : shownWindows())
    if (classOf(window) == L"#32770") return window;
  return nullptr;
}

// A file dialog's field of the file's name, or null for another window.
HWND fileNameField(HWND dialog) {
  // The system's file dialogs hold the name in a combo box (cmb13) or in a plain edit (edt1),
  // depending on their kind.
  const HWND combined = ::GetDlgItem(dialog, cmb13);
  return combined != nullptr ? combined : ::GetDlgItem(dialog, edt1);
}

HWND shownFileDialog() {
  // Message boxes have the same window class, so the name field alone tells a file dialog from
  // them.
  for (const HWND window : shownWindows())
    if (classOf(window) == L"#32770" && fileNameField(window) != nullptr) return window;
  return nullptr;
}

// Presses a dialog's button as a click on it would.
void pressIn(HWND dialog, int id) {
  ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
}

// The control a caption names: the edit or list box right after the static captioned name.
HWND namedField(const std::wstring& name) {
  for (const HWND window : shownWindows()) {
    if (!WindowView::isView(window)) continue;
    bool named = false;
    for (const HWND child : childrenOf(window)) {
      const std::wstring kind = classOf(child);
      if (named && (kind == WC_EDITW || kind == WC_COMBOBOXW)) return child;
      // Only another static changes this, so a button between a caption and its field does not
      // part the two.
      if (kind == WC_STATICW) named = textOf(child) == name;
    }
  }
  return nullptr;
}

// Each named control of a window, a line each: its kind, its name and what it shows, then
// "disabled" when the operator cannot use it.
// A field or list box is named by the caption before it, a check box or a button by what
// the system's accessibility layer tells a screen reader; a label is listed when a hidden
// caption names it.
std::wstring dumpOf(HWND window) {
  std::wstring lines = L"window\t" + textOf(window) + L"\n";
  std::wstring caption;
  bool captionHidden = false;
  for (const HWND child : childrenOf(window)) {
    const std::wstring kind = classOf(child);
    const std::wstring state = ::IsWindowEnabled(child) ? L"" : L"\tdisabled";
    if (kind == WC_EDITW) {
      lines += L"field\t" + caption + L"\t" + textOf(child) + state + L"\n";
    } else if (kind == WC_COMBOBOXW) {
      lines += L"list\t" + caption + L"\t" + textOf(child) + state + L"\n";
    } else if (kind == WC_BUTTONW && (::GetWindowLongPtrW(child, GWL_STYLE) & BS_TYPEMASK) == BS_AUTOCHECKBOX) {
      const bool ticked = ::SendMessageW(child, BM_GETCHECK, 0, 0) == BST_CHECKED;
      lines += L"check\t" + accessibleNameOf(child) + L"\t" + (ticked ? L"1" : L"0") + state + L"\n";
    } else if (kind == WC_BUTTONW && (::GetWindowLongPtrW(child, GWL_STYLE) & BS_TYPEMASK) == BS_PUSHBUTTON) {
      lines += L"button\t" + accessibleNameOf(child) + state + L"\n";
    } else if (kind == STATUSCLASSNAMEW) {
      const auto parts = static_cast<int>(::SendMessageW(child, SB_GETPARTS, 0, 0));
      for (int n = 0; n < parts; ++n) {
        wchar_t text[256] = {};
        // SB_GETTEXTW takes no buffer size, so the length is asked first: up to 255 units fit with
        // their null, and a longer text is logged as empty. The high word of the answer is the
        // drawing style, hence LOWORD.
        if (LOWORD(::SendMessageW(child, SB_GETTEXTLENGTHW, n, 0)) < 256)
          ::SendMessageW(child, SB_GETTEXTW, n, reinterpret_cast<LPARAM>(text));
        lines += L"panel\t" + std::to_wstring(n + 1) + L"\t" + text + L"\n";
      }
    } else if (kind == WC_STATICW && (::GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
      // A picture: the width of its icon, or none.
      const auto icon = reinterpret_cast<HICON>(::SendMessageW(child, STM_GETICON, 0, 0));
      ICONINFO image{};
      BITMAP bitmap{};
      // GetIconInfo makes new bitmaps that belong to the caller; without the deletes below every
      // dump would leak two of them. An icon without a colour bitmap leaves bmWidth at 0 and is
      // listed as none.
      if (icon != nullptr && ::GetIconInfo(icon, &image)) {
        ::GetObjectW(image.hbmColor, sizeof bitmap, &bitmap);
        ::DeleteObject(image.hbmColor);
        ::DeleteObject(image.hbmMask);
      }
      lines += L"picture\t" + (bitmap.bmWidth > 0 ? std::to_wstring(bitmap.bmWidth) : L"none") + L"\n";
    } else if (kind == WC_STATICW) {
      // The label is written before caption is replaced, since it needs the text of the static
      // before it. A hidden static "Port" followed by a static "COM3" gives the label line Port,
      // COM3; "COM3" then is the caption for what comes next.
      if (captionHidden) lines += L"label\t" + caption + L"\t" + textOf(child) + L"\n";
      caption = textOf(child);
      captionHidden = ::GetPropW(child, L"rx.hidden") != nullptr;
      // Skips the reset below, which would forget that this caption is hidden before the next
      // child is looked at.
      continue;
    }
    captionHidden = false;
  }
  return lines;
}

// A line an input of a chart: its name, how many readings it holds, the newest in volts
// and the colour the window shows where that one is drawn.
std::wstring chartOf(HWND chart, const std::vector<ChartLine>& lines) {
  ::RedrawWindow(chart, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  const HDC dc = ::GetDC(chart);
  std::wstring text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Read from the window itself, so the chart had to be redrawn above. A point outside the
    // visible part gives CLR_INVALID, which prints as ffffff.
    const COLORREF colour = ::GetPixel(dc, lines[i].lastPixel.x, lines[i].lastPixel.y);
    wchar_t values[40] = {};
    std::swprintf(values, std::size(values), L"%zu\t%.3f\t%02x%02x%02x", lines[i].points, lines[i].lastVolts,
                  GetRValue(colour), GetGValue(colour), GetBValue(colour));
    text += L"chart\t" + textOf(chart) + L"\tAI" + std::to_wstring(i + 1) + L"\t" + values +
            (i + 1 < lines.size() ? L"\n" : L"");
  }
  ::ReleaseDC(chart, dc);
  return text;
}

// Each list of a window: a line with its number of rows, then a line a row, its columns
// tab-separated as the list shows them.
std::wstring rowsOf(HWND window) {
  std::wstring lines;
  for (const HWND child : childrenOf(window)) {
    if (classOf(child) != WC_LISTVIEWW) continue;
    const int rows = ListView_GetItemCount(child);
    // The columns are counted in the list's header, so a list without one would give rows with no
    // cells.
    const int columns = Header_GetItemCount(ListView_GetHeader(child));
    lines += L"rows\t" + std::to_wstring(rows) + L"\n";
    for (int row = 0; row < rows; ++row) {
      lines += L"row";
      for (int column = 0; column < columns; ++column) {
        wchar_t text[512] = {};
        ListView_GetItemText(child, row, column, text, 512);
        lines += std::wstring(L"\t") + text;
      }
      lines += L"\n";
    }
  }
  return lines;
}

// What the clipboard holds as text; empty when nothing.
std::wstring clipboardText() {
  std::wstring text;
  // Opening fails while another program holds the clipboard. The empty text makes the clipboard
  // step try again at the next tick.
  if (!::OpenClipboard(nullptr)) return text;
  if (const HANDLE held = ::GetClipboardData(CF_UNICODETEXT)) {
    // The memory stays the clipboard's own: the text is copied while it is locked, and the handle
    // is not freed.
    if (const auto* units = static_cast<const wchar_t*>(::GlobalLock(held))) text = units;
    ::GlobalUnlock(held);
  }
  ::CloseClipboard();
  return text;
}

// What the screen shows in area (screen coordinates), black in blank (relative to area),
// as a bottom-up 24-bit BMP; blackShare, when given, gets the black pixels outside blank
// per thousand.
bool saveScreen(const RECT& area, const RECT& blank, const std::wstring& file, long* blackShare = nullptr) {
  ::GdiFlush();
  const int width = area.right - area.left, height = area.bottom - area.top;
  const HDC screen = ::GetDC(nullptr);
  const HDC memory = ::CreateCompatibleDC(screen);
  const HBITMAP picture = ::CreateCompatibleBitmap(screen, width, height);
  const HGDIOBJ old = ::SelectObject(memory, picture);
  ::BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY | CAPTUREBLT);
  ::FillRect(memory, &blank, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
  ::SelectObject(memory, old);
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = width;
  header.biHeight = height;
  header.biPlanes = 1;
  header.biBitCount = 24;
  // Rows of a BMP are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes
  // 16, a width of 4 needs 12 and takes 12.
  const DWORD rowBytes = (static_cast<DWORD>(width) * 3 + 3) & ~3u;
  std::string pixels(rowBytes * static_cast<DWORD>(height), '\0');
  // The picture must not be selected into a device context here, which is why the old object was
  // put back above. A 24-bit picture has no colour table, so the bare header does for a
  // BITMAPINFO.
  const int rows = ::GetDIBits(memory, picture, 0, static_cast<UINT>(height), pixels.data(),
                               reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS);
  ::DeleteObject(picture);
  ::DeleteDC(memory);
  ::ReleaseDC(nullptr, screen);
  if (rows != height) return false;
  if (blackShare != nullptr) {
    long black = 0;
    // Goes by pixels, not by bytes, so the padding at the end of a row, which is zero too, is not
    // counted as black.
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        black += pixels.compare(y * rowBytes + static_cast<DWORD>(x) * 3, 3, "\0\0\0", 3) == 0;
    // The blanked part is black by our own doing and leaves both counts. In a 100 by 100 picture
    // with 200 blanked and 690 black pixels, 490 of 9800 remain, a share of 50. The lower limit of
    // 1 prevents a division by zero when all is blanked.
    const long blanked = long{blank.right - blank.left} * (blank.bottom - blank.top);
    *blackShare = (black - blanked) * 1000 / std::max(long{width} * height - blanked, 1L);
  }
  BITMAPFILEHEADER fileHeader{};
  fileHeader.bfType = 0x4D42;  // "BM"
  // The pixels start right after the two headers, at 14 + 40 = 54 bytes.
  fileHeader.bfOffBits = sizeof fileHeader + sizeof header;
  fileHeader.bfSize = fileHeader.bfOffBits + static_cast<DWORD>(pixels.size());
  std::ofstream out(std::filesystem::path(file), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(&fileHeader), sizeof fileHeader);
  out.write(reinterpret_cast<const char*>(&header), sizeof header);
  out.write(pixels.data(), static_cast<std::streamsize>(pixels.size()));
  return static_cast<bool>(out);
}

// What the screen shows of a window, frame and all, drawn anew.
bool saveShot(HWND window, const std::wstring& file) {
  // Drawn now, not when the queue next runs dry.
  ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  RECT area{};
  ::GetWindowRect(window, &area);
  return saveScreen(area, RECT{}, file);
}

// What the screen shows inside a window as it stands, without drawing it anew (what is
// waiting to be drawn is drawn first), the status bar's clock blacked out.
bool saveInside(HWND window, const std::wstring& file, long& blackShare) {
  ::RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  RECT area{};
  ::GetClientRect(window, &area);
  ::MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&area), 2);
  // Panel 2, counted from 0, is the clock. Its rectangle is mapped from the status bar to the
  // window's client area, which is what saveScreen() takes blank to be relative to. Without such a
  // panel it stays empty and nothing is blacked out.
  RECT clock{};
  for (const HWND child : childrenOf(window))
    if (classOf(child) == STATUSCLASSNAMEW && ::SendMessageW(child, SB_GETRECT, 2, reinterpret_cast<LPARAM>(&clock)))
      ::MapWindowPoints(child, window, reinterpret_cast<POINT*>(&clock), 2);
  return saveScreen(area, clock, file, &blackShare);
}

}  // namespace

Script::Script(const std::string& file, TimerFactory& timers, Program& program)
    : output_(file + ".out"), program_(program) {
  std::ifstream in(file, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    // The file is read as binary, so a line that ended in CR LF still carries its CR, which would
    // spoil the comparison with captions.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line.front() != '#') steps_.push_back(fromUtf8Bytes(line));
  }
  // Empties the log of an earlier run, since write() only appends.
  std::ofstream(output_, std::ios::trunc);
  // A file that cannot be opened never reaches its end, so eof() is false. The line put in is no
  // known command, so the first tick fails with it in the log. A readable file without steps
  // leaves steps_ empty, and tick() then does nothing.
  if (!in.eof() && steps_.empty()) steps_.push_back(L"unreadable script");
  timer_ = timers.createTimer(TickMs, true);
  timer_->tick.connect([this] { tick(); });
}

void Script::write(const std::wstring& line) {
  // Opened and closed for each line, so what is logged so far can be read while the program runs
  // or after it stops halfway.
  std::ofstream out(output_, std::ios::app | std::ios::binary);
  out << toUtf8Bytes(line) << '\n';
}

void Script::fail(const std::wstring& why) {
  write(L"FAILED\t" + why);
  // Stopped first, so that no further tick runs a step while the program is on its way out.
  timer_->setEnabled(false);
  MessageLoop::quit(FailedStatus);
}

void Script::tick() {
  if (next_ >= steps_.size()) return;
  const std::wstring& line = steps_[next_];
  switch (step(line)) {
    case Outcome::Done: {
      write(L"ok\t" + line);
      // Moves on before the click below, which may return only after a box it opened is closed.
      // The ticks that run meanwhile must find the next step, not this one again.
      ++next_;
      waitedMs_ = 0;
      // A click runs to its end here, with what it starts, before the next step looks;
      // the steps after it run meanwhile, from the modal loop of a box it shows.
      const std::function<void()> click = std::move(click_);
      // Emptied before the call, because a tick inside the click may store a click of its own,
      // which must not be lost or mixed up with this one.
      click_ = nullptr;
      if (click) click();
      break;
    }
    case Outcome::NotYet:
      waitedMs_ += TickMs;
      // Counted in ticks, not by a clock, and set back to 0 by each step done.
      if (waitedMs_ >= StepTimeoutMs) fail(line + L": timed out");
      break;
    case Outcome::Failed:
      fail(line);
      break;
  }
}

// Tries one step and returns at once. After NotYet the whole line runs again, so a step looks for
// what it needs before it changes or logs anything; capture is the exception and keeps
// settlingSinceMs_ between its tries.
Script::Outcome Script::step(const std::wstring& line) {
  const std::size_t space = line.find(L' ');
  const std::wstring command = line.substr(0, space);
  // All after the first space, further spaces included: "press Find port" gives press and "Find
  // port".
  const std::wstring argument = space == std::wstring::npos ? std::wstring() : line.substr(space + 1);
  if (command == L"press" || command == L"wait-enabled") {
    HWND button = shownChild(WC_BUTTONW, argument, true);
    if (button == nullptr) return Outcome::NotYet;
    // Only stored here. SendMessageW returns when the click is fully handled, so tick() sends it
    // after it has moved on to the next step.
    if (command == L"press") click_ = [button] { ::SendMessageW(button, BM_CLICK, 0, 0); };
    return Outcome::Done;
  }
  if (command == L"answer") {
    const HWND box = shownMessageBox();
    if (box == nullptr) return Outcome::NotYet;
    std::wstring text;
    // The static that holds a box's icon has no text and is passed over; the texts of the others
    // are joined.
    for (const HWND child : childrenOf(box))
      if (classOf(child) == WC_STATICW && !textOf(child).empty()) text += textOf(child);
    write(L"box\t" + textOf(box) + L"\t" + text);
    // Every word but ok, cancel and yes counts as no; a box without the button meant fails the
    // step.
    const int id = argument == L"ok" ? IDOK : argument == L"cancel" ? IDCANCEL : argument == L"yes" ? IDYES : IDNO;
    if (::GetDlgItem(box, id) == nullptr) return Outcome::Failed;
    // Posted, not sent, so this tick ends before the box starts to close.
    pressIn(box, id);
    return Outcome::Done;
  }
  if (command == L"file") {
    const HWND dialog = shownFileDialog();
    if (dialog == nullptr) return Outcome::NotYet;
    write(L"dialog\t" + textOf(dialog));
    ::SetWindowTextW(fileNameField(dialog), argument.c_str());
    pressIn(dialog, IDOK);
    return Outcome::Done;
  }
  if (command == L"page") {
    for (const HWND window : shownWindows())
      for (const HWND child : childrenOf(window))
        if (WindowView::isView(window) && classOf(child) == WC_TABCONTROLW && ::IsWindowEnabled(child)) {
          ::SendMessageW(child, TCM_SETCURSEL, static_cast<WPARAM>(std::stoi(argument)), 0);
          // TCM_SETCURSEL does not notify the parent, so the message a click on the tab would
          // cause is sent by hand. Pages count from 0.
          NMHDR header{child, 0, static_cast<UINT>(TCN_SELCHANGE)};
          ::SendMessageW(window, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header));
          return Outcome::Done;
        }
    return Outcome::NotYet;
  }
  if (command == L"type") {
    // The name is everything up to the last space: names hold spaces, the typed text not.
    const std::size_t split = argument.rfind(L' ');
    // "type Relay time 30" looks for the field "Relay time" and types "30". With no space in the
    // argument the step never succeeds and times out.
    const HWND field = namedField(argument.substr(0, split));
    if (field == nullptr || split == std::wstring::npos) return Outcome::NotYet;
    ::SetFocus(field);
    // Goes through the field's own handling of characters, as typing does: the text is inserted at
    // the caret or over the selection and does not replace the whole content. The characters
    // arrive after this step is logged.
    for (const wchar_t unit : argument.substr(split + 1)) ::PostMessageW(field, WM_CHAR, unit, 1);
    return Outcome::Done;
  }
  if (command == L"choose") {
    // As with type, the name is everything up to the last space.
    const std::size_t split = argument.rfind(L' ');
    const HWND list = namedField(argument.substr(0, split));
    if (list == nullptr || split == std::wstring::npos || classOf(list) != WC_COMBOBOXW) return Outcome::NotYet;
    const std::wstring item = argument.substr(split + 1);
    const LRESULT index = ::SendMessageW(list, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                         reinterpret_cast<LPARAM>(item.c_str()));
    // An item not in the list fails at once, without further tries. CB_SETCURSEL sends no
    // CBN_SELCHANGE, so the parent is told by hand below, after the selection is made.
    if (index == CB_ERR) return Outcome::Failed;
    ::SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    ::SendMessageW(::GetParent(list), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(list), CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(list));
    return Outcome::Done;
  }
  if (command == L"key") {
    // Through the system's input, so the key goes where the focus is, as the operator's does.
    std::wstring name = argument;
    std::vector<WORD> held;
    // The prefixes are tried in this order only: "ctrl+shift+A" works, while "shift+ctrl+A" leaves
    // "ctrl+A" as the name and fails.
    for (const auto& [prefix, code] : {std::pair<const wchar_t*, WORD>{L"ctrl+", VK_CONTROL}, {L"shift+", VK_SHIFT}})
      if (name.starts_with(prefix)) {
        held.push_back(code);
        name = name.substr(std::wcslen(prefix));
      }
    const std::pair<const wchar_t*, WORD> named[] = {
        {L"esc", VK_ESCAPE}, {L"tab", VK_TAB}, {L"pgup", VK_PRIOR}, {L"pgdn", VK_NEXT}};
    // A digit or a capital letter has the same code as its virtual key ("A" is 0x41 in both); a
    // small letter does not, so scripts must write letters as capitals.
    WORD key = name.size() == 1 ? static_cast<WORD>(name[0]) : 0;
    for (const auto& [word, code] : named)
      if (name == word) key = code;
    if (key == 0) return Outcome::Failed;
    std::vector<INPUT> keys;
    const auto add = [&keys](WORD code, DWORD flags) {
      INPUT input{};
      input.type = INPUT_KEYBOARD;
      input.ki.wVk = code;
      input.ki.dwFlags = flags;
      keys.push_back(input);
    };
    for (const WORD code : held) add(code, 0);
    add(key, 0);
    add(key, KEYEVENTF_KEYUP);
    // Released in reverse order, after the key itself. "ctrl+shift+A" gives six inputs: ctrl,
    // shift and A down, then A, shift and ctrl up.
    for (auto code = held.rbegin(); code != held.rend(); ++code) add(*code, KEYEVENTF_KEYUP);
    const auto count = static_cast<UINT>(keys.size());
    // SendInput returns how many inputs it put in; fewer than asked means the key did not go
    // through as a whole.
    return ::SendInput(count, keys.data(), sizeof(INPUT)) == count ? Outcome::Done : Outcome::Failed;
  }
  if (command == L"select-all") {
    for (const HWND window : shownWindows())
      for (const HWND child : childrenOf(window))
        if (WindowView::isView(window) && classOf(child) == WC_LISTVIEWW) {
          ::SetFocus(child);
          // Index -1 stands for all the rows of the list.
          ListView_SetItemState(child, -1, LVIS_SELECTED, LVIS_SELECTED);
          return Outcome::Done;
        }
    return Outcome::NotYet;
  }
  if (command == L"clipboard") {
    const std::wstring text = clipboardText();
    if (text.empty()) return Outcome::NotYet;
    std::wstring lines;
    for (std::size_t from = 0; from < text.size();) {
      // The last line may lack its line end; find() then gives npos and the text's size is taken.
      // For "a\r\nb" the pieces run from 0 to 1 and from 3 to 4, and from = 6 ends the loop.
      const std::size_t end = std::min(text.find(L"\r\n", from), text.size());
      lines += L"clip\t" + text.substr(from, end - from) + L"\n";
      from = end + 2;
    }
    write(lines);
    return Outcome::Done;
  }
  if (command == L"rows") {
    for (const HWND window : shownWindows())
      if (WindowView::isView(window)) write(rowsOf(window));
    return Outcome::Done;
  }
  if (command == L"dump") {
    for (const HWND window : shownWindows())
      if (WindowView::isView(window)) write(dumpOf(window));
    return Outcome::Done;
  }
  if (command == L"shot") {
    const HWND front = ::GetForegroundWindow();
    const std::vector<HWND> windows = shownWindows();
    const bool ours = std::find(windows.begin(), windows.end(), front) != windows.end();
    // The picture is taken from the screen, so the step waits until a window of this thread, a box
    // included, is in front.
    if (!ours) return Outcome::NotYet;
    return saveShot(front, argument) ? Outcome::Done : Outcome::Failed;
  }
  if (command == L"capture") {
    const HWND front = ::GetForegroundWindow();
    if (!WindowView::isView(front) || !::IsWindowVisible(front)) return Outcome::NotYet;
    // No focus, caret or tool tip of a control shows: the window takes the focus and the
    // pointer goes to the screen's corner; what that changes is drawn in the time given.
    if (settlingSinceMs_ < 0) {
      ::SetCursorPos(0, 0);
      ::SetFocus(front);
      settlingSinceMs_ = waitedMs_;
    }
    // waitedMs_ grows by 50 with each NotYet: when the first try is at 0, ten tries wait and the
    // eleventh, at 500, takes the picture.
    if (waitedMs_ - settlingSinceMs_ < CaptureSettleMs) return Outcome::NotYet;
    // Reset before the picture is taken, so the next capture moves the focus and waits anew.
    settlingSinceMs_ = -1;
    long black = 0;
    if (!saveInside(front, argument, black)) return Outcome::Failed;
    write(L"captured\t" + argument + L"\t" + std::to_wstring(black));
    return Outcome::Done;
  }
  if (command == L"shown-page") {
    for (const HWND window : shownWindows())
      for (const HWND child : childrenOf(window))
        if (WindowView::isView(window) && classOf(child) == WC_TABCONTROLW) {
          wchar_t caption[64] = {};
          TCITEMW item{};
          item.mask = TCIF_TEXT;
          item.pszText = caption;
          item.cchTextMax = 64;
          ::SendMessageW(child, TCM_GETITEMW, ::SendMessageW(child, TCM_GETCURSEL, 0, 0), reinterpret_cast<LPARAM>(&item));
          write(std::wstring(L"page\t") + caption);
          return Outcome::Done;
        }
    return Outcome::NotYet;
  }
  if (command == L"focus") {
    const HWND focus = ::GetFocus();
    // A control without an accessible name is logged by its window class. GetFocus knows only this
    // thread's focus, so "none" also appears while another program has it.
    const std::wstring name = focus == nullptr ? L"none" : WindowView::isView(focus) ? L"window"
                              : accessibleNameOf(focus).empty() ? classOf(focus) : accessibleNameOf(focus);
    write(L"focus\t" + name);
    return Outcome::Done;
  }
  if (command == L"chart") {
    for (const HWND window : shownWindows())
      for (const HWND child : childrenOf(window)) {
        const std::vector<ChartLine> lines = chartLines(child);
        // The argument is the least number of readings wanted, and only the first input's count is
        // compared with it.
        if (lines.empty() || !::IsWindowVisible(child) || lines.front().points < std::stoul(argument)) continue;
        write(chartOf(child, lines));
        return Outcome::Done;
      }
    return Outcome::NotYet;
  }
  if (command == L"end") {
    // No tick may follow once the program is ending; this step itself is still logged by tick()
    // when end() returns.
    timer_->setEnabled(false);
    program_.end();
    return Outcome::Done;
  }
  // An unknown command ends the run at once instead of waiting for the time limit.
  return Outcome::Failed;
}

}  // namespace rx::win32
