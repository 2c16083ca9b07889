/*
 * Holds one language for the whole program, Chinese until useLanguage sets another; shown()
 * consults it on each call, so a change does not touch texts already handed out.
 */
#include "win32/window/language.h"

#include "texts/english_reading.h"

namespace rx::win32 {
namespace {

Language chosen = Language::Chinese;

}  // namespace

void useLanguage(Language language) { chosen = language; }
Language currentLanguage() { return chosen; }

std::wstring wide(const Text& text) { return std::wstring(text.begin(), text.end()); }
Text fromWide(const std::wstring& text) { return Text(text.begin(), text.end()); }

std::wstring shown(const Text& text) { return wide(chosen == Language::English ? texts::inEnglish(text) : text); }

}  // namespace rx::win32
