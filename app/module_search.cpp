/*
 * Handshakes at the same time on the ports that open, and reports once. start opens the ports in
 * the given order, then begins the handshakes, and a countdown of open answers calls done at zero.
 * probes_ and results_ grow together, so one index finds a port's entry in both.
 */
#include "app/module_search.h"

#include "app/port_list.h"
#include "module/handshake.h"
#include "platform/texts.h"

namespace rx::app {

bool ModuleSearch::start(const std::vector<PortEntry>& entries, Done done) {
  // Clearing the lists during a search would destroy sessions whose handshakes still run.
  if (running()) return false;
  probes_.clear();
  results_.clear();
  done_ = std::move(done);
  std::vector<std::size_t> opened;
  for (const PortEntry& entry : entries) {
    std::unique_ptr<SerialPort> port = platform_.ports.newPort();
    if (!port) return false;
    PortSearched result{entry, false, openPort(*port, entry)};
    if (result.skipped.empty()) opened.push_back(results_.size());
    results_.push_back(std::move(result));
    probes_.push_back({std::move(port), nullptr});
  }
  // With three open ports this starts at 4, so handshakes that end inside the loop bring it no
  // lower than 1. With none open it is 1, and done runs before start returns.
  pending_ = opened.size() + 1;  // held until every handshake has started
  for (std::size_t index : opened) {
    Probe& probe = probes_[index];
    probe.session = std::make_unique<module::Session>(*probe.port, platform_.timers, platform_.clock);
    module::handshake(*probe.session, [this, index](module::Failure failure) {
      results_[index].answered = failure == module::Failure::None;
      probes_[index].port->closePort();
      ended();
    });
  }
  ended();
  return true;
}

Text ModuleSearch::openPort(SerialPort& port, const PortEntry& entry) {
  switch (openForModule(port, entry.name)) {
    case 0:
      return {};
    case ErrPortInUse:
      return RX_TR("rx", "已被其它程序占用");
    case ErrNoSuchPort:
      return RX_TR("rx", "串口不存在");
    case ErrPermission:
      return RX_TR("rx", "没有打开的权限");
    default: {
      const Text reason = port.openFailure();
      return reason.empty() ? Text(RX_TR("rx", "无法打开")) : reason;
    }
  }
}

void ModuleSearch::ended() {
  if (--pending_ > 0) return;
  done_(results_);
}

}  // namespace rx::app
