/*
 * Turns the alarm table into comparable text by two routes: one reads the widgets of a window, the
 * other computes the same lines from a module state. Both pass their values through the same two
 * formatters, so a differing line means a differing value and not a differing layout. Each list
 * starts with the common settings, followed by channels 0 to 11 in order, and the comparison pairs
 * lines by position.
 */
#include "tests/e2e/table_lines.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include "qt/translation.h"

namespace rx::e2e {
namespace {

constexpr int DigitalInputs = 4;
// Indexed by a channel's relay value, so the order matters: 0 gives 无 and 2 gives 继电器2.
constexpr const char16_t* Relays[] = {u"无", u"继电器1", u"继电器2", u"继电器3"};
// Number k (1..5) of a row is number1Box .. number5Box.
constexpr const char* NumberBoxes[] = {"number1Box", "number2Box", "number3Box", "number4Box", "number5Box"};

// One hex digit counted from 1: channel 0 is "1", 9 is "A" and 11 is "C".
QString code(int channel) { return QString::number(channel + 1, 16).toUpper(); }
QString indexed(const char* name, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); }

template <class W>
W& child(QWidget& window, const QString& name) {
  W* widget = window.findChild<W*>(name);
  // A widget of that name but of another class also ends the run here, since findChild matches
  // both.
  if (widget == nullptr) qFatal("no widget %s", qPrintable(name));
  return *widget;
}

std::string line(int channel, bool enabled, const QString& level, const QString& relay, const QString& numbers,
             const QString& message) {
  // A single arg call fills all the places in one pass, so a message that itself contains "%1"
  // stays as it is.
  return QStringLiteral("channel %1: enabled %2, level %3, relay %4, numbers %5, message \"%6\"")
      .arg(code(channel), enabled ? "yes" : "no", level, relay, numbers, message)
      .toStdString();
}

std::string common(const QString& count, const QString& interval, const QString& coefficient) {
  return QStringLiteral("count %1, interval %2, coefficient %3").arg(count, interval, coefficient).toStdString();
}

}  // namespace

QString volts(std::uint8_t b) {
  // 128 gives 3232 / 64 = 50, shown as "5.0"; 255 gives 6407 / 64 = 100, shown as "10.0".
  const int tenths = (b * 25 + 32) / 64;  // b × 100 / 256, halves up
  return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
}

Lines shownTable(QWidget& w) {
  Lines lines;
  lines.push_back(common(child<QLineEdit>(w, "alarmCountField").text(), child<QLineEdit>(w, "alarmIntervalField").text(),
                  child<QLineEdit>(w, "windowCoefficientField").text()));
  for (int i = 0; i < 12; ++i) {
    // Widgets are numbered by channel, so the first threshold field read is thresholdField(4),
    // while the state keeps that value at thresholds[0].
    const QString level = i < DigitalInputs ? child<QComboBox>(w, indexed("levelBox", i)).currentText()
                                            : child<QLineEdit>(w, indexed("thresholdField", i)).text();
    QString numbers;
    for (const char* box : NumberBoxes) numbers += child<QCheckBox>(w, indexed(box, i)).isChecked() ? '1' : '0';
    lines.push_back(line(i, child<QCheckBox>(w, indexed("enabledBox", i)).isChecked(), level,
                  child<QComboBox>(w, indexed("relayBox", i)).currentText(), numbers,
                  child<QLineEdit>(w, indexed("messageField", i)).text()));
  }
  return lines;
}

// As the screen shows it, in the interface's language.
Lines tableOf(const sim::ModuleState& s) {
  Lines lines;
  lines.push_back(common(QString::number(s.alarmCount), QString::number(s.alarmIntervalMinutes), volts(s.windowCoefficient)));
  for (int i = 0; i < 12; ++i) {
    const sim::AlarmChannel& ch = s.channels[static_cast<std::size_t>(i)];
    const QString level = i < DigitalInputs ? qt::shown((s.diLevels >> i & 1) ? u"高" : u"低")
                                            : volts(s.thresholds[static_cast<std::size_t>(i - DigitalInputs)]);
    QString numbers;
    // Lowest bit first, to match the box order: a mask of 5 becomes "10100".
    for (int k = 0; k < 5; ++k) numbers += (ch.numbers >> k & 1) ? '1' : '0';
    lines.push_back(line(i, ch.enabled, level, qt::shown(Relays[ch.relay]), numbers,
                  QString::fromStdU16String(ch.message)));
  }
  return lines;
}

::testing::AssertionResult sameTable(const Lines& shown, const Lines& expected) {
  if (shown == expected) return ::testing::AssertionSuccess();
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  // Runs to the longer list's end, so a line without a partner is reported against "(none)".
  for (std::size_t n = 0; n < std::max(shown.size(), expected.size()); ++n) {
    const std::string s = n < shown.size() ? shown[n] : "(none)";
    const std::string e = n < expected.size() ? expected[n] : "(none)";
    if (s != e) failure << "\n  shown:    " << s << "\n  expected: " << e;
  }
  return failure;
}

}  // namespace rx::e2e
