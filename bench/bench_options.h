#pragma once
// The benchmark's command line.

#include <optional>
#include <string_view>
#include <vector>

namespace rx::bench {

struct BenchOptions {
  int runs = 5;         // each figure is the median of this many
  int latencyMs = 5;    // the simulator's reply latency
  bool detail = false;  // where the time beyond the floor goes, per exchange
  int modules = 8;      // the batch program's run on many modules at once
  bool trafficWindow = false;  // the traffic log open, following every frame
};

inline constexpr const char* Usage =
    "usage: rx58l0103-bench [--runs N] [--latency MS] [--detail] [--modules N] [--traffic-window]\n"
    "  --runs N      median of N runs of every task (default 5)\n"
    "  --latency MS  the simulated module's reply latency (default 5)\n"
    "  --detail      where the time beyond the floor goes, per exchange\n"
    "  --modules N   the batch program on N modules at once against one (default 8)\n"
    "  --traffic-window  the traffic log open and scrolling through every task\n";

// None for --help; throws std::invalid_argument on anything else it does not know.
std::optional<BenchOptions> parseBenchOptions(const std::vector<std::string_view>& args);

}  // namespace rx::bench
