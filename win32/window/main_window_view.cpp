/*
 * Builds the main window's controls and keeps the tab control, the page on show and the core's
 * MainWindow in step. The constructor makes the tabs and page headings, callers then fill the
 * pages between beginPage() and endPage() and add commands, and finish() joins everything into one
 * layout. Controls made for a page are collected in pageWindows_, which showPage() walks to put
 * the other pages away. A page change starts with a tab click in TabsView or with the core's
 * pageChanged; both lead to showPage().
 */
#include "win32/window/main_window_view.h"

#include <commctrl.h>

#include "app/main_window.h"
#include "platform/texts.h"
#include "win32/window/controls_view.h"
#include "win32/window/language.h"
#include "win32/window/pictures.h"

namespace rx::win32 {
namespace {

// The status bar's panels; a click on one presses it.
class StatusBarView : public Follow {
 public:
  StatusBarView(StatusBar& bar, HWND window, Surface& surface) : Follow(bar, window, surface), bar_(bar) { refresh(); }
  void notify(const NMHDR& header) override {
    if (header.code != NM_CLICK) return;
    const auto& mouse = reinterpret_cast<const NMMOUSE&>(header);
    // Windows counts the panels from 0 and the core from 1, so a click on item 2 presses panel 3.
    // An item number at or past panelCount() is no panel and is dropped.
    if (mouse.dwItemSpec < bar_.panelCount()) bar_.pressPanel(mouse.dwItemSpec + 1);
  }

 private:
  void show() override {
    for (std::size_t n = 1; n <= bar_.panelCount(); ++n)
      ::SendMessageW(window(), SB_SETTEXTW, n - 1, reinterpret_cast<LPARAM>(shown(bar_.panel(n)).c_str()));
  }
  StatusBar& bar_;
};

// The tab control: enabled with the core's tabs; the operator's choice of a page goes to
// the core, which learns which page shows (leaving "调试功能" stops its live reading).
class TabsView : public Follow {
 public:
  TabsView(app::MainWindow& main, HWND window, Surface& surface, std::function<void(std::size_t)> showPage)
      : Follow(main.tabs, window, surface), main_(main), showPage_(std::move(showPage)) {
    refresh();
  }
  void notify(const NMHDR& header) override {
    // Windows sends this for the operator's choice but not for TCM_SETCURSEL, so a page set by the
    // core does not come back here as a new choice.
    if (header.code != TCN_SELCHANGE) return;
    const LRESULT index = ::SendMessageW(window(), TCM_GETCURSEL, 0, 0);
    // -1 means no tab is selected; cast to size_t it would become a huge page number.
    if (index < 0) return;
    showPage_(static_cast<std::size_t>(index));
    main_.choosePage(static_cast<std::size_t>(index));
  }

 private:
  app::MainWindow& main_;
  std::function<void(std::size_t)> showPage_;
};

// The tab control with the pages inside it, each as large as the largest.
class TabsNode : public Node {
 public:
  TabsNode(HWND tabs, std::array<std::unique_ptr<Box>, 3>& pages) : tabs_(tabs), pages_(pages) {}
  Size preferred() const override {
    Size page;
    for (const auto& box : pages_) {
      const Size size = box->preferred();
      // Width and height are compared separately: pages of 400 by 300 and 350 by 320 need 400 by
      // 320.
      page = {std::max(page.width, size.width), std::max(page.height, size.height)};
    }
    // TRUE grows the page's rectangle to that of the whole control. The tabs and border push left
    // and top below zero, so the size is the difference of the edges.
    RECT frame{0, 0, page.width, page.height};
    ::SendMessageW(tabs_, TCM_ADJUSTRECT, TRUE, reinterpret_cast<LPARAM>(&frame));
    return {frame.right - frame.left, frame.bottom - frame.top};
  }
  void place(const RECT& area) override {
    ::MoveWindow(tabs_, area.left, area.top, area.right - area.left, area.bottom - area.top, FALSE);
    RECT inside = area;
    ::SendMessageW(tabs_, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&inside));
    // The pages share one area and the hidden ones are placed too, so turning a page needs no new
    // layout.
    for (const auto& box : pages_) box->place(inside);
  }

