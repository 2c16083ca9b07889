#pragma once
// What the command-line tool is asked to do, from its command line once split into
// options and words: each command's words and the options it takes, checked alike and
// refused in the same words on every system. The splitting and the help are each
// program's own.

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "batch/port_run.h"

namespace rx::batch {

// The command line split: each option given, by its long name, with its last value (""
// for a flag); and the words that are no option, the command first.
struct GivenWords {
  std::map<std::string, std::string> options;
  std::vector<std::string> words;

  bool isSet(const std::string& option) const { return options.contains(option); }
  std::string value(const std::string& option) const { return isSet(option) ? options.at(option) : std::string(); }
};

// Paths and ports as given, in UTF-8.
struct CliOptions {
  bool listPorts = false;  // the command "ports"
  bool probe = false;      // ports --probe: the handshake on every port listed
  Request request;
  std::string file;    // write and diff: the configuration file
  std::string output;  // read: -o FILE|DIR
  std::vector<std::string> ports;
  bool json = false;
  std::string trace;     // every frame into this file
  std::string record;    // a line per port and command appended to this file
  std::string watchCsv;  // analog --watch: time,AI1..AI4 lines appended to this file
  std::string language;  // --lang, empty when not given
};

// The options, or why the command line is not taken (the program adds its usage).
// languageKnown tells whether --lang names a language.
std::variant<CliOptions, std::string> cliOptionsFrom(const GivenWords& given,
                                                     const std::function<bool(const std::string&)>& languageKnown);

}  // namespace rx::batch
