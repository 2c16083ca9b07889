/*
 * Turns the output argument into one file or a folder, then maps a port to its file through
 * readingFile(). Both the clash check and the save use that mapping, so the names checked are the
 * names written. Resolving the targets can already create the folder; saving comes later, through
 * the function that readingKeeper() returns.
 */
#include "batch/read_targets.h"

#include <algorithm>
#include <cctype>

#include "config/configuration_file.h"

namespace rx::batch {
namespace {

// Goes through char8_t because a path built from plain char would be read in the system's narrow
// encoding on Windows, not as UTF-8.
std::filesystem::path pathOf(const std::string& utf8) { return std::u8string(utf8.begin(), utf8.end()); }

std::string utf8Of(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

bool endsInSeparator(const std::string& output) {
  return output.ends_with('/') || output.ends_with(static_cast<char>(std::filesystem::path::preferred_separator));
}

// Something that a save would refuse stands there: a folder, a device, a pipe, a socket.
bool takenByOther(const std::filesystem::path& file) {
  // The error_code overload reports a failed query without throwing. A missing file does not
  // exist() and so counts as free, and a link is judged by what it points to.
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  return std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

// Windows does not tell COM3 from com3: one name on either system.
std::string folded(std::string name) {
  // Taking unsigned char keeps UTF-8 bytes above 127 from reaching tolower as negative values,
  // which it does not accept.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name;
}

std::optional<std::string> clashIn(const ReadTargets& targets, const std::vector<std::string>& ports) {
  for (std::size_t i = 0; i < ports.size(); ++i) {
    const std::filesystem::path file = readingFile(targets, ports[i]);
    // Comparing with the earlier ports meets each pair once. File names are enough since several
    // ports share one folder: /dev/a/tty1 and /dev/b/tty1 both give module-tty1.json.
    for (std::size_t j = 0; j < i; ++j)
      if (folded(utf8Of(readingFile(targets, ports[j]).filename())) == folded(utf8Of(file.filename())))
        return ports[j] + " and " + ports[i] + " would both be saved into " + utf8Of(file) +
               ": read them into folders of their own";
    if (takenByOther(file)) return "cannot write into " + utf8Of(file) + ": not a regular file";
  }
  return std::nullopt;
}

}  // namespace

std::variant<ReadTargets, std::string> readTargets(const std::string& output, const std::vector<std::string>& ports) {
  // Both paths stay empty, which is what toStdout() tests.
  if (output.empty()) return ReadTargets{};
  const std::filesystem::path place = pathOf(output);
  std::error_code error;
  // One port with out.json means a file, unless a folder of that name exists; out/ means a folder,
  // and so does any name given with two ports.
  const bool folder = ports.size() > 1 || std::filesystem::is_directory(place, error) || endsInSeparator(output);
  ReadTargets targets;
  if (folder) {
    // The error left here is not what decides: the next line asks whether a folder stands there
    // now, which also covers one that existed before.
    std::filesystem::create_directories(place, error);
    if (!std::filesystem::is_directory(place, error)) return "cannot write into " + output;
    targets.directory = place;
  } else {
    // Made absolute first because a bare name such as good.json has an empty parent path, while
    // its absolute form has the current folder. Unlike a target folder, this parent is not
    // created.
    const std::filesystem::path parent = std::filesystem::absolute(place, error).parent_path();
    if (error || !std::filesystem::is_directory(parent, error)) return "cannot write into " + output;
    targets.file = place;
  }
  if (std::optional<std::string> clash = clashIn(targets, ports)) return *std::move(clash);
  return targets;
}

std::filesystem::path readingFile(const ReadTargets& targets, const std::string& port) {
  if (targets.directory.empty()) return targets.file;
  return targets.directory / pathOf("module-" + utf8Of(pathOf(port).filename()) + ".json");
}

std::filesystem::path partialFile(const std::filesystem::path& file) {
  std::filesystem::path partial = file;
  // The stem, the mark and the extension are joined by +=, which adds no separator; a name without
  // an extension, good, becomes good.partial.
  partial.replace_filename(file.stem());
  partial += ".partial";
  partial += file.extension();
  return partial;
}

std::optional<std::string> saveReading(PortReport& report, bool complete, const ReadTargets& targets,
                                       const TextShown& shown) {
  // Having nothing to save, or no file to save into, is not a failure.
  if (!report.configuration || targets.toStdout()) return std::nullopt;
  const std::filesystem::path whole = readingFile(targets, report.port);
  const std::filesystem::path file = complete ? whole : partialFile(whole);
  if (const auto problem = config::saveConfigurationFile(file, {*report.configuration, std::nullopt}))
    return shown(problem->message());
  // Set after the save has succeeded, so a failed save does not put its file name into the report.
  report.reading = utf8Of(file);
  return std::nullopt;
}

std::function<std::optional<std::string>(PortReport&, bool)> readingKeeper(ReadTargets targets, TextShown shown) {
  // The closure owns its targets and text function, so it can be called after the arguments here
  // are gone.
  return [targets = std::move(targets), shown = std::move(shown)](PortReport& report, bool complete) {
    return saveReading(report, complete, targets, shown);
  };
}

}  // namespace rx::batch
