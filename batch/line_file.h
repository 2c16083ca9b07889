#pragma once
// A file the command-line tool writes a line at a time as its ports go: the trace, the
// record, the watch's readings. Only a regular file is taken. A line that cannot be
// written is the file's failure, kept to be told once at the end; the lines after it
// are not tried.

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "batch/port_run.h"

namespace rx::batch {

class LineFile {
 public:
  enum class Mode { Replace, Append };
  enum class Flush { EachLine, AtClose };

  // what names the file in a failure ("the trace"); name is its path in UTF-8.
  LineFile(std::string what, std::string name, TextShown shown)
      : what_(std::move(what)), name_(std::move(name)), shown_(std::move(shown)) {}

  // Opens the file; why not, for the command line's refusal, when it cannot be.
  std::optional<std::string> open(Mode mode);
  // Nothing in it yet: its first line is a header.
  bool empty() const { return empty_; }
  void write(const std::string& line, Flush flush);
  // Writes what is held and closes; the failure, if a line was lost.
  std::optional<std::string> close();

 private:
  void lose(int error);

  std::string what_;
  std::string name_;
  TextShown shown_;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{nullptr, std::fclose};
  bool empty_ = true;
  std::optional<std::string> failure_;
};

}  // namespace rx::batch
