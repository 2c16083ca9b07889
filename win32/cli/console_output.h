#pragma once
// Whether a standard stream is a console that draws the progress lines in place.

#include <cstdio>

namespace rx::win32 {

// True for a console that takes the escape sequences moving the cursor (Windows 10 and
// later, turned on here); false for a file, a pipe, NUL or an older console, which get
// plain lines.
bool drawsInPlace(std::FILE* stream);

}  // namespace rx::win32
