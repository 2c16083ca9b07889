#pragma once
// A JSON text parsed into nlohmann's document, with the line on which each object key
// stands, so that a problem found later can name its line.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/text.h"

namespace rx::config {

struct KeyedJson {
  nlohmann::json document;
  // By the key's path, the keys from the top joined with "." ("channels.DI1.relay").
  std::map<std::string, int> keyLines;
};

struct JsonProblem {
  int line;
  std::string key;  // empty when the problem is no key's
  Text rule;
};

// A text that is no JSON, or holds a key twice in one object, gives the problem.
struct KeyedJsonResult {
  std::optional<KeyedJson> json;
  std::optional<JsonProblem> problem;
};
KeyedJsonResult parseKeyedJson(std::string_view text);

}  // namespace rx::config
