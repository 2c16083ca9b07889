#pragma once
// The module's protocol core: one complete request frame in, the reply (if
// any) out, writes applied to the state. No I/O, no clocks.

#include <cstdint>
#include <set>
#include <span>

#include "sim/bytes.h"
#include "sim/factory_defaults.h"
#include "sim/module_state.h"

namespace rx::sim {

enum class RequestKind { Ignored, Read, Write };

struct Outcome {
  RequestKind kind = RequestKind::Ignored;
  Bytes reply;  // empty unless kind is Read
};

class Module {
 public:
  explicit Module(ModuleState initial = factoryDefaults());

  Outcome handle(std::span<const std::uint8_t> frame);

  const ModuleState& state() const { return state_; }
  void setState(const ModuleState& state) { state_ = state; }
  // Writes of these commands are taken and answered as ever, but change nothing.
  void ignoreWrites(std::set<std::uint8_t> commands) { ignoredWrites_ = std::move(commands); }

 private:
  ModuleState state_;
  std::set<std::uint8_t> ignoredWrites_;
};

}  // namespace rx::sim
