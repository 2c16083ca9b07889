#pragma once
// The interface in the operator's language. The core's texts are Chinese; in English each
// is read through the catalogue table (texts/english_reading.h), as the Qt binding does.

#include <string>

#include "platform/text.h"

namespace rx::win32 {

enum class Language { Chinese, English };

void useLanguage(Language language);
Language currentLanguage();

// The core's text as the operator reads it, as Win32 takes it.
std::wstring shown(const Text& text);
std::wstring wide(const Text& text);
Text fromWide(const std::wstring& text);

}  // namespace rx::win32
