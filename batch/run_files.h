#pragma once
// The files the command-line tool writes as its ports go, beside its report: the trace of
// every frame, the record of modules done (a line a port as it ends, with its adapter's
// serial number) and the watch's readings. The record and the readings are appended and
// flushed a line at a time, so a crash loses none.

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "batch/frame_trace.h"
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
  std::optional<std::string> open(const RunFileNames& names);
  // Follows the runs from now on; ports[i] is runs[i]'s port as listed, whose adapter's
  // serial number the record gives. A watch also prints each reading to out.
  void follow(const std::vector<std::unique_ptr<PortRun>>& runs, const Request& request,
              const std::vector<PortEntry>& ports, std::FILE* out);

 private:
  using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

  File traceFile_{nullptr, std::fclose};
  File recordFile_{nullptr, std::fclose};
  File watchFile_{nullptr, std::fclose};
  std::optional<FrameTrace> trace_;
  std::optional<records::RunRecorder> recorder_;
  Request request_;
  std::vector<ScopedConnection> connections_;
};

}  // namespace rx::batch
