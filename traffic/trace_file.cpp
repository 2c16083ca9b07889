/*
 * Opens the file and appends a line per recorded frame.
 */
#include "traffic/trace_file.h"

#include "traffic/trace_line.h"

namespace rx::traffic {

TraceFile::TraceFile(Recorder& recorder, const std::filesystem::path& path)
    : file_(path, std::ios::out | std::ios::trunc | std::ios::binary) {
  // Without a file nothing is subscribed; isOpen() tells the caller.
  if (!file_) return;
  recorded_ = recorder.recorded.connect([this](const FrameRecord& record) {
    file_ << utf8(traceLine(record)) << '\n';
    file_.flush();
  });
}

}  // namespace rx::traffic