 private:
  HWND tabs_;
  std::array<std::unique_ptr<Box>, 3>& pages_;
};

// A picture with its caption below it.
std::unique_ptr<Box> makeLink(Picture& picture, int icon, Label& caption, Surface& s) {
  const HWND image = makePicture(picture, icon, s);
  const HWND text = makeLabel(caption, s, SS_CENTER);
  auto link = column(s.scaled(2));
  const int side = s.scaled(48);
  link->add(control(image, {side, side}));
  link->add(control(text, {s.textWidth(shown(caption.caption())), s.textHeight()}, Fill::Width));
  return link;
}

}  // namespace

MainWindowView::MainWindowView(app::MainWindow& main, HFONT font, HFONT headingFont)
    : WindowView(main, font, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, Placement::CentreOnScreen), main_(main) {
  Surface& s = surface();
  tabs_ = s.create(WC_TABCONTROLW, {}, WS_VISIBLE | WS_CLIPSIBLINGS);
  for (std::size_t n = 0; n < app::MainWindow::PageCaptions.size(); ++n) {
    std::wstring caption = shown(app::MainWindow::PageCaptions[n]);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = caption.data();
    ::SendMessageW(tabs_, TCM_INSERTITEMW, n, reinterpret_cast<LPARAM>(&item));
  }
  s.bind(tabs_, std::make_unique<TabsView>(main, tabs_, s, [this](std::size_t page) { showPage(page); }));
  // A change made by the core has to move the tab itself, and as TCM_SETCURSEL raises no
  // TCN_SELCHANGE, showPage() is called here as well.
  pageChanged_ = main.pageChanged.connect([this] {
    ::SendMessageW(tabs_, TCM_SETCURSEL, main_.page(), 0);
    showPage(main_.page());
  });

  Label* headings[] = {&main.factoryPageHeading, nullptr, &main.debugPageHeading};
  for (std::size_t n = 0; n < pages_.size(); ++n) {
    pages_[n] = column(s.scaled(8));
    if (headings[n] == nullptr) continue;
    s.setPage(&pageWindows_[n]);
    const HWND heading = makeLabel(*headings[n], s, SS_CENTER);
    ::SendMessageW(heading, WM_SETFONT, reinterpret_cast<WPARAM>(headingFont), FALSE);
    // The heading's font is bold and 7/5 of the text font's height, so the text measures are
    // enlarged by half: a 20-pixel line gets 30.
    pages_[n]->add(control(heading, {s.textWidth(shown(headings[n]->caption())) * 3 / 2, s.textHeight() * 3 / 2},
                           Fill::Width));
    s.setPage(nullptr);
  }
}

// n indexes the arrays directly, so it must be 0 to 2. Each call needs its endPage(), or controls
// built later would still be counted as this page's.
Box& MainWindowView::beginPage(int n) {
  const auto page = static_cast<std::size_t>(n);
  surface().setPage(&pageWindows_[page]);
  surface().enter(main_.tabs);
  return *pages_[page];
}

void MainWindowView::endPage() {
  surface().leave();
  surface().setPage(nullptr);
}

// Only noted here: finish() does the placing, so a command added after it would not enter the
// layout.
void MainWindowView::addCommand(HWND command, Size size) { commands_.emplace_back(command, size); }

void MainWindowView::addStatusCommand(HWND command, Size size) { statusCommands_.emplace_back(command, size); }

