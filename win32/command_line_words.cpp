/*
 * Splits the process's command line by the system's own quoting rules and converts each word from
 * UTF-16 to UTF-8, program name first.
 */
#include "win32/command_line_words.h"

#include <windows.h>
#include <shellapi.h>

#include <cwchar>

#include "platform/text.h"

namespace rx::win32 {

std::vector<std::string> commandLineWords() {
  int count = 0;
  wchar_t** words = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  std::vector<std::string> utf8Words;
  for (int i = 0; i < count; ++i) utf8Words.push_back(utf8(Text(words[i], words[i] + std::wcslen(words[i]))));
  ::LocalFree(words);
  return utf8Words;
}

}  // namespace rx::win32
