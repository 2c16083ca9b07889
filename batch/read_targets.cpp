#include "batch/read_targets.h"

#include "config/configuration_file.h"

namespace rx::batch {
namespace {

std::filesystem::path pathOf(const std::string& utf8) { return std::u8string(utf8.begin(), utf8.end()); }

std::string utf8Of(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

bool endsInSeparator(const std::string& output) {
  return output.ends_with('/') || output.ends_with(static_cast<char>(std::filesystem::path::preferred_separator));
}

}  // namespace

std::optional<ReadTargets> readTargets(const std::string& output, std::size_t ports) {
  if (output.empty()) return ReadTargets{};
  const std::filesystem::path place = pathOf(output);
  std::error_code error;
  const bool folder = ports > 1 || std::filesystem::is_directory(place, error) || endsInSeparator(output);
  if (folder) {
    std::filesystem::create_directories(place, error);
    if (!std::filesystem::is_directory(place, error)) return std::nullopt;
    return ReadTargets{{}, place};
  }
  const std::filesystem::path parent = std::filesystem::absolute(place, error).parent_path();
  if (error || !std::filesystem::is_directory(parent, error)) return std::nullopt;
  return ReadTargets{place, {}};
}

std::optional<std::string> saveReading(PortReport& report, const ReadTargets& targets, const TextShown& shown) {
  if (!report.configuration || targets.toStdout()) return std::nullopt;
  const std::filesystem::path file =
      targets.directory.empty() ? targets.file : targets.directory / pathOf(report.port + ".json").filename();
  if (const auto problem = config::saveConfigurationFile(file, {*report.configuration, std::nullopt}))
    return shown(problem->message());
  report.reading = utf8Of(file);
  return std::nullopt;
}

std::function<std::optional<std::string>(PortReport&)> readingKeeper(ReadTargets targets, TextShown shown) {
  return [targets = std::move(targets), shown = std::move(shown)](PortReport& report) {
    return saveReading(report, targets, shown);
  };
}

}  // namespace rx::batch
