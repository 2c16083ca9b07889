#pragma once
// A pseudo-terminal whose slave stands in for a serial device; the test holds the master.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace rx::qt::test {

using Bytes = std::vector<std::uint8_t>;

class PseudoTerminal {
 public:
  PseudoTerminal();
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  const std::string& slave() const { return slave_; }
  // Publishes the slave as a port name in a port map directory.
  void publish(const std::filesystem::path& directory, const std::string& name) const;

  void write(const Bytes& bytes) const;
  // What the slave side sent, running the event loop until count bytes or the time-out.
  Bytes read(std::size_t count, int timeoutMs = 3000) const;
  // The same with the event loop standing still: only bytes already on their way come.
  Bytes readWithoutEvents(std::size_t count, int timeoutMs = 1000) const;
  // The other end hangs up, as an unplugged adapter does.
  void hangUp();

 private:
  int master_ = -1;
  std::string slave_;
};

}  // namespace rx::qt::test
