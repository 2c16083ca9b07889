#include "qt/translation.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>
#include <algorithm>
#include <vector>

#include "platform/texts.h"
#include "qt/qt_text.h"

namespace rx::qt {
namespace {

Language language = Language::Chinese;

// A filled pattern as an expression that takes its arguments apart; a placeholder used
// twice must hold the same text both times.
struct PatternMatch {
  QRegularExpression expression;
  std::vector<int> groupOf;  // capture group of %1, %2...; 0 where unused
  int literalLength = 0;     // more literal text: the more specific pattern
};

PatternMatch compile(const QString& pattern) {
  PatternMatch match;
  QString expression = QStringLiteral("^");
  QString literal;
  int groups = 0;
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const int n = i + 1 < pattern.size() ? pattern[i + 1].digitValue() : -1;
    if (pattern[i] != QLatin1Char('%') || n < 1) {
      literal += pattern[i];
      continue;
    }
    expression += QRegularExpression::escape(literal);
    match.literalLength += static_cast<int>(literal.size());
    literal.clear();
    if (match.groupOf.size() < static_cast<std::size_t>(n)) match.groupOf.resize(static_cast<std::size_t>(n), 0);
    int& group = match.groupOf[static_cast<std::size_t>(n - 1)];
    expression += group == 0 ? QStringLiteral("(.*?)") : QStringLiteral("\\%1").arg(group);
    if (group == 0) group = ++groups;
    ++i;
  }
  expression += QRegularExpression::escape(literal) + QStringLiteral("$");
  match.literalLength += static_cast<int>(literal.size());
  match.expression = QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption);
  return match;
}

const PatternMatch& compiled(const Text& pattern) {
  static QHash<QString, PatternMatch> cache;
  const QString key = toQString(pattern);
  auto found = cache.find(key);
  if (found == cache.end()) found = cache.insert(key, compile(key));
  return *found;
}

QString translated(const QString& text, bool* found) {
  const QByteArray source = text.toUtf8();
  const QString english = QCoreApplication::translate("rx", source.constData());
  *found = english != text;
  return english;
}

// Chinese characters and punctuation, full-width forms included.
bool isChinese(QChar c) {
  return (c.unicode() >= 0x3000 && c.unicode() <= 0x9FFF) || (c.unicode() >= 0xFF00 && c.unicode() <= 0xFFEF);
}

// Chinese characters an English reading still holds: the fewer, the better the reading.
int untranslated(const QString& text) { return static_cast<int>(std::count_if(text.begin(), text.end(), isChinese)); }

struct Reading {
  QString english;
  int left = 0;  // untranslated characters
};

// Reads one shown text. A text of several patterns nested ("A (x)、B (y)") matches more
// than one of them; each is tried, pieces in turn, and the reading that leaves the least
// Chinese wins, the more specific pattern on a tie. Each piece is read once.
class Reader {
 public:
  Reading read(const QString& chinese) {
    if (const auto known = readings_.constFind(chinese); known != readings_.constEnd()) return *known;
    bool found = false;
    const QString english = translated(chinese, &found);
    Reading best{chinese, untranslated(chinese)};
    if (found) {
      best = {english, untranslated(english)};
    } else {
      int bestLiteral = -1;
      for (const Text& pattern : filledPatterns()) {
        const PatternMatch& candidate = compiled(pattern);
        if (candidate.literalLength == 0) continue;
        const QRegularExpressionMatch parts = candidate.expression.match(chinese);
        if (!parts.hasMatch()) continue;
        const Reading reading = filled(translated(toQString(pattern), &found), candidate, parts);
        if (bestLiteral < 0 || reading.left < best.left ||
            (reading.left == best.left && candidate.literalLength > bestLiteral)) {
          best = reading;
          bestLiteral = candidate.literalLength;
        }
      }
    }
    readings_.insert(chinese, best);
    return best;
  }

 private:
  // The pattern's English with each argument read in turn, in one pass, so an argument
  // holding "%2" stays as it is.
  Reading filled(const QString& english, const PatternMatch& pattern, const QRegularExpressionMatch& parts) {
    Reading out;
    for (qsizetype i = 0; i < english.size(); ++i) {
      const int n = i + 1 < english.size() ? english[i + 1].digitValue() : -1;
      if (english[i] == QLatin1Char('%') && n >= 1 && static_cast<std::size_t>(n) <= pattern.groupOf.size() &&
          pattern.groupOf[static_cast<std::size_t>(n - 1)] > 0) {
        const Reading piece = read(parts.captured(pattern.groupOf[static_cast<std::size_t>(n - 1)]));
        out.english += piece.english;
        out.left += piece.left;
        ++i;
      } else {
        out.english += english[i];
        out.left += isChinese(english[i]) ? 1 : 0;
      }
    }
    return out;
  }

  QHash<QString, Reading> readings_;
};

}  // namespace

void useLanguage(Language chosen) {
  static QTranslator english;
  // Qt's own texts (standard buttons, file dialogs) are English unless Qt's catalogue is
  // loaded; where it is not installed they stay English.
  static QTranslator qtChinese;
  language = chosen;
  // Each at most once in the application's list, however often a language is chosen.
  QCoreApplication::removeTranslator(&english);
  QCoreApplication::removeTranslator(&qtChinese);
  if (chosen == Language::Chinese) {
    if (!qtChinese.isEmpty() ||
        qtChinese.load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      QCoreApplication::installTranslator(&qtChinese);
    return;
  }
  if (english.isEmpty() && !english.load(QStringLiteral(":/i18n/rx58l0103_en.qm")))
    qFatal("The English catalogue is not built into the program");
  QCoreApplication::installTranslator(&english);
}

Language currentLanguage() { return language; }

QString shown(const Text& text) {
  const QString chinese = toQString(text);
  if (language == Language::Chinese || text.empty()) return chinese;
  return Reader().read(chinese).english;
}

}  // namespace rx::qt
