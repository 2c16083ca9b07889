/*
 * Turns the table's controls into the payload of each write request and sends it. encodedFields
 * pairs the text fields of a request with their fallback and encoder; the payload builders and
 * unsendableField both use it, so checking and sending apply the same rules. sendWrite picks the
 * builder and passes its result to the matching send function. A builder without a valid value
 * returns none, and then nothing is sent.
 */
#include "channels/write_payloads.h"

#include <vector>

#include "channels/channel_table.h"
#include "config/encoders.h"
#include "channels/write_requests.h"

namespace rx::channels {
namespace {

// A text field as a request reads it.
struct EncodedField {
  TextBox* field;
  const char16_t* fallback;  // written into the field when it is empty; none for some
  // No value means the text cannot go into a request.
  std::optional<std::uint8_t> (*encode)(const Text&);
};

// The limit is tested before the cast, so a long text is refused and its length cannot wrap round
// to a small byte.
std::optional<std::uint8_t> messageLength(const Text& message) {
  if (message.size() > config::MessageMaxLength) return std::nullopt;
  return static_cast<std::uint8_t>(message.size());
}

// The entries stand in payload order, and alarmPayload relies on count being first and interval
// second. The channel is used for AlarmMsg alone; callers pass -1 for the requests that have none.
std::vector<EncodedField> encodedFields(ChannelTable& table, WriteRequest request, int channel) {
  switch (request) {
    case WriteRequest::Alarm:
      return {{&table.alarmCount, u"3", config::countByte}, {&table.alarmInterval, u"5", config::intervalByte}};
    case WriteRequest::AlarmMsg:
      return {{&table.messageFields.at(channel), nullptr, messageLength}};
    case WriteRequest::MsgV: {
      std::vector<EncodedField> fields;
      for (TextBox& threshold : table.thresholdFields)
        fields.push_back({&threshold, u"0.0", config::thresholdTenths});
      return fields;
    }
    case WriteRequest::WndCft:
      return {{&table.windowCoefficient, nullptr, config::coefficientByte}};
    // These two are built from the table's packed bits, not from text, so they have no field that
    // could be refused.
    case WriteRequest::MsgSend:
    case WriteRequest::ChannelMask:
      break;
  }
  return {};
}

// The fallback goes into the control first and the text is read back from it, so the value sent is
// the one the operator sees.
std::optional<std::uint8_t> encode(const EncodedField& f) {
  if (f.field->text().empty() && f.fallback) f.field->setText(f.fallback);
  return f.encode(f.field->text());
}

}  // namespace

// Both fields are encoded before either result is tested, so an empty interval gets its fallback
// even when the count is invalid. The count gives up the first character of its hex text; the
// interval keeps all of its own.
std::optional<Text> alarmPayload(ChannelTable& table) {
  const std::vector<EncodedField> fields = encodedFields(table, WriteRequest::Alarm, -1);
  const std::optional<std::uint8_t> count = encode(fields[0]);
  const std::optional<std::uint8_t> interval = encode(fields[1]);
  if (!count || !interval) return std::nullopt;
  return config::ByteToHex(*count).substr(1) + config::ByteToHex(*interval);
}

// Channel code, length as one character, then the text: a message of five characters has '5'
// before it.
std::optional<Text> messagePayload(ChannelTable& table, int channel) {
  const std::optional<std::uint8_t> length =
      encode(encodedFields(table, WriteRequest::AlarmMsg, channel)[0]);
  if (!length) return std::nullopt;
  return config::ChannelCode(channel) + Text(1, static_cast<char16_t>(u'0' + *length)) +
         table.messageFields[channel].text();
}

Text routingPayload(const ChannelTable& table, int channel) {
  return config::ChannelCode(channel) + config::ByteToHex(table.routingByte(channel));
}

// The level bits come first, then the thresholds in the order of thresholdFields. The first
// invalid threshold abandons the payload, though empty fields before it have already received
// their fallback.
std::optional<Text> levelsPayload(ChannelTable& table) {
  Text text = config::ByteToHex(table.levelBits);
  for (const EncodedField& threshold : encodedFields(table, WriteRequest::MsgV, -1)) {
    const std::optional<std::uint8_t> tenths = encode(threshold);
    if (!tenths) return std::nullopt;
    text += config::TwoDigits(*tenths);
  }
  return text;
}

// High byte first: enable bits 513 split into 2 (513 / 256) and 1 (513 % 256).
Text enablePayload(const ChannelTable& table) {
  return config::ByteToHex(static_cast<std::uint8_t>(table.enableBits / 256)) +
         config::ByteToHex(static_cast<std::uint8_t>(table.enableBits % 256));
}

std::optional<std::uint8_t> coefficientPayload(ChannelTable& table) {
  return encode(encodedFields(table, WriteRequest::WndCft, -1)[0]);
}

// Makes the same test as encode() but applies the fallback to a copy, so asking leaves the
// controls unchanged. Null means the request can be built.
TextBox* unsendableField(ChannelTable& table, WriteRequest request, int channel) {
  for (const EncodedField& f : encodedFields(table, request, channel)) {
    const Text text = f.field->text().empty() && f.fallback ? Text(f.fallback) : f.field->text();
    if (!f.encode(text)) return f.field;
  }
  return nullptr;
}

// Returns whether the request was handed to its send function; false means a field held no valid
// value. The two requests built from packed bits cannot fail this way.
bool sendWrite(ChannelTable& table, WriteRequest request, int channel) {
  link::Transmitter& tx = table.windows.link.transmitter;
  std::optional<Text> text;
  switch (request) {
    case WriteRequest::Alarm:
      if ((text = alarmPayload(table))) sendAlarmWrite(tx, table.windows.main.platform.boxes, *text);
      return text.has_value();
    case WriteRequest::AlarmMsg:
      if ((text = messagePayload(table, channel))) sendMessageWrite(tx, *text);
      return text.has_value();
    case WriteRequest::MsgSend:
      sendRoutingWrite(tx, routingPayload(table, channel));
      return true;
    case WriteRequest::MsgV:
      if ((text = levelsPayload(table))) sendLevelsWrite(tx, *text);
      return text.has_value();
    case WriteRequest::ChannelMask:
      sendEnableWrite(tx, enablePayload(table));
      return true;
    case WriteRequest::WndCft:
      if (const std::optional<std::uint8_t> b = coefficientPayload(table)) {
        sendCoefficientWrite(tx, *b);
        return true;
      }
      return false;
  }
  return false;
}

}  // namespace rx::channels
