/*
 * Shows the traffic log's frames in a virtual list that stores no text: it asks for a cell's text
 * and a row's colours by notification, and both are looked up through rows_ at that moment. A
 * timer takes new frames in by batches, then moves the list's count, selection and scroll position
 * along with the rows. Clearing the log or changing the filter makes the rows again and resets the
 * list through showAllRows. The list knows a frame by row number alone, so its count has to follow
 * rows_ after each change.
 */
#include "win32/window/traffic_window_view.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "config/configuration_file.h"
#include "platform/window.h"
#include "traffic/describe.h"
#include "traffic/traffic_texts.h"
#include "win32/window/controls_view.h"
#include "win32/window/file_dialog.h"
#include "win32/window/language.h"
#include "win32/window/traffic_columns.h"

namespace rx::win32 {
namespace {

// New frames come in a few times a second, so a busy line costs one timer tick, not a
// repaint a frame.
constexpr UINT_PTR BatchTimer = 1;
constexpr UINT BatchMs = 200;

constexpr COLORREF SentBackground = RGB(0xE8, 0xF0, 0xFF);
constexpr COLORREF ReceivedBackground = RGB(0xEC, 0xFA, 0xEC);
constexpr COLORREF DroppedBackground = RGB(0xFF, 0xD8, 0xD8);
constexpr COLORREF DroppedText = RGB(0xA0, 0x00, 0x00);

// The list takes all the room it gets, its last column what its other columns leave.
class ListNode : public Node {
 public:
  ListNode(HWND list, Size least) : list_(list), least_(least) {}
  Size preferred() const override { return least_; }
  void place(const RECT& area) override {
    ::MoveWindow(list_, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
    // For the last column this width means all that is left, worked out once, so it is asked for
    // again after each move.
    ListView_SetColumnWidth(list_, NoteColumn, LVSCW_AUTOSIZE_USEHEADER);
  }

 private:
  HWND list_;
  Size least_;
};

HWND makeList(Surface& s) {
  // LVS_OWNERDATA leaves the list with only a row count and the selection; listNotice supplies the
  // text. LVS_SHOWSELALWAYS keeps the selection in view while the focus is on a button.
  const HWND list = s.create(WC_LISTVIEWW, {}, WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS,
                             WS_EX_CLIENTEDGE);
  ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
  const int digit = s.textWidth(L"0");
  const int widths[ColumnCount] = {14, 7, 5, 60, 60, 20};
  for (int column = 0; column < ColumnCount; ++column) {
    // Room for the heading, and the direction's words, which are longer in some languages
    // than the column's digits.
    std::wstring heading = trafficHeading(column);
    // At 7 pixels a digit, a column of 5 digits wants 35 pixels, but a heading of 40 needs 40 + 14
    // = 54, so the column gets 54.
    int width = std::max(widths[column] * digit, s.textWidth(heading) + 2 * digit);
    if (column == DirectionColumn)
      for (const char16_t* word : {traffic::SentText, traffic::ReceivedText})
        width = std::max(width, s.textWidth(shown(word)) + 2 * digit);
    LVCOLUMNW item{};
    item.mask = LVCF_TEXT | LVCF_WIDTH;
    item.pszText = heading.data();
    item.cx = width;
    ListView_InsertColumn(list, column, &item);
  }
  return list;
}

void putOnClipboard(HWND owner, const std::wstring& text) {
  if (!::OpenClipboard(owner)) return;
  ::EmptyClipboard();
  // The format ends at a null character, so room for it is counted: two letters take 3 * 2 = 6
  // bytes.
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  const HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (memory != nullptr) {
    std::memcpy(::GlobalLock(memory), text.c_str(), bytes);
    ::GlobalUnlock(memory);
    // The clipboard owns it once taken.
    if (::SetClipboardData(CF_UNICODETEXT, memory) == nullptr) ::GlobalFree(memory);
  }
  ::CloseClipboard();
}

}  // namespace

TrafficWindowView::TrafficWindowView(Window& window, traffic::TrafficLog& log, HFONT font, ToolSettings& settings)
    : WindowView(window, font, WS_OVERLAPPEDWINDOW, Placement::CentreOnScreen),
      window_(window),
      log_(log),
      settings_(settings),
      rows_(log.frames()) {
  Surface& s = surface();
  auto bar = row(s.scaled(6));
  const auto addButton = [&](const char16_t* caption, DWORD style, std::function<void()> pressed) {
    const std::wstring text = shown(caption);
    bar->add(control(makeCommand(text, s, std::move(pressed), style), s.buttonSize(text)));
  };
  // The button stays in while paused; it starts out, as the log does.
  addButton(traffic::PauseText, BS_AUTOCHECKBOX | BS_PUSHLIKE, [this] { log_.setPaused(!log_.paused()); });
  addButton(traffic::ClearText, BS_PUSHBUTTON, [this] { clear(); });
  addButton(traffic::CopyText, BS_PUSHBUTTON, [this] { copySelection(); });
  addButton(traffic::SaveText, BS_PUSHBUTTON, [this] { saveAs(); });
  // The hidden caption names the filter.
  makeCaption(traffic::DirectionHeading, s, false);
  const HWND direction = s.create(WC_COMBOBOXW, {}, WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST);
  std::wstring widest;
  // filterDirection reads the choice back by its place here: 0 every frame, 1 sent, 2 received.
  for (const char16_t* choice : {traffic::AllDirectionsText, traffic::SentText, traffic::ReceivedText}) {
    const std::wstring text = shown(choice);
    ::SendMessageW(direction, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    if (s.textWidth(text) > s.textWidth(widest)) widest = text;
  }
  ::SendMessageW(direction, CB_SETCURSEL, 0, 0);
  s.bind(direction, std::make_unique<OnCommand>(CBN_SELCHANGE, [this, direction] { filterDirection(direction); }));
  const Size field = s.fieldSize(widest);
  bar->add(
      control(direction, {field.width + ::GetSystemMetrics(SM_CXVSCROLL), field.height}, Fill::None, s.listHeight()));
  bar->addStretch();

  makeCaption(traffic::TrafficLogTitle, s, false);
  list_ = makeList(s);
  const int digit = s.textWidth(L"0");
  const int rowHeight = s.textHeight() + s.scaled(4);
  auto content = column(s.scaled(6));
  content->add(std::move(bar));
  content->add(std::make_unique<ListNode>(list_, Size{60 * digit, 8 * rowHeight}), 1);
  setContent(std::move(content), s.scaled(8));
  // What the content needs is as small as the operator may make it; it opens larger.
  RECT least{};
  ::GetWindowRect(WindowView::handle(), &least);
  // Measured with the frame, right after setContent gave the window the size of its content and
  // before the opening size replaces it; WM_GETMINMAXINFO hands it to the system.
  least_ = {least.right - least.left, least.bottom - least.top};
  ::SetWindowPos(WindowView::handle(), nullptr, 0, 0, std::max(least_.width, 110 * digit), 40 * rowHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

  window_.setCaption(traffic::TrafficLogTitle);
  surface().cancel = [this] { window_.hide(); };
  ::SetTimer(WindowView::handle(), BatchTimer, BatchMs, nullptr);
  // Last, since it may show the window at once, which needs the list and the opening size in
  // place.
  followWindow();
}

TrafficWindowView::~TrafficWindowView() { ::KillTimer(WindowView::handle(), BatchTimer); }

void TrafficWindowView::open() {
  takeInNewFrames();
  window_.show();
  // showState leaves a visible window as it is, and a minimised one counts as visible, so it is
  // restored here.
  if (::IsIconic(WindowView::handle())) ::ShowWindow(WindowView::handle(), SW_RESTORE);
  ::SetForegroundWindow(WindowView::handle());
}

bool TrafficWindowView::handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_TIMER:
      if (wParam != BatchTimer) return false;
      takeInNewFrames();
      result = 0;
      return true;
    case WM_NOTIFY: {
      auto& header = *reinterpret_cast<NMHDR*>(lParam);
      // The list's notices are answered here because custom drawing needs the returned value, and
      // common answers every notice with 0. Other controls' notices go on to their bindings.
      if (header.hwndFrom != list_) return false;
      result = listNotice(header);
      return true;
    }
    case WM_GETMINMAXINFO:
      reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = POINT{least_.width, least_.height};
      result = 0;
      return true;
    default:
      return false;
  }
}

void TrafficWindowView::takeInNewFrames() {
  // The count and the position are read before rows_ changes, while the list still shows the old
  // rows. With 100 rows and 20 to a page, a top row of 80 counts as the bottom, 79 does not; a
  // list shorter than its page counts as well.
  const int before = static_cast<int>(rows_.size());
  // Stay at the newest row while the operator has not scrolled away from it.
  const bool atBottom = ListView_GetTopIndex(list_) + ListView_GetCountPerPage(list_) >= before;
  const std::size_t gone = rows_.takeInNewFrames();
  const int after = static_cast<int>(rows_.size());
  // Equal counts do not mean nothing changed: 5 rows gone and 5 added leave the count as it was,
  // yet each remaining frame has moved up by 5.
  if (gone == 0 && after == before) return;
  if (gone > 0) {
    // The selection stays on its frames.
    const std::vector<int> selected = selectedRows();
    // The list keeps its selection by row number. With 5 rows gone, a selected row 12 becomes row
    // 7 and a selected row 3 drops out; the old marks are all cleared first, so none stays on a
    // row that now shows another frame.
    ListView_SetItemState(list_, -1, 0, LVIS_SELECTED);
    for (const int row : selected)
      if (row >= static_cast<int>(gone))
        ListView_SetItemState(list_, row - static_cast<int>(gone), LVIS_SELECTED, LVIS_SELECTED);
  }
  ListView_SetItemCountEx(list_, after, LVSICF_NOSCROLL);
  if (atBottom && after > 0) {
    ListView_EnsureVisible(list_, after - 1, FALSE);
  } else if (gone > 0 && after > 0) {
    // Rows went from the top: the rows the operator looks at stay where they were.
    RECT first{};
    ListView_GetItemRect(list_, 0, &first, LVIR_BOUNDS);
    // Report view scrolls by pixels: 3 rows gone at 18 pixels a row scroll it by -54, so a frame
    // that moved from row 50 to 47 stays at the same height.
    ListView_Scroll(list_, 0, -static_cast<int>(gone) * (first.bottom - first.top));
  }
  ::InvalidateRect(list_, nullptr, FALSE);
}

void TrafficWindowView::showAllRows() {
  const int rows = static_cast<int>(rows_.size());
  ListView_SetItemState(list_, -1, 0, LVIS_SELECTED);
  ListView_SetItemCountEx(list_, rows, 0);
  if (rows > 0) ListView_EnsureVisible(list_, rows - 1, FALSE);
  ::InvalidateRect(list_, nullptr, FALSE);
}

LRESULT TrafficWindowView::listNotice(NMHDR& header) {
  switch (header.code) {
    case LVN_GETDISPINFOW: {
      LVITEMW& item = reinterpret_cast<NMLVDISPINFOW&>(header).item;
      if ((item.mask & LVIF_TEXT) == 0 || item.cchTextMax <= 0) return 0;
      // Between two batches the ring may let a frame go while its row is still listed; such a row
      // is drawn blank.
      const traffic::FrameRecord* frame = rows_.frameAt(static_cast<std::size_t>(item.iItem));
      const std::wstring text = frame != nullptr ? trafficText(*frame, item.iSubItem) : std::wstring();
      // One place is kept for the terminator, which copy does not write: with room for 260, a text
      // of 300 is cut to 259 and the null goes in at index 259.
      const std::size_t length = std::min(text.size(), static_cast<std::size_t>(item.cchTextMax - 1));
      text.copy(item.pszText, length);
      item.pszText[length] = L'\0';
      return 0;
    }
    case NM_CUSTOMDRAW:
      return paintRow(reinterpret_cast<NMLVCUSTOMDRAW&>(header));
    case LVN_KEYDOWN: {
      if (::GetKeyState(VK_CONTROL) >= 0) return 0;
      const WORD key = reinterpret_cast<const NMLVKEYDOWN&>(header).wVKey;
      if (key == 'C') copySelection();
      if (key == 'A') ListView_SetItemState(list_, -1, LVIS_SELECTED, LVIS_SELECTED);
      return 0;
    }
    default:
      return 0;
  }
}

LRESULT TrafficWindowView::paintRow(NMLVCUSTOMDRAW& draw) const {
  // Custom drawing goes by stages: the item stage, where the colours are set, comes only if this
  // first answer asks for it.
  if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
  if (draw.nmcd.dwDrawStage != CDDS_ITEMPREPAINT) return CDRF_DODEFAULT;
  const auto row = static_cast<int>(draw.nmcd.dwItemSpec);
  const traffic::FrameRecord* frame = rows_.frameAt(draw.nmcd.dwItemSpec);
  // A selected row keeps the system's colours, so the selection shows.
  if (frame == nullptr || ListView_GetItemState(list_, row, LVIS_SELECTED) != 0) return CDRF_DODEFAULT;
  if (traffic::dropped(*frame)) {
    draw.clrTextBk = DroppedBackground;
    draw.clrText = DroppedText;
  } else {
    draw.clrTextBk = frame->direction == traffic::Direction::Sent ? SentBackground : ReceivedBackground;
  }
  return CDRF_NEWFONT;
}

std::vector<int> TrafficWindowView::selectedRows() const {
  std::vector<int> rows;
  for (int row = ListView_GetNextItem(list_, -1, LVNI_SELECTED); row >= 0;
       row = ListView_GetNextItem(list_, row, LVNI_SELECTED))
    rows.push_back(row);
  return rows;
}

std::wstring TrafficWindowView::selectedLines() const {
  std::wstring lines;
  // A selected row whose frame is gone adds no line, so there may be fewer lines than selected
  // rows.
  for (const int row : selectedRows())
    if (const traffic::FrameRecord* frame = rows_.frameAt(static_cast<std::size_t>(row)))
      lines += trafficLine(*frame) + L"\r\n";
  return lines;
}

void TrafficWindowView::copySelection() const { putOnClipboard(WindowView::handle(), selectedLines()); }

void TrafficWindowView::saveAs() {
  const auto path =
      chooseFile(WindowView::handle(), traffic::SaveTitle, traffic::TextFilesFilter, FileUse::Save, settings_);
  if (!path) return;
  // Every frame the log holds, shown or filtered out.
  std::string bytes;
  // Read once the dialog has closed, so the file holds the log as it is then, not as it was when
  // the button was pressed.
  const traffic::FrameRing& frames = log_.frames();
  for (std::size_t i = 0; i < frames.size(); ++i) bytes += utf8(fromWide(trafficLine(frames.at(i)))) + '\n';
  if (const std::optional<Text> problem = config::replaceFileWhole(*path, bytes))
    ::MessageBoxW(WindowView::handle(), shown(fillIn(traffic::SaveFailedText, {*problem})).c_str(),
                  shown(traffic::TrafficLogTitle).c_str(), MB_OK | MB_ICONWARNING);
}

void TrafficWindowView::clear() {
  // The log goes first: restart makes the rows from what the ring holds at that moment, and keeps
  // the chosen direction.
  log_.clear();
  rows_.restart();
  showAllRows();
}

void TrafficWindowView::filterDirection(HWND choice) {
  const LRESULT index = ::SendMessageW(choice, CB_GETCURSEL, 0, 0);
  rows_.filter(index == 1   ? std::optional(traffic::Direction::Sent)
               : index == 2 ? std::optional(traffic::Direction::Received)
                            : std::nullopt);
  showAllRows();
}

}  // namespace rx::win32
