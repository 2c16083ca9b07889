/*
 * Converts the module state to key=value text and back through a single table of fields. Each
 * table entry pairs a key with a format and a parse function, built from a codec for the value's
 * type and a lambda that locates the value in the state. Writing walks the table in order, while
 * reading looks up each line's key, so lines may come in any order. A new value needs only a new
 * table entry to be both saved and loaded.
 */
#include "sim/state_file.h"

#include <charconv>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "sim/ascii_fields.h"
#include "sim/factory_defaults.h"

namespace rx::sim {

namespace {

// Splits at runs of spaces, so leading, trailing and doubled spaces yield no empty words. The
// results are views into the caller's text and must not outlive it.
std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t at = 0;
  while ((at = text.find_first_not_of(' ', at)) != std::string_view::npos) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    out.push_back(text.substr(at, end - at));
    at = end;
  }
  return out;
}

template <class Int>
std::optional<Int> parseNumber(std::string_view text, int base) {
  Int value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  // The whole text has to be consumed and fit the type: for a byte in base 10, "12x" stops early
  // and "300" is out of range, and both are refused.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Fills from the last digit backwards, four bits at a time: 0x1F with two digits gives "1F". Bits
// beyond the requested digits are dropped.
std::string hex(unsigned value, int digits) {
  std::string out(static_cast<std::size_t>(digits), '0');
  for (int i = digits - 1; i >= 0; --i, value >>= 4) out[static_cast<std::size_t>(i)] = "0123456789ABCDEF"[value & 0xF];
  return out;
}

// Each codec turns one value into the text after '=' and back.
struct DecimalByte {
  static std::string format(std::uint8_t v) { return std::to_string(v); }
  static std::optional<std::uint8_t> parse(std::string_view t) { return parseNumber<std::uint8_t>(t, 10); }
};

struct BitsByte {
  static std::string format(std::uint8_t v) { return hex(v, 2); }
  static std::optional<std::uint8_t> parse(std::string_view t) {
    // Exactly two digits are required, so "05" is accepted and "5" is not.
    return t.size() == 2 ? parseNumber<std::uint8_t>(t, 16) : std::nullopt;
  }
};

struct RelayChoice {
  static std::string format(std::uint8_t v) { return std::to_string(v); }
  static std::optional<std::uint8_t> parse(std::string_view t) {
    const auto v = parseNumber<std::uint8_t>(t, 10);
    // Zero is a valid choice beside the relay numbers 1 to RelayCount.
    return v && *v <= RelayCount ? v : std::nullopt;
  }
};

struct Flag {
  static std::string format(bool v) { return v ? "1" : "0"; }
  static std::optional<bool> parse(std::string_view t) {
    if (t == "0" || t == "1") return t == "1";
    return std::nullopt;
  }
};

// UTF-16 code units as four hex digits each, so any unit survives the trip.
struct Units {
  static std::string format(const std::u16string& v) {
    std::string out;
    // Two units 0x0041 and 0x0042 become "0041 0042". Testing out for emptiness puts the space
    // between items only.
    for (char16_t unit : v) out += (out.empty() ? "" : " ") + hex(unit, 4);
    return out;
  }
  // Text without words parses to an empty string, so an empty message or password also survives
  // the round trip.
  static std::optional<std::u16string> parse(std::string_view t) {
    std::u16string out;
    for (std::string_view word : words(t)) {
      const auto unit = word.size() == 4 ? parseNumber<std::uint16_t>(word, 16) : std::nullopt;
      if (!unit) return std::nullopt;
      out.push_back(static_cast<char16_t>(*unit));
    }
    return out;
  }
};

// Stored without escaping, so the value must not contain a line break; an '=' is fine because
// parseState() splits at the first one.
struct Text {
  static std::string format(const std::string& v) { return v; }
  static std::optional<std::string> parse(std::string_view t) { return std::string(t); }
};

struct PhoneNumber {
  static std::string format(const std::string& v) { return v; }
  static std::optional<std::string> parse(std::string_view t) {
    // The length must match exactly, which also refuses an empty number.
    if (t.size() != PhoneDigits) return std::nullopt;
    for (char c : t) {
      if (!isDecimalDigit(static_cast<std::uint8_t>(c))) return std::nullopt;
    }
    return std::string(t);
  }
};

// A fixed number of values, space separated.
template <class Item, std::size_t N>
struct Row {
  template <class T>
  static std::string format(const std::array<T, N>& v) {
    std::string out;
    for (const T& item : v) out += (out.empty() ? "" : " ") + Item::format(item);
    return out;
  }
  static auto parse(std::string_view t) {
    using T = typename decltype(Item::parse(t))::value_type;
    std::optional<std::array<T, N>> out;
    const auto items = words(t);
    // Too few or too many items fail the whole row; nothing is padded or cut off.
    if (items.size() != N) return out;
    out.emplace();
    for (std::size_t i = 0; i < N; ++i) {
      const auto item = Item::parse(items[i]);
      // By now out holds a partly filled array, so returning it would report success; a fresh
      // empty optional reports the failure.
      if (!item) return decltype(out){};
      (*out)[i] = *item;
    }
    return out;
  }
};

// Hides the value's type behind two functions, so fields of different types can share one vector.
struct Field {
  std::string key;
  std::function<std::string(const ModuleState&)> format;
  std::function<bool(ModuleState&, std::string_view)> parse;
};

// `member` is a generic lambda that picks the value out of a const or mutable state.
template <class Codec, class Member>
Field field(std::string key, Member member) {
  return Field{std::move(key),
               [member](const ModuleState& s) { return Codec::format(member(s)); },
               [member](ModuleState& s, std::string_view text) {
                 auto value = Codec::parse(text);
                 // The state is touched only after the text has parsed; a refused value leaves the
                 // old one in place.
                 if (value) member(s) = std::move(*value);
                 return value.has_value();
               }};
}

// The order here is the order of the lines in the file. The lambdas return references, so the same
// one serves for reading from a const state and storing into a mutable one.
std::vector<Field> makeFields() {
  std::vector<Field> f{
      field<DecimalByte>("alarm_count", [](auto& s) -> auto& { return s.alarmCount; }),
      field<DecimalByte>("alarm_interval", [](auto& s) -> auto& { return s.alarmIntervalMinutes; }),
      field<BitsByte>("di_levels", [](auto& s) -> auto& { return s.diLevels; }),
      field<Row<DecimalByte, ThresholdCount>>("thresholds", [](auto& s) -> auto& { return s.thresholds; }),
      field<DecimalByte>("window_coefficient", [](auto& s) -> auto& { return s.windowCoefficient; }),
      field<Units>("password", [](auto& s) -> auto& { return s.password; }),
      field<Text>("firmware", [](auto& s) -> auto& { return s.firmwareVersion; }),
      field<Row<Flag, RelayCount>>("relay_outputs", [](auto& s) -> auto& { return s.relayOutputs; }),
      field<Row<DecimalByte, AnalogCount>>("analog_inputs", [](auto& s) -> auto& { return s.analogInputs; }),
  };
  for (std::size_t i = 0; i < PhoneCount; ++i) {
    // Keys count from 1 and the array from 0: phone1 is phoneNumbers[0]. The index is captured by
    // value because the lambda outlives the loop.
    f.push_back(field<PhoneNumber>("phone" + std::to_string(i + 1),
                                   [i](auto& s) -> auto& { return s.phoneNumbers[i]; }));
  }
  for (std::size_t i = 0; i < ChannelCount; ++i) {
    // The channel's code, not its index, goes into the key as one character.
    const std::string prefix = std::string("channel") + static_cast<char>(channelCode(i)) + ".";
    f.push_back(field<Units>(prefix + "message", [i](auto& s) -> auto& { return s.channels[i].message; }));
    f.push_back(field<RelayChoice>(prefix + "relay", [i](auto& s) -> auto& { return s.channels[i].relay; }));
    f.push_back(field<BitsByte>(prefix + "numbers", [i](auto& s) -> auto& { return s.channels[i].numbers; }));
    f.push_back(field<Flag>(prefix + "enabled", [i](auto& s) -> auto& { return s.channels[i].enabled; }));
  }
  return f;
}

const std::vector<Field>& fields() {
  // Built on first use and then shared. Returning a reference also lets parseState() compare
  // begin() and end() of the same vector.
  static const std::vector<Field> all = makeFields();
  return all;
}

}  // namespace

