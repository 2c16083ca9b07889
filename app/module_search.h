#pragma once
// 查找模块: the handshake on every listed port at once, each on a port and a session of
// its own, so the search ends within one handshake time-out however many ports there
// are. A port that will not open is skipped with the reason.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "module/session.h"
#include "platform/platform.h"

namespace rx::app {

struct PortSearched {
  PortEntry entry;
  bool answered = false;
  // Why the port would not open; empty when it opened.
  Text skipped;
};

class ModuleSearch {
 public:
  explicit ModuleSearch(Platform& platform) : platform_(platform) {}
  ModuleSearch(const ModuleSearch&) = delete;
  ModuleSearch& operator=(const ModuleSearch&) = delete;

  using Done = std::function<void(const std::vector<PortSearched>&)>;
  // done is told each port's answer, in the order given, once every handshake has ended.
  // False, and nothing runs, where the platform cannot open a second port.
  bool start(const std::vector<PortEntry>& entries, Done done);
  bool running() const { return pending_ > 0; }

 private:
  struct Probe {
    std::unique_ptr<SerialPort> port;
    std::unique_ptr<module::Session> session;
  };
  Text openPort(SerialPort& port, const PortEntry& entry);
  void ended();

  Platform& platform_;
  // Kept until the next search: a session may not go inside its own call back.
  std::vector<Probe> probes_;
  std::vector<PortSearched> results_;
  std::size_t pending_ = 0;
  Done done_;
};

}  // namespace rx::app
