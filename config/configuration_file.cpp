#include "config/configuration_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include "config/config_texts.h"

namespace rx::config {
namespace {

struct CloseFile {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// An open file descriptor, closed when it goes.
class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  ~Descriptor() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return descriptor_; }

 private:
  int descriptor_;
};

FileProblem wholeFileProblem(const std::filesystem::path& file, Text rule) {
  return {file, 0, {}, std::move(rule)};
}

// The reason of a failed write, or nothing.
std::optional<Text> writeWhole(const std::filesystem::path& file, const std::string& contents) {
  errno = 0;
  std::FILE* opened = std::fopen(file.c_str(), "wb");
  if (!opened) return systemErrorReason(errno);
  std::unique_ptr<std::FILE, CloseFile> out(opened);
  if (std::fwrite(contents.data(), 1, contents.size(), out.get()) != contents.size() ||
      std::fflush(out.get()) != 0)
    return systemErrorReason(errno);
  if (std::fclose(out.release()) != 0) return systemErrorReason(errno);
  return std::nullopt;
}

}  // namespace

Text FileProblem::message() const { return fileProblemText(file.string(), line, key, rule); }

std::variant<ConfigurationDocument, FileProblem> loadConfigurationFile(
    const std::filesystem::path& file) {
  const auto cannotRead = [&file](const Text& reason) { return wholeFileProblem(file, cannotReadRule(reason)); };
  // Looked at before it is opened: opening a pipe would wait for a writer.
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) return cannotRead(readErrorReason(errno));
  if (S_ISDIR(status.st_mode)) return cannotRead(FolderReason);
  if (!S_ISREG(status.st_mode)) return cannotRead(NotRegularFileReason);
  if (static_cast<std::uintmax_t>(status.st_size) > FileSizeLimit) return wholeFileProblem(file, TooLargeRule);
  // Opened without waiting and looked at again, in case a pipe took its place meanwhile.
  const Descriptor in(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (in.get() < 0) return cannotRead(readErrorReason(errno));
  if (::fstat(in.get(), &status) != 0) return cannotRead(systemErrorReason(errno));
  if (!S_ISREG(status.st_mode)) return cannotRead(NotRegularFileReason);
  std::string text;
  char block[65536];
  for (;;) {
    const ssize_t got = ::read(in.get(), block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return cannotRead(systemErrorReason(errno));
    if (got == 0) break;
    text.append(block, static_cast<std::size_t>(got));
    if (text.size() > FileSizeLimit) return wholeFileProblem(file, TooLargeRule);  // it grew meanwhile
  }
  DocumentResult result = readDocument(text);
  if (result.problem) return FileProblem{file, result.problem->line, result.problem->key, result.problem->rule};
  return *result.document;
}

std::optional<FileProblem> saveConfigurationFile(const std::filesystem::path& file,
                                                 const ConfigurationDocument& document) {
  std::error_code error;
  if (std::filesystem::is_directory(file, error))
    return wholeFileProblem(file, cannotSaveRule(FolderReason));
  std::filesystem::path beside = file;
  beside += ".saving";
  if (const std::optional<Text> reason = writeWhole(beside, writeDocument(document))) {
    std::filesystem::remove(beside, error);
    return wholeFileProblem(file, cannotSaveRule(*reason));
  }
  std::filesystem::rename(beside, file, error);
  if (error) {
    std::filesystem::remove(beside, error);
    return wholeFileProblem(file, cannotSaveRule(systemErrorReason(error.value())));
  }
  return std::nullopt;
}

}  // namespace rx::config
