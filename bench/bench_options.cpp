/*
 * Reads the arguments in one pass over the defaults, so a flag given twice keeps its last value.
 */
#include "bench/bench_options.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace rx::bench {
namespace {

int number(std::string_view flag, std::string_view text, int least) {
  int value = 0;
  // Parsing must use up the whole text: "5x" stops before the x and is refused, as are an empty
  // text and a number too large for int.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < least)
    throw std::invalid_argument(std::string(flag) + " wants a whole number of at least " + std::to_string(least));
  return value;
}

}  // namespace

std::optional<BenchOptions> parseBenchOptions(const std::vector<std::string_view>& args) {
  BenchOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view flag = args[i];
    // Returns at once, so arguments after it go unchecked, while a bad one before it has already
    // thrown.
    if (flag == "--help" || flag == "-h") return std::nullopt;
    if (flag == "--detail") {
      options.detail = true;
      continue;
    }
    if (flag == "--traffic-window") {
      options.trafficWindow = true;
      continue;
    }
    // With other names refused here, the last else below can only be --latency.
    if (flag != "--runs" && flag != "--latency" && flag != "--modules") throw std::invalid_argument("unknown argument " + std::string(flag));
    if (i + 1 == args.size()) throw std::invalid_argument(std::string(flag) + " needs a value");
    // Steps past the value so that the loop does not take it for a flag.
    const std::string_view value = args[++i];
    if (flag == "--runs")
      options.runs = number(flag, value, 1);
    else if (flag == "--modules")
      options.modules = number(flag, value, 1);
    else
      options.latencyMs = number(flag, value, 0);
  }
  return options;
}

}  // namespace rx::bench
