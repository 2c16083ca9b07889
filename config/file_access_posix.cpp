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

std::FILE* openForWriting(const std::filesystem::path& file) { return std::fopen(file.c_str(), "wb"); }

std::FILE* openForAppending(const std::filesystem::path& file) { return std::fopen(file.c_str(), "ab"); }

}  // namespace rx::config
