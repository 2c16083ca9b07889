#include "config/configuration_file.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include "config/config_texts.h"
#include "config/file_access.h"

namespace rx::config {
namespace {

struct CloseFile {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

FileProblem wholeFileProblem(const std::filesystem::path& file, Text rule) {
  return {file, 0, {}, std::move(rule)};
}

// The reason of a failed write, or nothing.
std::optional<Text> writeWhole(const std::filesystem::path& file, const std::string& contents) {
  const FileOpened opened = openForWriting(file);
  if (opened.notRegular) return NotRegularFileReason;
  if (!opened.file) {
    // Windows' C library says only "no access" of a folder.
    std::error_code error;
    return std::filesystem::is_directory(file, error) ? Text(FolderReason) : systemErrorReason(opened.error);
  }
  std::unique_ptr<std::FILE, CloseFile> out(opened.file);
  if (std::fwrite(contents.data(), 1, contents.size(), out.get()) != contents.size() ||
      std::fflush(out.get()) != 0)
    return systemErrorReason(errno);
  if (std::fclose(out.release()) != 0) return systemErrorReason(errno);
  return std::nullopt;
}

// Where a chain of symbolic links ends: a save through a link replaces the file it names,
// in that file's own folder, and leaves the link. A loop is left for the write to refuse.
std::filesystem::path linkedFile(std::filesystem::path file) {
  std::error_code error;
  for (int hop = 0; hop < 40 && std::filesystem::is_symlink(std::filesystem::symlink_status(file, error)); ++hop) {
    const std::filesystem::path target = std::filesystem::read_symlink(file, error);
    if (error) break;
    file = file.parent_path() / target;  // an absolute target replaces the folder
  }
  return file;
}

}  // namespace

Text FileProblem::message() const { return fileProblemText(file.string(), line, key, rule); }

std::variant<ConfigurationDocument, FileProblem> loadConfigurationFile(
    const std::filesystem::path& file) {
  const auto cannotRead = [&file](const Text& reason) { return wholeFileProblem(file, cannotReadRule(reason)); };
  // Looked at before it is opened: opening a pipe would wait for a writer.
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  if (error) return cannotRead(readErrorReason(error.value()));
  if (std::filesystem::is_directory(status)) return cannotRead(FolderReason);
  if (!std::filesystem::is_regular_file(status)) return cannotRead(NotRegularFileReason);
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) return cannotRead(readErrorReason(error.value()));
  if (size > FileSizeLimit) return wholeFileProblem(file, TooLargeRule);
  const FileRead read = readRegularFile(file, FileSizeLimit);
  if (read.error != 0) return cannotRead(readErrorReason(read.error));
  if (read.notRegular) return cannotRead(NotRegularFileReason);
  if (read.tooLarge) return wholeFileProblem(file, TooLargeRule);
  DocumentResult result = readDocument(read.text);
  if (result.problem) return FileProblem{file, result.problem->line, result.problem->key, result.problem->rule};
  return *result.document;
}

std::optional<Text> replaceFileWhole(const std::filesystem::path& chosen, const std::string& text) {
  const std::filesystem::path file = linkedFile(chosen);
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  if (std::filesystem::is_directory(status)) return FolderReason;
  // A device, a pipe or a socket is never replaced by a file.
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) return NotRegularFileReason;
  std::filesystem::path beside = file;
  beside += ".saving";
  if (const std::optional<Text> reason = writeWhole(beside, text)) {
    // What took the place beside and is no file of ours stays.
    if (*reason != NotRegularFileReason) std::filesystem::remove(beside, error);
    return reason;
  }
  std::filesystem::rename(beside, file, error);
  if (error) {
    const int renaming = error.value();
    std::filesystem::remove(beside, error);
    return systemErrorReason(renaming);
  }
  return std::nullopt;
}

std::optional<FileProblem> saveTextFile(const std::filesystem::path& file, const std::string& text) {
  if (const std::optional<Text> reason = replaceFileWhole(file, text))
    return wholeFileProblem(file, cannotSaveRule(*reason));
  return std::nullopt;
}

std::optional<FileProblem> saveConfigurationFile(const std::filesystem::path& file,
                                                 const ConfigurationDocument& document) {
  return saveTextFile(file, writeDocument(document));
}

}  // namespace rx::config
