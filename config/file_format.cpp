/*
 * Turns the JSON configuration file into a ConfigurationDocument and back. readDocument gets the
 * parsed tree and the line of each key from parseKeyedJson; DocumentReader then walks the tree and
 * checks values before storing them. The first broken rule ends the walk as an exception, which
 * readDocument turns into a problem with its line. In the other direction writeDocument and
 * fieldValue both build channels with channelObject, so a single value looks as it does in the
 * file. Key names are spelled out in the reader, the writer and the key functions, so a renamed
 * key must change in all of them.
 */
#include "config/file_format.h"

#include <cmath>

#include "config/config_texts.h"
#include "config/message_text.h"

namespace rx::config {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// A broken rule, thrown from where it is found to the top of the read.
struct Refusal {
  // The key's path as parseKeyedJson joins it, so that lineOf can find it; empty when the document
  // as a whole is at fault.
  std::string key;
  // A bare pointer, so the text must outlive the throw.
  const char16_t* rule;
};

// Checks one parsed document. It holds a reference to the key lines, so the parse result must
// outlive it.
class DocumentReader {
 public:
  explicit DocumentReader(const std::map<std::string, int>& keyLines) : keyLines_(keyLines) {}

  ConfigurationDocument read(const json& top) {
    // The order matters: requireFormat looks up keys, which needs an object, and it runs before
    // the loop so that a file of a newer version is reported as such and not for a key this
    // version doesn't know.
    requireObject(top, "");
    requireFormat(top);
    ConfigurationDocument document;
    for (const auto& [key, value] : top.items()) {
      if (key == "format" || key == "version") continue;
      if (key == "note")
        document.note = fromUtf8(text(value, key));
      else if (key == "alarm")
        readAlarm(value, document.configuration);
      else if (key == "channels")
        readChannels(value, document.configuration);
      else if (key == "numbers")
        readNumbers(value, document.configuration);
      else
        throw Refusal{key, UnknownKeyRule};
    }
    return document;
  }

  int lineOf(const std::string& key) const {
    const auto found = keyLines_.find(key);
    return found == keyLines_.end() ? 1 : found->second;
  }

 private:
  static void requireObject(const json& value, const std::string& key) {
    if (!value.is_object()) throw Refusal{key, ObjectRule};
  }

  static std::string text(const json& value, const std::string& key) {
    if (!value.is_string()) throw Refusal{key, TextRule};
    return value.get<std::string>();
  }

  static void requireFormat(const json& top) {
    // contains comes first because looking up a missing key in a const document is undefined.
    if (!top.contains("format") || top["format"] != FileFormatName)
      throw Refusal{top.contains("format") ? "format" : "", OtherFormatRule};
    // A version written as 1.0 is a floating-point number to the parser and is refused too.
    if (!top.contains("version") || !top["version"].is_number_integer() || top["version"] < 1)
      throw Refusal{"version", VersionRule};
    // Thrown as its own type because the rule's text has to name the version found, which a fixed
    // text could not.
    if (top["version"] > FileFormatVersion) throw NewerVersion{top["version"].get<long long>()};
  }

  // A whole number in lowest..highest.
  static std::uint8_t whole(const json& value, const std::string& key, unsigned lowest,
                            unsigned highest, const char16_t* rule) {
    // The range is checked on the JSON number itself, before it is narrowed: 256 would otherwise
    // wrap to 0. highest must not exceed 255.
    if (!value.is_number_integer() || value < lowest || value > highest) throw Refusal{key, rule};
    return value.get<std::uint8_t>();
  }

  // Volts with at most one decimal, in tenths up to highest.
  static std::uint8_t tenths(const json& value, const std::string& key, unsigned highest,
                             const char16_t* rule) {
    if (!value.is_number()) throw Refusal{key, rule};
    const double scaled = value.get<double>() * 10;
    const double rounded = std::round(scaled);
    // The small tolerance absorbs binary rounding, as most decimals have no exact double. 8.1
    // scales to about 81 and passes; 8.25 scales to 82.5, is half a step from 83 and is refused.
    // The range check also keeps the cast below within a byte.
    if (std::fabs(scaled - rounded) > 1e-6 || rounded < 0 || rounded > highest)
      throw Refusal{key, rule};
    return static_cast<std::uint8_t>(rounded);
  }