std::string formatState(const ModuleState& state) {
  std::string out;
  for (const Field& f : fields()) out += f.key + "=" + f.format(state) + "\n";
  return out;
}

ModuleState parseState(std::string_view text) {
  // Starting from the factory state is what gives keys that are left out their values. If a key
  // appears twice, the later line wins.
  ModuleState state = factoryDefaults();
  std::istringstream lines{std::string(text)};
  std::string line;
  // Blank and comment lines are counted too, so the number in the error matches the line in the
  // file.
  for (int number = 1; std::getline(lines, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t eq = line.find('=');
    const std::string key = line.substr(0, eq);
    const auto f = std::find_if(fields().begin(), fields().end(), [&](const Field& x) { return x.key == key; });
    // The order of the tests matters: without '=' the key is the whole line and eq + 1 wraps to 0,
    // and f may be dereferenced only once it is known not to be end().
    if (eq == std::string::npos || f == fields().end() || !f->parse(state, std::string_view(line).substr(eq + 1))) {
      throw std::runtime_error("state line " + std::to_string(number) + " not understood: " + line);
    }
  }
  return state;
}

void writeStateFile(const std::filesystem::path& path, const ModuleState& state) {
  std::filesystem::path aside = path;
  // Appends to the file name, giving "state.txt.tmp" beside "state.txt". Staying in the same
  // directory lets the rename replace the file in one step.
  aside += ".tmp";
  {
    std::ofstream out(aside, std::ios::trunc);
    out << formatState(state);
    // Flushing here brings out buffered write errors before the old file is replaced; a failed
    // open is caught by the same test. The enclosing block closes the stream before the rename.
    if (!out.flush()) throw std::runtime_error("cannot write " + aside.string());
  }
  std::filesystem::rename(aside, path);
}

ModuleState readStateFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream text;
  // An empty file leaves text empty, which parses to the factory state.
  text << in.rdbuf();
  return parseState(text.str());
}

}  // namespace rx::sim
