#pragma once
// The files the command-line tool writes as its ports go, beside its report: the trace of
// every frame, the record of modules done (a line a port as it ends, with its adapter's
// serial number) and the watch's readings. The record and the readings are appended and
// flushed a line at a time, so a crash loses none. Each must be a regular file, or
// missing; a line that cannot be written fails the run once it is over, beside what the
// ports did.

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "batch/frame_trace.h"
#include "batch/line_file.h"
#include "batch/port_run.h"
#include "platform/port_catalogue.h"
#include "records/run_record.h"

namespace rx::batch {

// In UTF-8, as the command line gave them.
struct RunFileNames {
  std::string trace;     // written anew; empty for none
  std::string record;    // CSV, or JSON lines when it ends in .jsonl
  std::string watchCsv;  // time,AI1..AI4, a header first into a new file
};

class RunFiles {
 public:
  // Opens the files named; why not, for the command line's refusal, when one cannot be.
  // A system's reason reads as shown says.
  std::optional<std::string> open(const RunFileNames& names, const TextShown& shown);
  // Follows the runs from now on; ports[i] is runs[i]'s port as listed, whose adapter's
  // serial number the record gives. A watch also prints each reading to out.
  void follow(const std::vector<std::unique_ptr<PortRun>>& runs, const Request& request,
              const std::vector<PortEntry>& ports, std::FILE* out);
  // Closes the files once the ports are done and their report told; each file that lost
  // a line is told on err, and a status of 0 becomes 1. The status to exit with.
  int finish(int status, std::FILE* err);

 private:
  std::optional<LineFile> traceFile_;
  std::optional<LineFile> recordFile_;
  std::optional<LineFile> watchFile_;
  std::optional<FrameTrace> trace_;
  std::optional<records::RunRecorder> recorder_;
  Request request_;
  std::vector<ScopedConnection> connections_;
};

}  // namespace rx::batch
