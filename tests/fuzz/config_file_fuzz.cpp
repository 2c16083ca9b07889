// Any bytes as a whole configuration file, opened as "打开配置…" and the command line open
// it: either the file is taken, and what it holds saves back and loads again unchanged and
// shows on the screen, or it is refused with a problem that names a line of it, and the
// screen keeps what it showed.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

#include "config/config_texts.h"
#include "config/configuration_file.h"
#include "config/difference.h"
#include "config/message_text.h"
#include "files/screen_configuration.h"
#include "tests/config/sample_configurations.h"
#include "tests/support/fake_platform.h"
#include "tool/tool.h"

namespace {

namespace fs = std::filesystem;
using rx::config::ConfigurationDocument;
using rx::config::FileProblem;

// A folder of this process's own, gone when it ends.
struct Scratch {
  fs::path folder = fs::temp_directory_path() / ("rx-config-fuzz-" + std::to_string(::getpid()));
  fs::path file = folder / "opened.json";
  fs::path saved = folder / "saved.json";

  Scratch() { fs::create_directories(folder); }
  ~Scratch() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
};

std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void checkRefusal(const FileProblem& problem, const std::string& text) {
  const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  if (problem.line < 1 || problem.line > lines) std::abort();
}

// Saved and loaded again, the document is the same and so is its text.
void checkRoundTrip(const ConfigurationDocument& document, const Scratch& scratch) {
  if (rx::config::saveConfigurationFile(scratch.saved, document)) std::abort();
  const auto again = rx::config::loadConfigurationFile(scratch.saved);
  const auto* reloaded = std::get_if<ConfigurationDocument>(&again);
  if (reloaded == nullptr || !(*reloaded == document)) std::abort();
  if (contents(scratch.saved) != rx::config::writeDocument(*reloaded)) std::abort();
}

struct Bench {
  rx::test::FakePlatform fake;
  rx::Tool tool{fake.platform};
  rx::files::Screen screen{tool.channels, tool.numbers};

  Bench() { fake.boxes.answerAnyWith(rx::IdOk); }
  // Every field entered; what the screen then shows.
  rx::config::Configuration entered() {
    enterConfiguration(screen, rx::test::everyFieldKnown());
    return shownConfiguration(screen);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Scratch scratch;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::ofstream(scratch.file, std::ios::binary | std::ios::trunc) << text;

  // The tool is made once (making it costs more than the rest); a file that was taken
  // is undone, so each run starts from the same screen.
  static Bench bench;
  static const rx::config::Configuration before = bench.entered();
  if (!(shownConfiguration(bench.screen) == before)) bench.entered();
  bench.fake.boxes.shown.clear();
  bench.tool.files.open(scratch.file);
  const rx::config::Configuration after = shownConfiguration(bench.screen);

  const auto loaded = rx::config::loadConfigurationFile(scratch.file);
  if (const auto* problem = std::get_if<FileProblem>(&loaded)) {
    checkRefusal(*problem, text);
    const auto& shown = bench.fake.boxes.shown;
    if (shown.size() != 1 || shown[0].prompt != problem->message() || !(after == before)) std::abort();
    return 0;
  }
  const ConfigurationDocument& document = std::get<ConfigurationDocument>(loaded);
  checkRoundTrip(document, scratch);
  // A message in code units no field can show is for the command line: the window
  // refuses the file with one message and keeps its screen.
  const auto& channels = document.configuration.channels;
  if (std::any_of(channels.begin(), channels.end(), [](const rx::config::ChannelSettings& c) {
        return c.message && !rx::config::isShowableMessage(*c.message);
      })) {
    if (bench.fake.boxes.shown.size() != 1 || !(after == before)) std::abort();
    return 0;
  }
  // Every field the file holds is on the screen as the file has it.
  if (!bench.fake.boxes.shown.empty()) std::abort();
  for (const rx::config::FieldDifference& d : rx::config::difference(document.configuration, after))
    if (d.inA != rx::config::UnknownValue) std::abort();
  return 0;
}
