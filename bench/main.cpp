// rx58l0103-bench: how close the tool comes to what the serial line allows. Runs the
// tool's logic with its Qt windows, timers and serial port against the paced
// simulator and prints, for each task, the median measured time, the floor the line
// sets, and their ratio; then the start-up time and the peak memory. See README.md.

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/bench_options.h"
#include "bench/many_modules.h"
#include "bench/module_states.h"
#include "bench/peak_memory.h"
#include "bench/report.h"
#include "bench/session.h"
#include "bench/startup.h"
#include "qt/cjk_font.h"

namespace {

using namespace rx::bench;
using namespace std::chrono_literals;

// The benchmark's own scratch directory, removed at the end: the simulator's traffic
// logs, and under ports/ the port map where it publishes its port, which the tool (and
// the start-up child) read through RX58_PORT_DIR.
class Scratch {
 public:
  Scratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "rx58l0103-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary directory");
    dir_ = pattern;
    std::filesystem::create_directory(dir_ / "ports");
    ::setenv("RX58_PORT_DIR", (dir_ / "ports").c_str(), 1);
  }
  ~Scratch() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  const std::filesystem::path& dir() const { return dir_; }
  std::filesystem::path moduleLog(int run) const { return dir_ / ("module-" + std::to_string(run) + ".log"); }

 private:
  std::filesystem::path dir_;
};

// The offscreen platform says so each time a window is raised; nothing to measure there.
void dropOffscreenNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support"))) return;
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

std::string loadAverage() {
  std::ifstream file("/proc/loadavg");
  std::string one, five, fifteen;
  file >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

// Valid numbers that differ from run to run, so that every set changes the module.
std::array<rx::Text, 5> numbersOfRun(int run) {
  std::array<rx::Text, 5> numbers;
  for (std::size_t i = 0; i < numbers.size(); ++i)
    numbers[i] = u"13" + rx::Text(1, static_cast<char16_t>(u'0' + run % 10)) + u"0000000" +
                 rx::Text(1, static_cast<char16_t>(u'1' + i));
  return numbers;
}

Figures measure(const BenchOptions& options, const Scratch& scratch) {
  Figures figures;
  const std::filesystem::path probe =
      std::filesystem::read_symlink("/proc/self/exe").parent_path() / "rx58l0103-startup-probe";
  for (int run = 0; run < options.runs; ++run) figures.startupMs.push_back(startupMs(probe, 10s));

  enum { Handshake, QueryEmpty, QueryEight, SetAll, NumberQuery, NumberSet };
  // The set-all waits its first interval and after each of its 27 steps; the number
  // tasks after each of their five.
  figures.tasks = {{"handshake (OK to main window)", std::nullopt, 0, {}},
                   {"query-all, empty messages", 1.03, 0, {}},
                   {"query-all, 8-character messages", 1.03, 0, {}},
                   {"set-all, every field marked", 1.01, 28, {}},
                   {"number query", std::nullopt, 5, {}},
                   {"number set, all five", std::nullopt, 5, {}}};
  for (int run = 0; run < options.runs; ++run) {
    Session session(std::chrono::milliseconds(options.latencyMs), scratch.moduleLog(run), options.trafficWindow);
    figures.tasks[Handshake].runs.push_back(session.handshake());
    figures.tasks[QueryEmpty].runs.push_back(session.queryAll(withEmptyMessages()));
    figures.tasks[QueryEight].runs.push_back(session.queryAll(withEightCharacterMessages()));
    figures.tasks[SetAll].runs.push_back(session.setAll());
    if (run == 0) figures.peakAfterQueryAndSetMiB = peakResidentMiB();
    figures.tasks[NumberQuery].runs.push_back(session.numberQuery());
    figures.tasks[NumberSet].runs.push_back(session.numberSet(numbersOfRun(run)));
    // The kernel settles the peak lazily, so a later reading can come out lower.
    figures.peakAtEndMiB = std::max(figures.peakAtEndMiB.value_or(0), peakResidentMiB().value_or(0));
  }
  return figures;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<BenchOptions> options;
  try {
    options = parseBenchOptions({argv + 1, argv + argc});
  } catch (const std::exception& e) {
    std::fprintf(stderr, "rx58l0103-bench: %s\n%s", e.what(), Usage);
    return 2;
  }
  if (!options) {
    std::fputs(Usage, stdout);
    return 0;
  }
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(dropOffscreenNotices);

  try {
    const Scratch scratch;
    const std::string loadBefore = loadAverage();
    // As the tool's own program sets itself up.
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("rx58l0103"));
    QApplication::setQuitOnLastWindowClosed(false);
    rx::qt::useCjkFont();

    const Figures figures = measure(*options, scratch);
    std::printf(
        "rx58l0103-bench: %d runs, simulator latency %d ms, replies paced at 9600 baud 8N1, "
        "platform %s, traffic log %s, load average %s before, %s after\n\n",
        options->runs, options->latencyMs, qgetenv("QT_QPA_PLATFORM").constData(),
        options->trafficWindow ? "open" : "closed", loadBefore.c_str(),
        loadAverage().c_str());
    printFigures(stdout, figures, options->detail);
    printBatch(stdout, measureBatch(RX_CLI_PATH, scratch.dir(), options->modules, options->runs,
                                    std::chrono::milliseconds(options->latencyMs)));
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "rx58l0103-bench: %s\n", e.what());
    return 1;
  }
}
