#pragma once
// A file written whole or not at all: the bytes go into a file beside it, which then
// takes its place, so a write that fails leaves the file that was there.

#include <filesystem>
#include <string>

#include "platform/text.h"

namespace rx::win32 {

// False with the system's reason when it cannot.
bool replaceFile(const std::filesystem::path& path, const std::string& bytes, Text& problem);

}  // namespace rx::win32
