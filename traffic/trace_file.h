#pragma once
// Writes every recorded frame to a file as a trace line, one a line, each flushed so that
// a crash keeps what came before it.

#include <filesystem>
#include <fstream>

#include "platform/event.h"
#include "traffic/recorder.h"

namespace rx::traffic {

class TraceFile {
 public:
  // Starts the file anew; check isOpen.
  TraceFile(Recorder& recorder, const std::filesystem::path& path);

  bool isOpen() const { return file_.is_open(); }

 private:
  std::ofstream file_;
  ScopedConnection recorded_;
};

}  // namespace rx::traffic
