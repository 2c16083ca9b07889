/*
 * Translates between languages and their codes, picks the language to start in from the first
 * source that gives one, and stores the operator's choice through QSettings.
 */
#include "qt/language_choice.h"

#include <QSettings>

namespace rx::qt {
namespace {

const QString LanguageKey = QStringLiteral("interface/language");

QSettings settings() { return QSettings(QStringLiteral("rx58l0103"), QStringLiteral("rx58l0103")); }

}  // namespace

std::optional<Language> languageNamed(const QString& code) {
  if (code == QStringLiteral("en")) return Language::English;
  if (code == QStringLiteral("zh")) return Language::Chinese;
  return std::nullopt;
}

QString codeOf(Language language) { return language == Language::English ? QStringLiteral("en") : QStringLiteral("zh"); }

Language chosenLanguage(const std::optional<Language>& fromCommandLine) {
  if (fromCommandLine) return *fromCommandLine;
  // An unknown code here is passed over without a message, and the stored choice decides.
  if (auto fromEnvironment = languageNamed(qEnvironmentVariable("RX58_LANG"))) return *fromEnvironment;
  // A key never stored matches neither code, so value_or() gives Chinese.
  return languageNamed(settings().value(LanguageKey).toString()).value_or(Language::Chinese);
}

void rememberLanguage(Language language) { settings().setValue(LanguageKey, codeOf(language)); }

}  // namespace rx::qt
