#include <cerrno>
#include <cstdio>
#include <memory>

#include "config/file_access.h"

// Windows' C library opens UTF-16 paths with _wfopen; its file system has no pipes in
// the way of a read.
namespace rx::config {
namespace {

struct CloseFile {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

FileRead readRegularFile(const std::filesystem::path& file, std::uintmax_t limit) {
  errno = 0;
  const std::unique_ptr<std::FILE, CloseFile> in(::_wfopen(file.c_str(), L"rb"));
  if (!in) return FileRead::failed(errno);
  FileRead read;
  char block[65536];
  for (;;) {
    const std::size_t got = std::fread(block, 1, sizeof block, in.get());
    read.text.append(block, got);
    if (read.text.size() > limit) return FileRead::grown();
    if (got < sizeof block) return std::ferror(in.get()) ? FileRead::failed(errno) : read;
  }
}

std::FILE* openForWriting(const std::filesystem::path& file) { return ::_wfopen(file.c_str(), L"wb"); }

std::FILE* openForAppending(const std::filesystem::path& file) { return ::_wfopen(file.c_str(), L"ab"); }

}  // namespace rx::config
