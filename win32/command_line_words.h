#pragma once
// The program's command line as the system gives it, split into words.

#include <string>
#include <vector>

namespace rx::win32 {

// The words of the command line in UTF-8, whatever the system's code page.
std::vector<std::string> commandLineWords();

}  // namespace rx::win32
