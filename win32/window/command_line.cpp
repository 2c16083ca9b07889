/*
 * Turns the argument words into either options to run with or a text to show and an exit code.
 * Words are read from left to right, and the first help, version or refused word ends the parse,
 * so what follows it is not looked at. `run` stays empty in those cases. When an option is
 * repeated, its last value counts.
 */
#include "win32/window/command_line.h"

namespace rx::win32 {
namespace {

const char* const Usage =
    "Usage: rx58l0103 [options]\n"
    "  --port NAME    choose port NAME (e.g. COM3) in the port window\n"
    "  --lang CODE    the interface in English (en) or Chinese (zh)\n"
    "  --trace FILE   write every frame sent and received to FILE, a line each\n"
    "  --script FILE  run the presses in FILE and write what the window shows (for tests)\n"
    "  --help         show this help\n"
    "  --version      show the version\n";

WindowCommandLine refuse(const std::string& problem) { return {std::nullopt, problem + "\n\n" + Usage, 2}; }

}  // namespace

WindowCommandLine parseWindowCommandLine(const std::vector<std::string>& words) {
  WindowOptions options;
  for (std::size_t i = 1; i < words.size(); ++i) {
    std::string word = words[i];
    if (word == "--help" || word == "-h") return {std::nullopt, Usage, 0};
    if (word == "--version") return {std::nullopt, std::string("rx58l0103 ") + RX_VERSION + "\n", 0};
    std::string value;
    const std::size_t equals = word.find('=');
    // The split is at the first '=', so --trace=a=b.txt gives the value a=b.txt, and --port= gives
    // an empty value without taking the next word.
    const bool inline_ = word.rfind("--", 0) == 0 && equals != std::string::npos;
    if (inline_) {
      value = word.substr(equals + 1);
      word.resize(equals);
    }
    if (word != "--port" && word != "--lang" && word != "--trace" && word != "--script")
      return refuse(word.rfind("-", 0) == 0 ? "Unknown option '" + word + "'." : "Unexpected argument '" + word + "'.");
    if (!inline_) {
      if (i + 1 >= words.size()) return refuse("Missing value after '" + word + "'.");
      // Advancing i consumes the value, so the loop does not read it again as an option.
      value = words[++i];
    }
    if (word == "--port") {
      options.port = value;
    } else if (word == "--trace") {
      options.trace = value;
    } else if (word == "--script") {
      options.script = value;
    } else if (value == "en" || value == "zh") {
      options.english = value == "en";
    } else {
      return refuse("Unknown language '" + value + "' (en or zh).");
    }
  }
  return {options, {}, 0};
}

}  // namespace rx::win32