void MainWindowView::finish() {
  Surface& s = surface();
  auto side = column(s.scaled(14));
  side->add(makeLink(main_.smsModuleLink, RX_PICTURE_PHONE_MESSAGE, main_.smsModuleCaption, s));
  side->add(makeLink(main_.gprsModuleLink, RX_PICTURE_GPRS_ANTENNA, main_.gprsModuleCaption, s));
  side->add(makeLink(main_.radioModuleLink, RX_PICTURE_RADIO_TOWER, main_.radioModuleCaption, s));
  side->add(makeLink(main_.controlModuleLink, RX_PICTURE_GAUGE, main_.controlModuleCaption, s));
  side->addStretch();
  for (const auto& [command, size] : commands_) side->add(control(command, size, Fill::Width));
  for (Button* button : {&main_.choosePortButton, &main_.exitButton})
    side->add(control(makeButton(*button, s), s.buttonSize(shown(button->caption())), Fill::Width));

  // The CCS styles keep the bar from docking and sizing itself at the window's edge, since the
  // layout places it on a line shared with buttons.
  status_ = s.create(STATUSCLASSNAMEW, {}, WS_VISIBLE | CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER);
  s.bind(status_, std::make_unique<StatusBarView>(main_.statusBar, status_, s));
  const HWND reconnect = makeButton(main_.reconnect.reconnectButton, s);

  auto body = row(s.scaled(10));
  body->add(std::make_unique<TabsNode>(tabs_, pages_), 1);
  body->add(std::move(side));
  auto status = row(s.scaled(6));
  status->add(control(status_, {0, s.textHeight() + s.scaled(8)}, Fill::Width), 1);
  status->add(control(reconnect, s.buttonSize(shown(main_.reconnect.reconnectButton.caption()))));
  for (const auto& [command, size] : statusCommands_) status->add(control(command, size));
  auto content = column(s.scaled(6));
  content->add(std::move(body));
  content->add(std::move(status));
  // The content is set before the bar is measured, because the clock's edge is counted back from
  // the bar's right end.
  setContent(std::move(content), s.scaled(8));

  // Panels as wide as Qt's: the port and the maker 24 digits, the clock 20; the maker's
  // panel takes what is left.
  RECT bar{};
  ::GetClientRect(status_, &bar);
  const int digit = s.textWidth(L"0");
  const int clock = bar.right - digit * 20 - s.scaled(8);
  // SB_SETPARTS takes right edges, not widths, and -1 means the bar's end. With a digit of 8, a
  // bar of 1000 and a margin of 8, the clock starts at 1000 - 160 - 8 = 832, so the edges are 192,
  // 832 and -1.
  const int edges[] = {digit * 24, clock, -1};
  ::SendMessageW(status_, SB_SETPARTS, 3, reinterpret_cast<LPARAM>(edges));
  ::SendMessageW(status_, WM_SIZE, 0, 0);
  // The tab control lies under the pages' controls.
  ::SetWindowPos(tabs_, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  showPage(main_.page());
  followWindow();
}

bool MainWindowView::turnPage(int step) {
  // As a click on the tab would: not while the tabs are disabled.
  if (!::IsWindowEnabled(tabs_)) return true;
  // count is added because a negative remainder stays negative in C++: from page 0 with step -1,
  // (0 - 1 + 3) % 3 is 2, the last page. Only the core is told here; the pageChanged handler moves
  // the tab and shows the page.
  const auto count = static_cast<int>(pageWindows_.size());
  main_.choosePage(static_cast<std::size_t>((static_cast<int>(main_.page()) + step + count) % count));
  return true;
}

// The focus is read before any window is put away, since that may change it. A focus outside the
// pages, such as on the tabs, is left alone.
void MainWindowView::showPage(std::size_t page) {
  const HWND focus = ::GetFocus();
  bool focusLeaves = false;
  for (std::size_t n = 0; n < pageWindows_.size(); ++n)
    for (const HWND window : pageWindows_[n]) {
      setOffPage(window, n != page);
      focusLeaves = focusLeaves || (n != page && window == focus);
    }
  // The tab control draws itself whole: drawn in the parts the pages uncover, its themed
  // border came out a shade different from one page turn to the next.
  ::InvalidateRect(tabs_, nullptr, TRUE);
  // The focus leaves with its page for the first control of the page shown.
  if (!focusLeaves) return;
  // A window of the shown page can still be hidden or disabled for its own reasons, so each is
  // tested in list order. If none qualifies, the focus is not moved.
  for (const HWND window : pageWindows_[page])
    if ((::GetWindowLongPtrW(window, GWL_STYLE) & WS_TABSTOP) != 0 && ::IsWindowVisible(window) &&
        ::IsWindowEnabled(window)) {
      ::SetFocus(window);
      return;
    }
}

}  // namespace rx::win32
