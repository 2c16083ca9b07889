/*
 * Parses JSON while noting the line of each key and refusing a key that stands twice in one
 * object, which the parser alone would accept. The iterator counts line breaks as the parser
 * consumes text, and the callback reads that count whenever a key is reported. Failures of every
 * kind caught here become a JsonProblem with a line.
 */
#include "config/keyed_json.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <vector>

#include "config/config_texts.h"

namespace rx::config {
namespace {

// Walks the text for the parser and counts the line breaks it has stepped over: when
// the parser reports a key, it has read up to the key's closing quote and no further.
class LineCountingIterator {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  LineCountingIterator(const char* at, int* breaks) : at_(at), breaks_(breaks) {}
  reference operator*() const { return *at_; }
  LineCountingIterator& operator++() {
    if (*at_ == '\n') ++*breaks_;
    ++at_;
    return *this;
  }
  LineCountingIterator operator++(int) {
    LineCountingIterator before = *this;
    ++*this;
    return before;
  }
  bool operator==(const LineCountingIterator& other) const { return at_ == other.at_; }

 private:
  const char* at_;
  // Shared by all copies of the iterator, so a break is counted once per step by whichever copy
  // moves; walking the same text twice would count it twice.
  int* breaks_;
};

struct DuplicateKey {
  int line;
  std::string key;
};

std::string joined(const std::vector<std::string>& names) {
  std::string path;
  for (const std::string& name : names) path += (path.empty() ? "" : ".") + name;
  return path;
}

int lineAt(std::string_view text, std::size_t byte) {
  // The parser may report an error past the end of the text, hence the limit.
  byte = std::min(byte, text.size());
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + byte, '\n'));
}

}  // namespace

KeyedJsonResult parseKeyedJson(std::string_view text) {
  using nlohmann::json;
  int breaks = 0;
  std::map<std::string, int> keyLines;
  std::vector<std::string> names;           // by depth: the key, or "[]" for an array
  std::vector<std::set<std::string>> seen;  // the keys of each open object
  const auto track = [&](int depth, json::parse_event_t event, json& parsed) {
    const auto at = static_cast<std::size_t>(depth);
    switch (event) {
      case json::parse_event_t::object_start:
        seen.emplace_back();
        break;
      case json::parse_event_t::array_start:
        // resize also drops the deeper names left from an earlier sibling.
        names.resize(at + 1);
        names[at] = "[]";
        break;
      case json::parse_event_t::key: {
        // Keys of the top object come at depth 1 and are kept at index 0. For "channels.DI1.relay"
        // the last key comes at depth 3 and replaces index 2.
        names.resize(at);
        names[at - 1] = parsed.get<std::string>();
        const std::string path = joined(names);
        if (!seen.back().insert(names[at - 1]).second) throw DuplicateKey{breaks + 1, path};
        // emplace keeps the first line when objects in one array repeat a path.
        keyLines.emplace(path, breaks + 1);
        break;
      }
      case json::parse_event_t::object_end:
        seen.pop_back();
        break;
      default:
        break;
    }
    // Returning false would make the parser discard the value.
    return true;
  };
  try {
    json document = json::parse(LineCountingIterator(text.data(), &breaks),
                                LineCountingIterator(text.data() + text.size(), &breaks), track);
    return {KeyedJson{std::move(document), std::move(keyLines)}, std::nullopt};
  } catch (const DuplicateKey& duplicate) {
    return {std::nullopt, JsonProblem{duplicate.line, duplicate.key, DuplicateKeyRule}};
  } catch (const json::parse_error& error) {
    return {std::nullopt, JsonProblem{lineAt(text, error.byte > 0 ? error.byte - 1 : 0), {}, NotJsonRule}};
  } catch (const json::exception&) {
    // Such as a number too large for a double; these errors carry no byte position, so the breaks
    // counted so far give the line.
    return {std::nullopt, JsonProblem{breaks + 1, {}, NotJsonRule}};
  }
}

}  // namespace rx::config
