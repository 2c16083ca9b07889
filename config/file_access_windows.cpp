#include <windows.h>

#include <io.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "config/file_access.h"

// Windows' C library opens UTF-16 paths with _wfopen. A name such as COM1.json or NUL
// opens a device, whatever its folder: what was opened is looked at before a byte goes
// either way.
namespace rx::config {
namespace {

struct CloseFile {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

bool onDisk(std::FILE* file) {
  return ::GetFileType(reinterpret_cast<HANDLE>(::_get_osfhandle(::_fileno(file)))) == FILE_TYPE_DISK;
}

FileOpened openOnDisk(const std::filesystem::path& file, const wchar_t* mode) {
  errno = 0;
  std::unique_ptr<std::FILE, CloseFile> opened(::_wfopen(file.c_str(), mode));
  if (!opened) return FileOpened::failed(errno);
  if (!onDisk(opened.get())) return FileOpened::other();
  return {opened.release(), 0, false};
}

}  // namespace

FileRead readRegularFile(const std::filesystem::path& file, std::uintmax_t limit) {
  errno = 0;
  const std::unique_ptr<std::FILE, CloseFile> in(::_wfopen(file.c_str(), L"rb"));
  if (!in) return FileRead::failed(errno);
  if (!onDisk(in.get())) return FileRead::replacedByOther();
  FileRead read;
  char block[65536];
  for (;;) {
    const std::size_t got = std::fread(block, 1, sizeof block, in.get());
    read.text.append(block, got);
    if (read.text.size() > limit) return FileRead::grown();
    if (got < sizeof block) return std::ferror(in.get()) ? FileRead::failed(errno) : read;
  }
}

// "wb" empties a disk file as it opens it; a device it leaves as it is.
FileOpened openForWriting(const std::filesystem::path& file) { return openOnDisk(file, L"wb"); }

FileOpened openForAppending(const std::filesystem::path& file) { return openOnDisk(file, L"ab"); }

}  // namespace rx::config
