/*
 * Keeps a list of planned writes and moves each one's state forward. planWrites makes the list,
 * recordWrite marks what a write sent or cut short, and confirmWrites compares a read-back with
 * the file. Plans and results are matched by their list of fields, so both sides must build that
 * list the same way; for numbers, plannedNumber serves both.
 */
#include "batch/planned_writes.h"

#include <algorithm>

#include "batch/file_fields.h"
#include "config/difference.h"
#include "config/file_format.h"

namespace rx::batch {
namespace {

// Named as the trace names the request, with the channel's file key.
const char* requestName(config::WriteRequest request) {
  switch (request) {
    case config::WriteRequest::Alarm:
      return "Alarm";
    case config::WriteRequest::AlarmMsg:
      return "AlarmMsg";
    case config::WriteRequest::MsgSend:
      return "MsgSend";
    case config::WriteRequest::MsgV:
      return "MsgV";
    case config::WriteRequest::ChannelMask:
      return "ChannelMask";
    case config::WriteRequest::WndCft:
      return "WndCft";
  }
  return "";
}

PlannedWrite plannedGroup(const config::WriteGroup& group) {
  std::string name = requestName(group.request);
  // A negative channel means the group belongs to no single channel, and the name stays bare.
  if (group.channel >= 0) name += " " + config::channelKey(group.channel);
  return {name, group.fields};
}

// Index 0 is named "TelNum 1".
PlannedWrite plannedNumber(int k) { return {"TelNum " + std::to_string(k + 1), {config::alarmNumberField(k)}}; }

void reached(std::vector<PlannedWrite>& writes, const std::vector<config::FieldId>& fields, WriteState state) {
  // The larger state wins, by the order in which WriteState declares them, so running a request
  // again cannot move a write back.
  for (PlannedWrite& write : writes)
    if (write.fields == fields) write.state = std::max(write.state, state);
}

// Serves both kinds of result; fieldsOf turns an item, a group or a number's index, into the
// fields it is matched by.
template <typename T, typename FieldsOf>
void recordLists(std::vector<PlannedWrite>& writes, const T& written, FieldsOf fieldsOf) {
  for (const auto& item : written.written) reached(writes, fieldsOf(item), WriteState::Sent);
  for (const auto& item : written.cut) reached(writes, fieldsOf(item), WriteState::Cut);
}

}  // namespace

std::vector<PlannedWrite> planWrites(const std::vector<config::WriteGroup>& groups, const std::vector<int>& numbers) {
  std::vector<PlannedWrite> writes;
  for (const config::WriteGroup& group : groups) writes.push_back(plannedGroup(group));
  for (int k : numbers) writes.push_back(plannedNumber(k));
  return writes;
}

void recordWrite(std::vector<PlannedWrite>& writes, const module::ConfigurationWrite& written) {
  recordLists(writes, written, [](const config::WriteGroup& group) { return group.fields; });
}

void recordWrite(std::vector<PlannedWrite>& writes, const module::NumbersWrite& written) {
  recordLists(writes, written, [](int k) { return plannedNumber(k).fields; });
}

void confirmWrites(std::vector<PlannedWrite>& writes, const config::Configuration& file,
                   const config::Configuration& readBack) {
  // The read-back is first cut down to the fields the file knows, so what the module holds beyond
  // the file does not count as a difference.
  const std::vector<config::FieldDifference> differences = config::difference(file, knownIn(file, readBack));
  for (PlannedWrite& write : writes) {
    // A write that did not go out is not confirmed, even if the module already holds its values.
    if (write.state != WriteState::Sent && write.state != WriteState::Cut) continue;
    // One differing field is enough to leave the whole write unconfirmed: of a group of three
    // fields, two that match do not help.
    const bool holds = std::none_of(differences.begin(), differences.end(), [&write](const config::FieldDifference& d) {
      return std::find(write.fields.begin(), write.fields.end(), d.id) != write.fields.end();
    });
    if (holds) write.state = WriteState::Confirmed;
  }
}

}  // namespace rx::batch
