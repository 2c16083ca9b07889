#include "bench/traffic.h"

namespace rx::bench {
namespace {

// Paced bytes come about a millisecond apart; the replies of one measurement are
// separated by at least the module's 100 ms frame gap.
constexpr auto ReplySeparation = std::chrono::milliseconds(50);

}  // namespace

void Traffic::clear() {
  requests.clear();
  atModule.clear();
  arrivals.clear();
  dispatches.clear();
}

std::vector<Reply> Traffic::replies() const {
  std::vector<Reply> cut;
  for (const Arrival& arrival : arrivals) {
    if (cut.empty() || arrival.at - cut.back().last > ReplySeparation) cut.push_back({arrival.at, arrival.at, 0});
    cut.back().last = arrival.at;
    ++cut.back().bytes;
  }
  return cut;
}

std::size_t Traffic::requestBytes() const {
  std::size_t total = 0;
  for (const Request& request : requests) total += request.bytes.size();
  return total;
}

}  // namespace rx::bench