  void readAlarm(const json& alarm, Configuration& configuration) {
    requireObject(alarm, "alarm");
    // A key that is missing leaves its optional empty, so a file may carry just some of the
    // fields.
    for (const auto& [name, value] : alarm.items()) {
      const std::string key = "alarm." + name;
      if (name == "count")
        configuration.alarmCount = whole(value, key, 1, CountHighest, CountRule);
      else if (name == "interval_minutes")
        configuration.alarmIntervalMinutes = whole(value, key, 1, IntervalHighest, IntervalRule);
      else if (name == "window_coefficient_volts")
        configuration.windowCoefficientTenths =
            tenths(value, key, CoefficientHighestTenths, CoefficientRule);
      else
        throw Refusal{key, UnknownKeyRule};
    }
  }

  static std::optional<int> channelOfKey(const std::string& key) {
    // Compares with the names channelKey makes, so reading and writing share one spelling of each
    // channel.
    for (int i = 0; i < ChannelCount; ++i)
      if (channelKey(i) == key) return i;
    return std::nullopt;
  }

  void readChannels(const json& channels, Configuration& configuration) {
    requireObject(channels, "channels");
    for (const auto& [name, value] : channels.items()) {
      const std::string key = "channels." + name;
      const std::optional<int> channel = channelOfKey(name);
      if (!channel) throw Refusal{key, UnknownKeyRule};
      requireObject(value, key);
      readChannel(value, key, *channel, configuration.channels[*channel]);
    }
  }

  static void readChannel(const json& fields, const std::string& channelKey, int channel,
                          ChannelSettings& settings) {
    // "level" belongs to digital inputs and "threshold_volts" to the others; on the wrong kind of
    // channel either one falls through to the unknown key rule.
    for (const auto& [name, value] : fields.items()) {
      const std::string key = channelKey + "." + name;
      if (name == "enabled") {
        if (!value.is_boolean()) throw Refusal{key, BooleanRule};
        settings.enabled = value.get<bool>();
      } else if (name == "level" && isDigitalInput(channel)) {
        // A value that is no string equals neither word, so it is refused here without a separate
        // type check.
        if (value != "high" && value != "low") throw Refusal{key, LevelRule};
        settings.level = value == "high" ? Level::High : Level::Low;
      } else if (name == "threshold_volts" && !isDigitalInput(channel)) {
        settings.thresholdTenths = tenths(value, key, ThresholdHighestTenths, ThresholdRule);
      } else if (name == "relay") {
        settings.relay = whole(value, key, 0, RelayHighest, RelayRule);
      } else if (name == "numbers") {
        // An empty list is stored as a known, empty set, which differs from a missing key.
        settings.numbers = numberSet(value, key);
      } else if (name == "message") {
        settings.message = message(value, key);
      } else {
        throw Refusal{key, UnknownKeyRule};
      }
    }
  }

  // A text as typed, or the module's code units as numbers where it holds some that no
  // text field can show (a control character, a lone surrogate).
  static std::u16string message(const json& value, const std::string& key) {
    if (!value.is_array()) {
      std::u16string typed = fromUtf8(text(value, key));
      if (!isHoldableMessage(typed)) throw Refusal{key, MessageRule};
      return typed;
    }
    // Each element is one code unit, so the list's size is the message's length. Units are not
    // checked for being showable, since this form exists to carry those that aren't.
    if (value.size() > MessageMaxLength) throw Refusal{key, MessageRule};
    std::u16string units;
    for (const json& unit : value) units.push_back(static_cast<char16_t>(whole16(unit, key)));
    return units;
  }

  static std::uint16_t whole16(const json& value, const std::string& key) {
    if (!value.is_number_integer() || value < 0 || value > 0xFFFF) throw Refusal{key, MessageRule};
    return value.get<std::uint16_t>();
  }

