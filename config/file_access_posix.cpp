#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "config/file_access.h"

namespace rx::config {
namespace {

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
  void release() { descriptor_ = -1; }

 private:
  int descriptor_;
};

}  // namespace

FileRead readRegularFile(const std::filesystem::path& file, std::uintmax_t limit) {
  // Opened without waiting and looked at again, in case a pipe took its place meanwhile.
  const Descriptor in(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (in.get() < 0) return FileRead::failed(errno);
  struct stat status {};
  if (::fstat(in.get(), &status) != 0) return FileRead::failed(errno);
  if (!S_ISREG(status.st_mode)) return FileRead::replacedByOther();
  FileRead read;
  char block[65536];
  for (;;) {
    const ssize_t got = ::read(in.get(), block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return FileRead::failed(errno);
    if (got == 0) return read;
    read.text.append(block, static_cast<std::size_t>(got));
    if (read.text.size() > limit) return FileRead::grown();
  }
}

namespace {

// Opened without waiting (a pipe without a reader, or a socket, refuses at once) and
// without making a terminal the program's own; looked at before anything is emptied or
// written.
FileOpened openRegular(const std::filesystem::path& file, int flags, const char* mode) {
  const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | flags, 0666);
  if (descriptor < 0) return errno == ENXIO ? FileOpened::other() : FileOpened::failed(errno);
  Descriptor opened(descriptor);
  struct stat status {};
  if (::fstat(opened.get(), &status) != 0) return FileOpened::failed(errno);
  if (!S_ISREG(status.st_mode)) return FileOpened::other();
  if (::fcntl(opened.get(), F_SETFL, flags & O_APPEND) != 0) return FileOpened::failed(errno);
  if ((flags & O_APPEND) == 0 && ::ftruncate(opened.get(), 0) != 0) return FileOpened::failed(errno);
  std::FILE* stream = ::fdopen(opened.get(), mode);
  if (stream == nullptr) return FileOpened::failed(errno);
  opened.release();
  return {stream, 0, false};
}

}  // namespace

FileOpened openForWriting(const std::filesystem::path& file) { return openRegular(file, 0, "wb"); }

FileOpened openForAppending(const std::filesystem::path& file) { return openRegular(file, O_APPEND, "ab"); }

}  // namespace rx::config
