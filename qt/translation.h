#pragma once
// The interface in the operator's language. The core's texts are Chinese and are the
// keys of the English catalogue (translations/rx58l0103_en.ts, context "rx"); every text
// the core hands to a widget goes through shown(). In Chinese it is the text itself.

#include <QString>

#include "platform/text.h"

namespace rx::qt {

enum class Language { Chinese, English };

// Loads the catalogue for the language, after the application exists: the English one,
// or for Chinese Qt's own (qtbase_zh_CN, for its standard buttons and dialogs). Widgets
// made before keep their texts: the choice takes effect on the next start.
void useLanguage(Language language);
Language currentLanguage();

// The core's text as the operator reads it: a catalogue text whole, else a text filled
// from a pattern (see platform/texts.h) as the pattern's translation with each argument
// shown in turn, else unchanged (a port name, a number). Of several patterns that fit,
// the one whose reading leaves the least Chinese.
QString shown(const Text& text);

}  // namespace rx::qt