  static NumberSet numberSet(const json& list, const std::string& key) {
    if (!list.is_array()) throw Refusal{key, NumbersRule};
    NumberSet numbers;
    for (const json& number : list) {
      // Numbers count from 1 in the file and bits from 0 in the set: [1, 3] sets bits 0 and 2. A
      // repeated number, as in [2, 2], is refused.
      const std::uint8_t n = whole(number, key, 1, NumberCount, NumbersRule);
      if (numbers.test(n - 1)) throw Refusal{key, NumbersRule};
      numbers.set(n - 1);
    }
    return numbers;
  }

  void readNumbers(const json& numbers, Configuration& configuration) {
    requireObject(numbers, "numbers");
    for (const auto& [name, value] : numbers.items()) {
      const std::string key = "numbers." + name;
      // Just one digit from 1 to NumberCount passes, so "01" is unknown. This also keeps the index
      // name[0] - '1' below within the array.
      if (name.size() != 1 || name[0] < '1' || name[0] > '0' + static_cast<int>(NumberCount))
        throw Refusal{key, UnknownKeyRule};
      // The value must be a JSON string; a bare number is refused even if its digits would do.
      const std::string digits = text(value, key);
      if (!isAlarmNumber(digits)) throw Refusal{key, AlarmNumberRule};
      configuration.alarmNumbers[name[0] - '1'] = digits;
    }
  }

 public:
  // Public because readDocument catches it outside the class.
  struct NewerVersion {
    long long version;
  };

 private:
  const std::map<std::string, int>& keyLines_;
};

// Dividing by 10.0 keeps the value floating-point, so 80 is written as 8.0 and not as 8.
ordered_json volts(std::uint8_t tenths) { return tenths / 10.0; }

// JSON text cannot carry a lone surrogate: such a message goes as its code units.
ordered_json messageValue(const std::u16string& units) {
  if (isShowableMessage(units)) return utf8(units);
  ordered_json list = ordered_json::array();
  for (const char16_t unit : units) list.push_back(static_cast<int>(unit));
  return list;
}

// Unset fields are left out. A level or threshold set on the wrong kind of channel is dropped as
// well, because readChannel would refuse the file that held it.
ordered_json channelObject(int channel, const ChannelSettings& settings) {
  ordered_json fields = ordered_json::object();
  if (settings.enabled) fields["enabled"] = *settings.enabled;
  if (settings.level && isDigitalInput(channel)) fields["level"] = *settings.level == Level::High ? "high" : "low";
  if (settings.thresholdTenths && !isDigitalInput(channel))
    fields["threshold_volts"] = volts(*settings.thresholdTenths);
  if (settings.relay) fields["relay"] = *settings.relay;
  if (settings.numbers) {
    // An empty set still writes [], so that it reads back as known.
    ordered_json list = ordered_json::array();
    for (int k = 0; k < NumberCount; ++k)
      if (settings.numbers->test(k)) list.push_back(k + 1);
    fields["numbers"] = list;
  }
  if (settings.message) fields["message"] = messageValue(*settings.message);
  return fields;
}

}  // namespace

std::string channelKey(int channel) {
  // A channel outside the table makes at() throw. The AI number restarts after DigitalInputCount
  // channels: the first channel past the digital inputs gives 0 % DigitalInputCount + 1 = 1, and
  // so does the one DigitalInputCount later, which lets the high and low rows of one input share
  // its number.
  const ChannelRow& row = ChannelRows.at(channel);
  const std::string input = "AI" + std::to_string((channel - DigitalInputCount) %
                                                      DigitalInputCount + 1);
  switch (row.kind) {
    case ChannelKind::DigitalInput: return "DI" + std::to_string(channel + 1);
    case ChannelKind::AnalogHigh: return input + "_high";
    case ChannelKind::AnalogLow: return input + "_low";
  }
  return {};
}

namespace {

const char* channelFieldName(Field field) {
  switch (field) {
    case Field::Enabled: return "enabled";
    case Field::Level: return "level";
    case Field::Threshold: return "threshold_volts";
    case Field::Relay: return "relay";
    case Field::Number: return "numbers";
    case Field::Message: return "message";
    // The fields outside the channels end here; fieldKey and fieldValue handle those in cases of
    // their own.
    default: return "";
  }
}

}  // namespace

