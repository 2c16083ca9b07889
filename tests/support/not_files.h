#pragma once
// What may stand where a file is saved and is no file: a pipe, a socket, a device node.
// Each is made in a test's own folder and stays there until the folder goes.

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace rx::test {

// A named pipe nobody reads: opening it to write would wait for ever.
inline bool makePipe(const std::filesystem::path& place) { return ::mkfifo(place.c_str(), 0600) == 0; }

// A listening socket's name; the socket is closed, its name stays.
inline bool makeSocket(const std::filesystem::path& place) {
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (socket < 0) return false;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string name = place.string();
  const bool fits = name.size() < sizeof address.sun_path;
  if (fits) std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
  const bool bound = fits && ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(socket);
  return bound;
}

// Another node of /dev/full, where the system lets the test make one (root): every write
// to it fails with "no space left", and a save that replaced it would go unseen in /dev.
inline bool makeFullDevice(const std::filesystem::path& place) {
  struct stat full {};
  return ::stat("/dev/full", &full) == 0 && ::mknod(place.c_str(), S_IFCHR | 0666, full.st_rdev) == 0;
}

// Whichever of them the system lets the test make, by what each is.
inline std::vector<std::pair<std::string, std::filesystem::path>> notFilesIn(const std::filesystem::path& folder) {
  std::vector<std::pair<std::string, std::filesystem::path>> made;
  if (makePipe(folder / "pipe")) made.emplace_back("a pipe", folder / "pipe");
  if (makeSocket(folder / "socket")) made.emplace_back("a socket", folder / "socket");
  if (makeFullDevice(folder / "full")) made.emplace_back("a device", folder / "full");
  return made;
}

}  // namespace rx::test
