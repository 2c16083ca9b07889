/*
 * Builds Qt widgets for the core's controls and ties the two together. Clicks run lambdas that
 * call press() or pressPanel() on the control, while follow() copies the control's state to the
 * widget once at creation and again after each viewChanged. Button and frame captions are read
 * only at creation; label, progress and panel contents are refreshed. The click lambdas hold plain
 * references, so a control must live as long as its widget can be clicked.
 */
#include "qt/controls_view.h"

#include <mutex>

#include <QGroupBox>
#include <QKeySequence>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QSvgRenderer>

#include "platform/controls.h"
#include "qt/clickable_label.h"
#include "qt/follow.h"
#include "qt/translation.h"

// The icons live in this library's resources, which a static library must ask for.
static void loadIcons() { Q_INIT_RESOURCE(icons); }

namespace rx::qt {
namespace {

class PictureView : public ClickableLabel {
 public:
  PictureView(Picture& picture, const char* svgResource, QWidget* parent)
      : ClickableLabel([&picture] { picture.press(); }, parent) {
    // The icon resources must be registered before load() below can find its path; the first
    // picture does it for the rest.
    static std::once_flag icons;
    std::call_once(icons, loadIcons);
    svg_.load(QString::fromUtf8(svgResource));
    svg_.setAspectRatioMode(Qt::KeepAspectRatio);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(48, 48);
    // follow() sets the tool tip before it runs this lambda, so the accessible name takes the new
    // text.
    follow(picture, this, [](PictureView& view) { view.setAccessibleName(view.toolTip()); });
  }

 protected:
  // Drawn at paint time, so it stays sharp at any screen scale.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    svg_.render(&painter, QRectF(contentsRect()));
  }

 private:
  QSvgRenderer svg_;
};

}  // namespace

QPushButton* makeButton(Button& button, QWidget* parent) {
  auto* widget = new QPushButton(shown(button.caption()), parent);
  QObject::connect(widget, &QPushButton::clicked, widget, [&button] { button.press(); });
  if (button.isCancel()) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), widget);
    // Window context lets Escape press the cancel button wherever the focus is in its window.
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, widget, [&button] { button.press(); });
  }
  follow(button, widget, [&button](QPushButton& shown) { shown.setVisible(button.visible()); });
  return widget;
}

QLabel* makeLabel(Label& label, QWidget* parent) {
  auto* widget = new QLabel(parent);
  follow(label, widget, [&label](QLabel& shown) { shown.setText(qt::shown(label.caption())); });
  return widget;
}

QLabel* makePicture(Picture& picture, const char* svgResource, QWidget* parent) {
  return new PictureView(picture, svgResource, parent);
}

QGroupBox* makeFrame(Container& frame, QWidget* parent) {
  auto* widget = new QGroupBox(shown(frame.caption()), parent);
  bindEnabled(frame, widget);
  return widget;
}

QProgressBar* makeProgressBar(ProgressBar& bar, QWidget* parent) {
  auto* widget = new QProgressBar(parent);
  widget->setRange(0, 100);
  // QProgressBar ignores a value outside 0 to 100 and keeps showing the one before.
  follow(bar, widget, [&bar](QProgressBar& shown) { shown.setValue(bar.value()); });
  return widget;
}

QStatusBar* makeStatusBar(StatusBar& bar, QWidget* parent) {
  auto* widget = new QStatusBar(parent);
  widget->setSizeGripEnabled(false);
  // Panels count from 1, in the control and in the object names. n is captured by value, so each
  // label keeps its own number.
  for (std::size_t n = 1; n <= bar.panelCount(); ++n) {
    auto* panel = new ClickableLabel([&bar, n] { bar.pressPanel(n); }, widget);
    panel->setObjectName(QStringLiteral("Panel%1").arg(n));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);
    // With three panels the first two share the spare width and the last, with stretch 0, keeps
    // its own.
    widget->addWidget(panel, n < bar.panelCount() ? 1 : 0);
  }
  // Finds the labels by the names set above, so it relies on a panel count that does not grow
  // after creation.
  follow(bar, widget, [&bar](QStatusBar& widget) {
    for (std::size_t n = 1; n <= bar.panelCount(); ++n)
      widget.findChild<QLabel*>(QStringLiteral("Panel%1").arg(n))->setText(shown(bar.panel(n)));
  });
  return widget;
}

// The empty lambda is enough, as follow() itself sets the enabled state, tool tip and highlight.
void bindEnabled(Control& control, QWidget* widget) {
  follow(control, widget, [](QWidget&) {});
}

}  // namespace rx::qt