std::string fieldKey(FieldId id) {
  switch (id.field) {
    case Field::AlarmCount: return "alarm.count";
    case Field::AlarmInterval: return "alarm.interval_minutes";
    case Field::WindowCoefficient: return "alarm.window_coefficient_volts";
    // The id counts from 0 and the file from 1: number 1 gives "numbers.2".
    case Field::AlarmNumber: return "numbers." + std::to_string(id.number + 1);
    default: return "channels." + channelKey(id.channel) + "." + channelFieldName(id.field);
  }
}

nlohmann::json fieldValue(const Configuration& c, FieldId id) {
  const auto known = [](const ordered_json& object, const char* key) {
    // ordered_json and json are different types, so the value crosses over as text. A key
    // channelObject left out gives null.
    return object.contains(key) ? json::parse(object[key].dump()) : json();
  };
  switch (id.field) {
    case Field::AlarmCount: return c.alarmCount ? json(*c.alarmCount) : json();
    case Field::AlarmInterval: return c.alarmIntervalMinutes ? json(*c.alarmIntervalMinutes) : json();
    case Field::WindowCoefficient:
      return c.windowCoefficientTenths ? json::parse(volts(*c.windowCoefficientTenths).dump()) : json();
    case Field::AlarmNumber: {
      // An id whose number is still -1 becomes a huge index in the cast, so at() throws instead of
      // reading outside the array.
      const auto& number = c.alarmNumbers.at(static_cast<std::size_t>(id.number));
      return number ? json(*number) : json();
    }
    default:
      return known(channelObject(id.channel, c.channels.at(static_cast<std::size_t>(id.channel))),
                   channelFieldName(id.field));
  }
}

DocumentResult readDocument(std::string_view text) {
  KeyedJsonResult parsed = parseKeyedJson(text);
  if (!parsed.json) return {std::nullopt, parsed.problem};
  // The reader refers to keyLines inside parsed, which lives until the function returns.
  DocumentReader reader(parsed.json->keyLines);
  try {
    return {reader.read(parsed.json->document), std::nullopt};
  } catch (const Refusal& refusal) {
    return {std::nullopt, JsonProblem{reader.lineOf(refusal.key), refusal.key, refusal.rule}};
  } catch (const DocumentReader::NewerVersion& newer) {
    return {std::nullopt, JsonProblem{reader.lineOf("version"), "version",
                                      newerVersionRule(newer.version, FileFormatVersion)}};
  }
}

// ordered_json keeps the order of insertion, so the order of these statements is the order of keys
// in the file. The groups are built apart and added when not empty, so a configuration with
// nothing known writes no "alarm", "channels" or "numbers".
std::string writeDocument(const ConfigurationDocument& document) {
  const Configuration& c = document.configuration;
  ordered_json top;
  top["format"] = FileFormatName;
  top["version"] = FileFormatVersion;
  if (document.note) top["note"] = utf8(*document.note);
  ordered_json alarm = ordered_json::object();
  if (c.alarmCount) alarm["count"] = *c.alarmCount;
  if (c.alarmIntervalMinutes) alarm["interval_minutes"] = *c.alarmIntervalMinutes;
  if (c.windowCoefficientTenths) alarm["window_coefficient_volts"] = volts(*c.windowCoefficientTenths);
  if (!alarm.empty()) top["alarm"] = alarm;
  ordered_json channelsObject = ordered_json::object();
  for (int channel : screenOrder()) {
    ordered_json fields = channelObject(channel, c.channels[channel]);
    if (!fields.empty()) channelsObject[channelKey(channel)] = fields;
  }
  if (!channelsObject.empty()) top["channels"] = channelsObject;
  ordered_json numbers = ordered_json::object();
  for (int k = 0; k < NumberCount; ++k)
    if (c.alarmNumbers[k]) numbers[std::to_string(k + 1)] = *c.alarmNumbers[k];
  if (!numbers.empty()) top["numbers"] = numbers;
  return top.dump(2) + "\n";
}

}  // namespace rx::config
