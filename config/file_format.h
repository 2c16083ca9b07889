#pragma once
// The configuration file's JSON: a configuration read from it with every value checked
// by the rules a typed value meets, and written into it with the unknown fields left
// out.

#include <optional>
#include <string>
#include <string_view>

#include "config/configuration.h"
#include "config/field_id.h"
#include "config/keyed_json.h"

namespace rx::config {

inline constexpr const char* FileFormatName = "rx58l0103-configuration";
inline constexpr int FileFormatVersion = 1;

struct ConfigurationDocument {
  Configuration configuration;
  std::optional<std::u16string> note;  // free text

  bool operator==(const ConfigurationDocument&) const = default;
};

struct DocumentResult {
  std::optional<ConfigurationDocument> document;
  std::optional<JsonProblem> problem;
};
// The whole text is checked before anything is taken from it.
DocumentResult readDocument(std::string_view text);

// Keys in a fixed order, channels in the screen's order, two spaces of indent, UTF-8.
std::string writeDocument(const ConfigurationDocument& document);

// The file's key of a channel: "DI1", "AI1_high", "AI1_low".
std::string channelKey(int channel);

// A field's key path in the file: "channels.DI1.message", "alarm.count", "numbers.2".
// A channel's five number boxes share its "numbers" key.
std::string fieldKey(FieldId id);
// The field's value as the file writes it ("high", 8.0, [1, 3]); null when unknown.
nlohmann::json fieldValue(const Configuration& configuration, FieldId id);

}  // namespace rx::config
