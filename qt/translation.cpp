#include "qt/translation.h"

#include <QCoreApplication>
#include <QHash>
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

}  // namespace

void useLanguage(Language chosen) {
  static QTranslator english;
  language = chosen;
  if (chosen == Language::Chinese) {
    QCoreApplication::removeTranslator(&english);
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
  bool found = false;
  QString english = translated(chinese, &found);
  if (found) return english;

  const PatternMatch* best = nullptr;
  QRegularExpressionMatch parts;
  for (const Text& pattern : filledPatterns()) {
    const PatternMatch& candidate = compiled(pattern);
    if (best && candidate.literalLength <= best->literalLength) continue;
    QRegularExpressionMatch m = candidate.expression.match(chinese);
    if (!m.hasMatch()) continue;
    best = &candidate;
    parts = m;
    english = translated(toQString(pattern), &found);
  }
  if (!best) return chinese;
  // Arguments go in one pass, so an argument holding "%2" stays as it is.
  QString out;
  for (qsizetype i = 0; i < english.size(); ++i) {
    const int n = i + 1 < english.size() ? english[i + 1].digitValue() : -1;
    if (english[i] == QLatin1Char('%') && n >= 1 && static_cast<std::size_t>(n) <= best->groupOf.size() &&
        best->groupOf[static_cast<std::size_t>(n - 1)] > 0) {
      out += shown(toText(parts.captured(best->groupOf[static_cast<std::size_t>(n - 1)])));
      ++i;
    } else {
      out += english[i];
    }
  }
  return out;
}

}  // namespace rx::qt
