#pragma once
// What a program's command line comes to: the options to run with, or what to print
// before ending and the exit status.

#include <QString>
#include <optional>

namespace rx::qt {

template <class Options>
struct ParsedCommandLine {
  std::optional<Options> run;  // set when there is work to do
  QString output;              // printed before ending: to stdout when exitCode is 0, else stderr
  int exitCode = 0;            // 2 for a command line the program does not take
};

}  // namespace rx::qt
