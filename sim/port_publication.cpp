/*
 * Works out where port links live and ties one link to an object's lifetime: the constructor
 * creates it, the destructor removes it.
 */
#include "sim/port_publication.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace rx::sim {

namespace fs = std::filesystem;

namespace {

fs::path environmentPath(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to nothing counts as unset, so the next choice applies.
  return value != nullptr && *value != '\0' ? fs::path(value) : fs::path();
}

bool isStaleLink(const fs::path& link) {
  std::error_code ec;
  // symlink_status looks at the link itself while exists follows it, so only a link with a missing
  // target passes.
  return fs::is_symlink(fs::symlink_status(link, ec)) && !fs::exists(link, ec);
}

}  // namespace

fs::path portMapDirectory() {
  if (auto dir = environmentPath("RX58_PORT_DIR"); !dir.empty()) return dir;
  fs::path config = environmentPath("XDG_CONFIG_HOME");
  if (config.empty()) config = environmentPath("HOME") / ".config";
  return config / "rx58l0103" / "ports";
}

std::string portName(int number) { return "COM" + std::to_string(number); }

PortPublication::PortPublication(const fs::path& directory, int number, const fs::path& device)
    : name_(portName(number)), link_(directory / name_), device_(device) {
  fs::create_directories(directory);
  if (isStaleLink(link_)) fs::remove(link_);
  std::error_code ec;
  // Creation fails if the name is still taken, which is how a live link is detected without being
  // overwritten.
  fs::create_symlink(device_, link_, ec);
  if (ec) throw std::runtime_error("cannot publish " + link_.string() + ": " + ec.message());
}

PortPublication::~PortPublication() {
  std::error_code ec;
  // A failed read gives an empty path, which does not match, so a link that has gone or now points
  // elsewhere is left alone.
  if (fs::read_symlink(link_, ec) == device_) fs::remove(link_, ec);
}

}  // namespace rx::sim
