#pragma once
// Configuration files on disk: read whole and checked before anything is taken from
// them, written whole or not at all.

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "config/file_format.h"
#include "platform/text.h"

namespace rx::config {

inline constexpr std::uintmax_t FileSizeLimit = 1024 * 1024;

// What is wrong with a file, and where: the operator's message names all of it.
struct FileProblem {
  std::filesystem::path file;
  int line = 0;     // 0 when the problem is the file's as a whole
  std::string key;  // the key's path, "channels.DI1.relay"; empty when none
  Text rule;

  Text message() const;
};

std::variant<ConfigurationDocument, FileProblem> loadConfigurationFile(
    const std::filesystem::path& file);

// Writes beside the file and renames onto it, so an existing file stays as it was when
// anything fails; then the reason, and nothing is left beside it. A symbolic link is
// followed: the file it names is replaced, in its own folder. What is neither a file nor
// missing (a device, a pipe, a socket) is refused as not a regular file.
std::optional<Text> replaceFileWhole(const std::filesystem::path& file, const std::string& text);
// Through replaceFileWhole, the reason given as the rule "无法保存：…".
std::optional<FileProblem> saveTextFile(const std::filesystem::path& file, const std::string& text);
// Through saveTextFile. The password is no part of a configuration.
std::optional<FileProblem> saveConfigurationFile(const std::filesystem::path& file,
                                                 const ConfigurationDocument& document);

}  // namespace rx::config
