/*
 * Builds the record of one run from its report and the request behind it. The serial number and
 * the time come from the caller, and the configuration is reduced to a digest.
 */
#include "batch/run_record.h"

namespace rx::batch {

// The switch has no default, so a compiler can warn about a command added without a name; the
// empty text covers values outside the enumerators.
const char* commandName(Command command) {
  switch (command) {
    case Command::Read:
      return "read";
    case Command::Write:
      return "write";
    case Command::Diff:
      return "diff";
    case Command::Version:
      return "version";
    case Command::Analog:
      return "analog";
    case Command::Relay:
      return "relay";
    case Command::Reset:
      return "reset";
    case Command::Probe:
      return "probe";
  }
  return "";
}

records::RunRecord recordOf(const PortReport& report, const Request& request, std::string serialNumber,
                            std::string time) {
  records::RunRecord record;
  record.time = std::move(time);
  record.port = report.port;
  record.serialNumber = std::move(serialNumber);
  record.firmware = report.firmware;
  record.command = commandName(request.command);
  record.result = outcomeName(report.outcome);
  record.error = report.error;
  for (const config::FieldDifference& d : report.differences) records::addFieldKey(record.differences, d.id);
  // A write or diff has its digest even when the port failed early, since the file comes with the
  // request. Other commands get one only when a configuration was read.
  if (request.command == Command::Write || request.command == Command::Diff)
    record.digest = records::configurationDigest(request.file);
  else if (report.configuration)
    record.digest = records::configurationDigest(*report.configuration);
  return record;
}

}  // namespace rx::batch
