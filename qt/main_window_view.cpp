/*
 * Builds the main window from the core's controls. The constructor lays out the tab pages, the
 * column of pictures and commands beside them and the status bar, and gives each page an empty
 * layout that callers fill with frames afterwards. A change of page goes from the tab widget to
 * the core, whether it came from a click or from a shortcut. The keyboard order depends on the
 * controls inside those frames, so it is settled at the first showing and not in the constructor.
 */
#include "qt/main_window_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/main_window.h"
#include "platform/texts.h"
#include "qt/controls_view.h"
#include "qt/translation.h"

namespace rx::qt {
namespace {

QLabel* makeHeading(Label& heading, QWidget* parent) {
  QLabel* label = makeLabel(heading, parent);
  QFont font = label->font();
  font.setPointSizeF(font.pointSizeF() * 1.4);
  font.setBold(true);
  label->setFont(font);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

// A picture with its caption below it.
QLayout* makeLink(Picture& picture, const char* icon, Label& caption, const char* name, QWidget* parent) {
  QLabel* image = makePicture(picture, icon, parent);
  QLabel* text = makeLabel(caption, parent);
  image->setObjectName(QString::fromLatin1(name));
  text->setAlignment(Qt::AlignCenter);
  auto* layout = new QVBoxLayout;
  layout->setSpacing(2);
  layout->addWidget(image, 0, Qt::AlignHCenter);
  layout->addWidget(text);
  return layout;
}

}  // namespace

// CustomizeWindowHint drops the default title bar buttons, so just the listed ones appear. There
// is no maximise button, in keeping with the fixed size set on the outer layout below.
MainWindowView::MainWindowView(app::MainWindow& main)
    : WindowView(main, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint,
                 Placement::CentreOnScreen) {
  setObjectName(QStringLiteral("main"));

  auto* tabs = tabs_ = new QTabWidget(this);
  tabs->setObjectName(QStringLiteral("tabs"));
  bindEnabled(main.tabs, tabs);
  // Indexed by page number, so it needs one entry for each page; nullptr marks the page without a
  // heading.
  Label* headings[] = {&main.factoryPageHeading, nullptr, &main.debugPageHeading};
  for (std::size_t n = 0; n < pages_.size(); ++n) {
    auto* page = new QWidget(tabs);
    auto* pageBox = new QVBoxLayout(page);
    if (headings[n] != nullptr) pageBox->addWidget(makeHeading(*headings[n], page));
    // The frames get a layout of their own inside the page's box, so frames added later stay below
    // the heading and above the stretch.
    auto* frames = new QVBoxLayout;
    pageBox->addLayout(frames);
    pageBox->addStretch();
    tabs->addTab(page, shown(app::MainWindow::PageCaptions[n]));
    pages_[n] = page;
    pageLayouts_[n] = frames;
  }
  // The core learns which page is shown: leaving "调试功能" stops its live reading.
  connect(tabs, &QTabWidget::currentChanged, this, [&main](int index) {
    // currentChanged gives -1 when no page is left, which would become a huge std::size_t. The
    // connection is made after the loop, so the change to page 0 caused by the first addTab does
    // not reach the core.
    if (index >= 0) main.choosePage(static_cast<std::size_t>(index));
  });
  // Ctrl+Tab and Ctrl+PgDn show the next page, Ctrl+Shift+Tab and Ctrl+PgUp the one
  // before, round, from anywhere in the window: QTabWidget turns only from inside itself,
  // and not with the page keys.
  const std::pair<QKeySequence, int> turns[] = {{QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
                                                {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
                                                {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
                                                {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}};
  for (const auto& [keys, step] : turns)
    connect(new QShortcut(keys, this), &QShortcut::activated, tabs, [tabs, step = step] {
      // The shortcuts belong to the window and still fire while the tabs are disabled, hence the
      // check. Adding count() keeps the sum from going negative: with three pages, a step back
      // from page 0 gives (0 - 1 + 3) % 3 = 2, and a step on from page 2 gives (2 + 1 + 3) % 3 =
      // 0.
      if (tabs->isEnabled()) tabs->setCurrentIndex((tabs->currentIndex() + step + tabs->count()) % tabs->count());
    });

  auto* side = commands_ = new QVBoxLayout;
  side->setSpacing(14);
  side->addLayout(
      makeLink(main.smsModuleLink, ":/icons/phone_message.svg", main.smsModuleCaption, "smsModuleLink", this));
  side->addLayout(
      makeLink(main.gprsModuleLink, ":/icons/gprs_antenna.svg", main.gprsModuleCaption, "gprsModuleLink", this));
  side->addLayout(
      makeLink(main.radioModuleLink, ":/icons/radio_tower.svg", main.radioModuleCaption, "radioModuleLink", this));
  side->addLayout(
      makeLink(main.controlModuleLink, ":/icons/gauge.svg", main.controlModuleCaption, "controlModuleLink", this));
  // Takes up the spare height, so the pictures stay at the top and the commands at the bottom.
  side->addStretch();
  // Kept as a member because addCommand and the keyboard order both place things relative to this
  // button.
  QPushButton* reselect = reselect_ = makeButton(main.choosePortButton, this);
  QPushButton* exit = exit_ = makeButton(main.exitButton, this);
  reselect->setObjectName(QStringLiteral("choosePortButton"));
  exit->setObjectName(QStringLiteral("exitButton"));
  side->addWidget(reselect);
  side->addWidget(exit);

  QStatusBar* status = makeStatusBar(main.statusBar, this);
  status->setObjectName(QStringLiteral("statusBar"));
  QPushButton* reconnect = makeButton(main.reconnect.reconnectButton, status);
  reconnect->setObjectName(QStringLiteral("reconnectButton"));
  status->addPermanentWidget(reconnect);
  const char16_t* panelNames[] = {RX_TR("rx", "当前串口"), RX_TR("rx", "厂家"), RX_TR("rx", "时钟")};
  for (int n = 1; n <= 3; ++n) {
    // Relies on makeStatusBar having named its labels Panel1 to Panel3; n counts from 1 to match,
    // and the name array is read at n - 1.
    auto* panel = status->findChild<QLabel*>(QStringLiteral("Panel%1").arg(n));
    panel->setAccessibleDescription(shown(panelNames[n - 1]));
    // Room for 24 digits in the panel's own font, 20 for the third. It is a minimum, so longer
    // text can still widen the panel.
    panel->setMinimumWidth(panel->fontMetrics().horizontalAdvance(QLatin1Char('0')) * (n == 3 ? 20 : 24));
  }

  auto* body = new QHBoxLayout;
  body->addWidget(tabs, 1);
  body->addLayout(side);
  auto* layout = new QVBoxLayout(this);
  // The window keeps to the size its layout asks for, and the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addLayout(body);
  layout->addWidget(status);
  followWindow();
}

// Takes the button over as a child of the window and inserts it just before the re-select button,
// so commands appear in the order they were added: A, then B, then re-select.
void MainWindowView::addCommand(QPushButton* command) {
  command->setParent(this);
  commands_->insertWidget(commands_->indexOf(reselect_), command);
}

void MainWindowView::showEvent(QShowEvent* event) {
  // A window can be shown many times; the flag lets the ordering run at the first showing only.
  if (!keyOrderSet_) putCommandsLastInKeyOrder();  // the pages' frames are all there by now
  WindowView::showEvent(event);
}

// The keyboard goes through the pages' controls before the commands beside them.
void MainWindowView::putCommandsLastInKeyOrder() {
  keyOrderSet_ = true;
  // Starts at the tabs themselves, so the commands still follow them when no page has a control
  // that takes Tab.
  QWidget* last = tabs_;
  // The focus chain is a ring, so the walk ends on coming back to the tabs. The last descendant
  // that accepts Tab wins, on whichever page it sits.
  for (QWidget* w = tabs_->nextInFocusChain(); w != tabs_; w = w->nextInFocusChain())
    if (tabs_->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus)) last = w;
  // setTabOrder puts its second widget right after its first, so re-select must be placed before
  // exit can be put behind it.
  QWidget::setTabOrder(last, reselect_);
  QWidget::setTabOrder(reselect_, exit_);
}

}  // namespace rx::qt
