#pragma once
// Which language the interface starts in: --lang, else RX58_LANG, else the choice made
// in the About box (remembered in the settings), else Chinese, whatever the system's
// locale. A choice takes effect on the next start.

#include <QString>
#include <optional>

#include "qt/translation.h"

namespace rx::qt {

// "en" or "zh"; nothing for any other code.
std::optional<Language> languageNamed(const QString& code);
QString codeOf(Language language);

Language chosenLanguage(const std::optional<Language>& fromCommandLine);
void rememberLanguage(Language language);

}  // namespace rx::qt
