/*
 * Opens a file, writes lines to it and closes it, keeping the first failure as a sentence for
 * close() to return. Once a failure is kept, write() does nothing.
 */
#include "batch/line_file.h"

#include <cerrno>
#include <filesystem>

#include "config/config_texts.h"
#include "config/file_access.h"

namespace rx::batch {

std::optional<std::string> LineFile::open(Mode mode) {
  const std::filesystem::path path = std::u8string(name_.begin(), name_.end());
  const config::FileOpened opened =
      mode == Mode::Replace ? config::openForWriting(path) : config::openForAppending(path);
  if (!opened.file) {
    const Text reason = opened.notRegular ? Text(config::NotRegularFileReason) : config::systemErrorReason(opened.error);
    return "cannot write " + what_ + " into " + name_ + ": " + shown_(reason);
  }
  file_.reset(opened.file);
  // A stream opened for appending may report position 0 until its first write, so it is moved to
  // the end before the size is read.
  std::fseek(file_.get(), 0, SEEK_END);
  empty_ = std::ftell(file_.get()) == 0;
  return std::nullopt;
}

void LineFile::write(const std::string& line, Flush flush) {
  if (!file_ || failure_) return;
  // Cleared first, so that an old error is not reported if the call fails without setting one.
  errno = 0;
  if (std::fprintf(file_.get(), "%s\n", line.c_str()) < 0 || (flush == Flush::EachLine && std::fflush(file_.get()) != 0))
    return lose(errno);
  empty_ = false;
}

std::optional<std::string> LineFile::close() {
  if (file_ && !failure_) {
    errno = 0;
    if (std::fflush(file_.get()) != 0 || std::ferror(file_.get())) lose(errno);
  }
  if (file_) {
    errno = 0;
    // Released before closing, so the pointer's own deleter does not close the file a second time.
    if (std::fclose(file_.release()) != 0 && !failure_) lose(errno);
  }
  return failure_;
}

void LineFile::lose(int error) {
  if (!failure_) failure_ = "lines lost: cannot write " + what_ + " into " + name_ + ": " + shown_(config::systemErrorReason(error));
}

}  // namespace rx::batch
