#pragma once
// Makes the pseudo-terminal findable as a numbered port: a symlink COMn in the
// port map directory that the tool lists its ports from.

#include <filesystem>
#include <string>

namespace rx::sim {

// $RX58_PORT_DIR, else ${XDG_CONFIG_HOME:-$HOME/.config}/rx58l0103/ports.
std::filesystem::path portMapDirectory();

std::string portName(int number);  // "COM" and the number

class PortPublication {
 public:
  // Creates the directory if needed. A leftover link whose device is gone is
  // replaced; a live one means another module has the name, and throws.
  PortPublication(const std::filesystem::path& directory, int number,
                  const std::filesystem::path& device);
  ~PortPublication();  // removes the link if it is still ours
  PortPublication(const PortPublication&) = delete;
  PortPublication& operator=(const PortPublication&) = delete;

  const std::string& name() const { return name_; }
  const std::filesystem::path& link() const { return link_; }

 private:
  std::string name_;
  std::filesystem::path link_;
  std::filesystem::path device_;
};

}  // namespace rx::sim
