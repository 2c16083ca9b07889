/*
 * Picks the fields a run's write leaves alone, then looks for a difference among just those
 * between two configurations. The list from untouchedFields fits firstChange when both are given
 * the same read.
 */
#include "batch/same_module.h"

#include <algorithm>

#include "config/write_groups.h"

namespace rx::batch {

std::vector<config::FieldId> untouchedFields(const config::Configuration& read, const config::Configuration* writes) {
  std::vector<config::WriteGroup> groups{config::makeAlarmGroup()};
  for (config::WriteGroup& group : config::makeStepGroups()) groups.push_back(std::move(group));
  std::vector<config::FieldId> fields;
  for (const config::WriteGroup& group : groups) {
    if (writes && config::groupDiffers(*writes, read, group)) continue;
    for (const config::FieldId& id : group.fields)
      if (config::known(read, id)) fields.push_back(id);
  }
  for (int k = 0; k < config::NumberCount; ++k) {
    const config::FieldId id = config::alarmNumberField(k);
    // A number the file leaves unset, or sets to the value already read, counts as unwritten and
    // stays in the list.
    const bool written = writes && writes->alarmNumbers[k] && writes->alarmNumbers[k] != read.alarmNumbers[k];
    if (!written && config::known(read, id)) fields.push_back(id);
  }
  return fields;
}

std::optional<config::FieldDifference> firstChange(const config::Configuration& read, const config::Configuration& now,
                                                   const std::vector<config::FieldId>& fields) {
  // The order of difference() decides which change comes back first, not that of fields.
  for (const config::FieldDifference& d : config::difference(read, now))
    if (std::find(fields.begin(), fields.end(), d.id) != fields.end()) return d;
  return std::nullopt;
}

}  // namespace rx::batch
