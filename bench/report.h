#pragma once
// The figures of all runs, and the table of their medians against floors and targets.

#include <cstdio>
#include <optional>
#include <vector>

#include "bench/session.h"

namespace rx::bench {

inline constexpr double StartupTargetMs = 300;
inline constexpr double PeakMemoryTargetMiB = 60;

struct Task {
  const char* name;
  std::optional<double> ratioTarget;  // measured / floor at most
  int timerWaits = 0;                 // of a task paced by its timer alone
  std::vector<Measurement> runs;
};

struct Figures {
  std::vector<Task> tasks;
  std::vector<double> startupMs;
  std::optional<double> peakAfterQueryAndSetMiB;  // first run, after query-all and set-all
  std::optional<double> peakAtEndMiB;             // the highest of all runs
};

double median(std::vector<double> values);

void printFigures(std::FILE* out, const Figures& figures, bool detail);

}  // namespace rx::bench
