/*
 * Lists which fields travel in which write request, and ties each group to its frame and its
 * pause. The groups are built in sending order; groupDiffers then tells whether one has something
 * to change, groupFrame builds its bytes and sendDelayMs gives the wait after it. The field lists
 * must match what the functions in write_frames put into the frames, or a change would be missed
 * or pinned on the wrong request.
 */
#include "config/write_groups.h"

#include <algorithm>

#include "config/difference.h"

namespace rx::config {

WriteGroup makeAlarmGroup() { return {WriteRequest::Alarm, -1, {{Field::AlarmCount}, {Field::AlarmInterval}}}; }

std::vector<WriteGroup> makeStepGroups() {
  std::vector<WriteGroup> groups;
  for (int i = 0; i < ChannelCount; ++i) groups.push_back({WriteRequest::AlarmMsg, i, {{Field::Message, i}}});
  for (int i = 0; i < ChannelCount; ++i) {
    // Enabled is left out although the MsgSend reply carries it: on writing, the flags of the
    // twelve channels go together in the ChannelMask group.
    WriteGroup routing{WriteRequest::MsgSend, i, {{Field::Relay, i}}};
    for (int k = NumberCount - 1; k >= 0; --k) routing.fields.push_back({Field::Number, i, k});
    groups.push_back(routing);
  }
  WriteGroup levels{WriteRequest::MsgV, -1, {}};
  for (int i = 0; i < ChannelCount; ++i) levels.fields.push_back({isDigitalInput(i) ? Field::Level : Field::Threshold, i});
  groups.push_back(levels);
  WriteGroup enables{WriteRequest::ChannelMask, -1, {}};
  for (int i = 0; i < ChannelCount; ++i) enables.fields.push_back({Field::Enabled, i});
  groups.push_back(enables);
  groups.push_back({WriteRequest::WndCft, -1, {{Field::WindowCoefficient}}});
  return groups;
}

// For the 27 step groups the waits add up to 12 × 300 + 12 × 200 + 200 + 250 + 200 = 6650 ms when
// each is sent.
int sendDelayMs(WriteRequest request) {
  switch (request) {
    case WriteRequest::AlarmMsg:
      return 300;
    case WriteRequest::ChannelMask:
      return 250;
    case WriteRequest::Alarm:
    case WriteRequest::MsgSend:
    case WriteRequest::MsgV:
    case WriteRequest::WndCft:
      break;
  }
  return 200;
}

std::optional<FrameBytes> groupFrame(const Configuration& configuration, const WriteGroup& group) {
  switch (group.request) {
    case WriteRequest::Alarm:
      return alarmWriteFrame(configuration);
    case WriteRequest::AlarmMsg:
      return messageWriteFrame(configuration, group.channel);
    case WriteRequest::MsgSend:
      return relayAndNumbersWriteFrame(configuration, group.channel);
    case WriteRequest::MsgV:
      return levelsAndThresholdsWriteFrame(configuration);
    case WriteRequest::ChannelMask:
      return enableWriteFrame(configuration);
    case WriteRequest::WndCft:
      return windowCoefficientWriteFrame(configuration);
  }
  return std::nullopt;
}

bool known(const Configuration& configuration, const FieldId& id) {
  // Called just in the cases that belong to a channel. at throws for an index out of range, and
  // the id of a field such as AlarmCount need not hold a channel.
  const auto channel = [&] { return configuration.channels.at(id.channel); };
  switch (id.field) {
    case Field::Enabled:
      return channel().enabled.has_value();
    case Field::Level:
      return channel().level.has_value();
    case Field::Threshold:
      return channel().thresholdTenths.has_value();
    case Field::Relay:
      return channel().relay.has_value();
    case Field::Number:
      // A channel's numbers are one set, so its five number fields are known or unknown together.
      return channel().numbers.has_value();
    case Field::Message:
      return channel().message.has_value();
    case Field::AlarmCount:
      return configuration.alarmCount.has_value();
    case Field::AlarmInterval:
      return configuration.alarmIntervalMinutes.has_value();
    case Field::WindowCoefficient:
      return configuration.windowCoefficientTenths.has_value();
    case Field::AlarmNumber:
      return configuration.alarmNumbers.at(id.number).has_value();
  }
  return false;
}

bool groupDiffers(const Configuration& wanted, const Configuration& had, const WriteGroup& group) {
  const std::vector<FieldDifference> differences = difference(wanted, had);
  return std::any_of(differences.begin(), differences.end(), [&](const FieldDifference& d) {
    // A difference whose wanted value is unknown does not count, so it cannot cause a write by
    // itself. If another field of the group differs, the group still goes out whole and the
    // unknown field is sent as its default.
    return known(wanted, d.id) && std::find(group.fields.begin(), group.fields.end(), d.id) != group.fields.end();
  });
}

}  // namespace rx::config
