#pragma once
// What a run of the command-line tool leaves in the record of modules done.

#include <string>

#include "batch/port_report.h"
#include "batch/port_run.h"
#include "records/run_record.h"

namespace rx::batch {

const char* commandName(Command command);

// A write and a diff digest the file, a read what it read.
records::RunRecord recordOf(const PortReport& report, const Request& request, std::string serialNumber,
                            std::string time);

}  // namespace rx::batch
