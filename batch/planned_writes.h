#pragma once
// The write requests a run plans, each with how far it got: a group or a number goes
// out, is cut short, or is confirmed once a read-back shows the module holding it.

#include <vector>

#include "batch/port_report.h"
#include "config/configuration.h"
#include "config/write_groups.h"
#include "module/configuration_write.h"
#include "module/numbers_write.h"

namespace rx::batch {

// The groups chosen, then the numbers chosen (indexes, 0 is number 1), in the order they go.
std::vector<PlannedWrite> planWrites(const std::vector<config::WriteGroup>& groups, const std::vector<int>& numbers);

// What a write did. A request run again after a reconnection keeps the furthest it got.
void recordWrite(std::vector<PlannedWrite>& writes, const module::ConfigurationWrite& written);
void recordWrite(std::vector<PlannedWrite>& writes, const module::NumbersWrite& written);

// A write that went out, whole or cut short, is confirmed when the module, read back,
// holds every field the file gives it.
void confirmWrites(std::vector<PlannedWrite>& writes, const config::Configuration& file,
                   const config::Configuration& readBack);

}  // namespace rx::batch
