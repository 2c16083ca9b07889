// Linked into a copy of the tool's own program, whose main() is untouched: once the
// first window has painted, prints the steady clock in nanoseconds and ends the process.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

void reportAndEnd() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  std::printf("%lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
  std::fflush(stdout);
  std::_Exit(0);
}

class FirstPaint : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
      seen_ = true;
      // A window paints all its widgets in one go: the next turn of the loop comes after.
      QTimer::singleShot(0, reportAndEnd);
    }
    return false;
  }

 private:
  bool seen_ = false;
};

void watchForFirstPaint() {
  QCoreApplication::instance()->installEventFilter(new FirstPaint(QCoreApplication::instance()));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForFirstPaint)
