/*
 * Times the batch program as a child process against simulators that run inside the benchmark.
 * measureBatch writes one configuration file, then repeats each command for one module and for
 * many, with new simulators for every run. runOnModules sets those up and hands over to runChild,
 * which takes the times. The medians end in one BatchTask per command, and printBatch sets them
 * against the one-module figure.
 */
#include "bench/many_modules.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "sim/factory_defaults.h"
#include "sim/simulator.h"

extern char** environ;

namespace rx::bench {
namespace {

constexpr double Target = 1.05;

struct ChildRun {
  double wallMs;
  double processorMs;
};

double milliseconds(const timeval& t) { return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0; }

// Expects at least one argument, because the failure message names the first as the command.
ChildRun runChild(const std::filesystem::path& program, const std::vector<std::string>& arguments) {
  // posix_spawn wants pointers to non-const char but does not change the strings. The pointers
  // borrow from program and arguments, which must outlive the call.
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Discards the child's standard output so that it does not mix with the benchmark's tables; its
  // error output still shows.
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  const auto started = std::chrono::steady_clock::now();
  pid_t child = 0;
  // Returns the error number itself instead of setting errno. Passing environ on lets the child
  // see the port map directory set for this process.
  const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) throw std::runtime_error("cannot start " + program.string());
  int status = 0;
  // wait4 fills this with the usage of that one child, where a total over all children would also
  // hold the earlier runs.
  rusage usage{};
  ::wait4(child, &status, 0, &usage);
  const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - started;
  // A child ended by a signal counts as failed too, so a broken run stops the benchmark and does
  // not enter the medians.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(program.filename().string() + " " + arguments.front() + " failed");
  return {wall.count(), milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime)};
}

// Needs at least one value. It sorts its own copy, and for an even count it takes the upper of the
// middle two: 1, 2, 3, 4 give 3.
double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// A run on fresh modules, published as COM1..COMn in the benchmark's port map.
ChildRun runOnModules(const std::filesystem::path& program, std::vector<std::string> arguments, int modules,
                      std::chrono::milliseconds latency) {
  std::vector<std::unique_ptr<sim::Simulator>> simulators;
  for (int n = 1; n <= modules; ++n) {
    sim::SimOptions options;
    options.portNumber = n;
    options.latency = latency;
    // Every run begins from the same state, so what an earlier write changed does not carry over.
    options.initialState = sim::factoryDefaults();
    simulators.push_back(std::make_unique<sim::Simulator>(options));
    simulators.back()->start();
    // arguments is this call's own copy, so the port names do not pile up from run to run.
    arguments.push_back("COM" + std::to_string(n));
  }
  // The simulators are all started by now, which keeps their start-up out of the measured time.
  const ChildRun run = runChild(program, arguments);
  for (auto& simulator : simulators) simulator->stop();
  return run;
}

// Every field of the file known, so the write marks everything.
void writeConfiguration(const std::filesystem::path& file) {
  std::ofstream out(file);
  out << R"({"format": "rx58l0103-configuration", "version": 1,
  "alarm": {"count": 4, "interval_minutes": 9, "window_coefficient_volts": 0.5},
  "channels": {)";
  const char* keys[] = {"DI1", "DI2", "DI3", "DI4", "AI1_high", "AI2_high", "AI3_high", "AI4_high",
                        "AI1_low", "AI2_low", "AI3_low", "AI4_low"};
  for (int i = 0; i < 12; ++i) {
    // The comma goes before each entry but the first, since JSON allows none after the last. The
    // first four keys take a level, the other eight a threshold.
    out << (i ? ",\n" : "\n") << '"' << keys[i] << R"(": {"enabled": true, "relay": 1, "numbers": [1, 2], )"
        << (i < 4 ? R"("level": "low", )" : R"("threshold_volts": 4.5, )") << R"("message": "报警通道)" << i << "\"}";
  }
  out << R"(},
  "numbers": {"1": "13811112222", "2": "13811113333", "3": "13811114444", "4": "13811115555", "5": "13811116666"}
})";
}

}  // namespace

std::vector<BatchTask> measureBatch(const std::filesystem::path& program, const std::filesystem::path& scratch,
                                    int modules, int runs, std::chrono::milliseconds latency) {
  const std::filesystem::path file = scratch / "batch-configuration.json";
  writeConfiguration(file);
  const std::vector<std::pair<std::string, std::vector<std::string>>> commands{
      // A folder for one module as for many: "/" says so.
      {"read", {"read", "-o", (scratch / "readings").string() + "/"}},
      {"write, checked", {"write", file.string()}}};
  std::vector<BatchTask> tasks;
  for (const auto& [name, arguments] : commands) {
    // One module comes first because printBatch divides by the front entry.
    BatchTask task{name, {1, modules}, {}, {}};
    for (const int count : task.moduleCounts) {
      std::vector<double> wall, processor;
      for (int run = 0; run < runs; ++run) {
        const ChildRun measured = runOnModules(program, arguments, count, latency);
        wall.push_back(measured.wallMs);
        processor.push_back(measured.processorMs);
      }
      // The two medians are taken separately and may come from different runs.
      task.wallMs.push_back(median(wall));
      task.processorMs.push_back(median(processor));
    }
    tasks.push_back(task);
  }
  return tasks;
}

void printBatch(std::FILE* out, const std::vector<BatchTask>& tasks) {
  std::fprintf(out, "\nbatch program, modules at once (median)   modules   measured   ratio to one   processor a module   target\n");
  for (const BatchTask& task : tasks)
    for (std::size_t k = 0; k < task.moduleCounts.size(); ++k) {
      // With 2000 ms for one module and 2080 for eight, the ratio is 1.040 and the target is met.
      const double ratio = task.wallMs[k] / task.wallMs.front();
      // 160 ms of processor time over 8 modules and 2000 ms of wall time make 1.00 % a module.
      const double share = task.processorMs[k] / task.moduleCounts[k] / task.wallMs[k] * 100.0;
      std::fprintf(out, "%-42s %7d %8.1f ms %14.3f %18.2f %%", task.name.c_str(), task.moduleCounts[k], task.wallMs[k],
                   ratio, share);
      // The first row is the baseline with a ratio of 1, so it gets no verdict.
      if (k > 0) std::fprintf(out, "   ratio <= %.2f %s", Target, ratio <= Target ? "met" : "MISSED");
      std::fputc('\n', out);
    }
}

}  // namespace rx::bench
