/*
 * Gives the current date and time as text in the system locale's formats, and a separate running
 * time for measuring intervals.
 */
#include "qt/qt_clock.h"

#include <QDateTime>
#include <QLocale>

#include "qt/qt_text.h"

namespace rx::qt {
namespace {

// The locale's long time format without the time zone: hours, minutes and seconds.
QString timeWithSeconds(const QLocale& locale) {
  QString format;
  bool quoted = false;
  // A letter t outside quotes stands for the time zone and is dropped; inside quotes it is literal
  // text and stays. "h:mm:ss AP t" becomes "h:mm:ss AP", with simplified removing the space left
  // at the end.
  for (QChar c : locale.timeFormat(QLocale::LongFormat)) {
    if (c == QLatin1Char('\'')) quoted = !quoted;
    if (quoted || c != QLatin1Char('t')) format += c;
  }
  return format.simplified();
}

}  // namespace

Text QtClock::nowText() {
  const QLocale locale = QLocale::system();
  const QDateTime now = QDateTime::currentDateTime();
  return toText(locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                locale.toString(now.time(), timeWithSeconds(locale)));
}

// The steady clock does not jump when the system time is set. Its starting point is arbitrary, so
// only the difference between two calls means anything.
std::chrono::milliseconds QtClock::elapsed() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace rx::qt
