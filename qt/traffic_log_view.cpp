/*
 * Chains the recorder on the link's observers, the log on the recorder and the window on the log,
 * then adds the button that opens the window. Each is built from the one before, so their order in
 * the class matters.
 */
#include "qt/traffic_log_view.h"

#include <QKeySequence>
#include <QPushButton>
#include <chrono>

#include "link/link.h"
#include "qt/log_categories.h"
#include "qt/main_window_view.h"
#include "qt/qt_text.h"
#include "qt/translation.h"
#include "traffic/trace_line.h"
#include "traffic/traffic_texts.h"

namespace rx::qt {

TrafficLogView::TrafficLogView(link::Link& link, MainWindowView& main)
    : recorder_(link.observers, [] { return std::chrono::system_clock::now(); }), log_(recorder_), window_(log_) {
  auto* open = new QPushButton(shown(traffic::TrafficLogTitle));
  open->setObjectName(QStringLiteral("trafficLogButton"));
  open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  open->setToolTip(open->shortcut().toString(QKeySequence::NativeText));
  main.addCommand(open);
  QObject::connect(open, &QPushButton::clicked, &window_, [this] { window_.open(); });

  // linkLog_ is the last member, so it is destroyed before the recorder it listens to.
  linkLog_ = recorder_.recorded.connect([](const traffic::FrameRecord& frame) {
    if (linkLog().isDebugEnabled()) qCDebug(linkLog).noquote() << toQString(traffic::traceLine(frame));
  });
}

}  // namespace rx::qt
