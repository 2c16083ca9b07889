/*
 * Ties a Qt widget to a core window. Each view enters itself in a shared map, through which a view
 * finds that of its window's owner. After followWindow() every change signal leads to showState(),
 * which sets the title and hides, or places and shows, the widget.
 */
#include "qt/window_view.h"

#include <map>

#include <QCloseEvent>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include "platform/window.h"
#include "qt/translation.h"

namespace rx::qt {
namespace {

std::map<const Window*, WindowView*>& views() {
  static std::map<const Window*, WindowView*> shown;
  return shown;
}

}  // namespace

WindowView::WindowView(Window& window, Qt::WindowFlags flags, Placement placement, bool closable)
    : QWidget(nullptr, flags), window_(window), placement_(placement), closable_(closable) {
  views()[&window_] = this;
}

WindowView::~WindowView() { views().erase(&window_); }

WindowView* WindowView::of(const Window* window) {
  const auto found = views().find(window);
  return found == views().end() ? nullptr : found->second;
}

// The connection holds a guarded pointer, so a signal that comes after the view is destroyed does
// nothing.
void WindowView::followWindow() {
  const QPointer<WindowView> alive(this);
  window_.viewChanged.connect([alive] {
    if (alive) alive->showState();
  });
  showState();
}

void WindowView::showState() {
  setWindowTitle(shown(window_.caption()));
  if (!window_.visible()) {
    hide();
    return;
  }
  // A view already on screen gets only its new title, so a change neither moves it nor takes the
  // focus.
  if (isVisible()) return;
  const WindowView* owner = of(window_.owner());
  QWindow* ownerWindow = nullptr;
  if (owner != nullptr) {
    owner->winId();  // make sure it has a native window
    ownerWindow = owner->windowHandle();
  }
  // The native window has to exist before windowHandle() can be given its owner.
  winId();
  windowHandle()->setTransientParent(ownerWindow);
  place(owner);
  show();
  raise();
  activateWindow();
}

// Centres on a visible owner at each showing, otherwise on the screen and only the first time.
void WindowView::place(const QWidget* owner) {
  const bool onOwner = placement_ == Placement::CentreOnOwner && owner != nullptr && owner->isVisible();
  if (!onOwner && placedOnce_) return;  // the operator may have moved it since
  adjustSize();
  const QRect area = onOwner ? owner->frameGeometry() : screen()->availableGeometry();
  move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), area).topLeft());
  placedOnce_ = true;
}

void WindowView::restorePlacement(const QByteArray& geometry) {
  if (!geometry.isEmpty() && restoreGeometry(geometry)) placedOnce_ = true;
}

void WindowView::closeEvent(QCloseEvent* event) {
  if (closable_ && window_.requestClose())
    event->accept();
  else
    event->ignore();
}

}  // namespace rx::qt
