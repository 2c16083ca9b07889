#pragma once
// The batch program against N modules at once: each run starts N simulators and the
// program as a child process, and takes its time from spawn to exit and the processor
// time the child used.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace rx::bench {

struct BatchTask {
  std::string name;  // "read", "write"
  // By module count: the medians of each run.
  std::vector<int> moduleCounts;
  std::vector<double> wallMs;
  std::vector<double> processorMs;
};

// Runs "read" and "write" (checked) on 1 and on modules modules, runs times each.
std::vector<BatchTask> measureBatch(const std::filesystem::path& program, const std::filesystem::path& scratch,
                                    int modules, int runs, std::chrono::milliseconds latency);

// The wall time against one module's (target at most 1.05) and the processor time a
// module takes, as a share of one core.
void printBatch(std::FILE* out, const std::vector<BatchTask>& tasks);

}  // namespace rx::bench
