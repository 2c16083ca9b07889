#include "texts/english_reading.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/texts.h"
#include "texts/english_catalogue.h"

namespace rx::texts {
namespace {

const Text* translated(const Text& chinese) {
  static const std::unordered_map<Text, Text> catalogue = [] {
    std::unordered_map<Text, Text> entries;
    for (const CatalogueEntry& entry : englishCatalogue()) entries.emplace(entry.chinese, entry.english);
    return entries;
  }();
  const auto found = catalogue.find(chinese);
  return found == catalogue.end() ? nullptr : &found->second;
}

int digitAt(const Text& text, std::size_t i) {
  return i < text.size() && text[i] >= u'0' && text[i] <= u'9' ? text[i] - u'0' : -1;
}

// A filled pattern as literal pieces and placeholders; a placeholder used twice must hold
// the same text both times.
struct PatternMatch {
  struct Piece {
    Text literal;     // a literal piece, when placeholder is 0
    int placeholder;  // 1 for %1...
  };
  std::vector<Piece> pieces;
  int placeholders = 0;
  int literalLength = 0;  // more literal text: the more specific pattern
};

PatternMatch compile(const Text& pattern) {
  PatternMatch match;
  Text literal;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const int n = digitAt(pattern, i + 1);
    if (pattern[i] != u'%' || n < 1) {
      literal += pattern[i];
      continue;
    }
    if (!literal.empty()) match.pieces.push_back({literal, 0});
    match.literalLength += static_cast<int>(literal.size());
    literal.clear();
    match.pieces.push_back({{}, n});
    match.placeholders = std::max(match.placeholders, n);
    ++i;
  }
  if (!literal.empty()) match.pieces.push_back({literal, 0});
  match.literalLength += static_cast<int>(literal.size());
  return match;
}

const PatternMatch& compiled(const Text& pattern) {
  static std::map<Text, PatternMatch> cache;
  auto found = cache.find(pattern);
  if (found == cache.end()) found = cache.emplace(pattern, compile(pattern)).first;
  return found->second;
}

// Where each argument lies in the text, by placeholder, %1 first: copies would make a long
// text's match take time by the square of its length.
struct Span {
  std::size_t at;
  std::size_t length;
};
using Arguments = std::vector<std::optional<Span>>;

// Whether text from `at` on is the pattern from its piece `piece` on, each placeholder
// taking as little as it can, the first before the next (as a lazy regular expression
// would). Recursion goes a piece deep, never a character.
bool matches(const PatternMatch& pattern, std::size_t piece, const Text& text, std::size_t at, Arguments& arguments) {
  if (piece == pattern.pieces.size()) return at == text.size();
  const PatternMatch::Piece& p = pattern.pieces[piece];
  if (p.placeholder == 0)
    return text.compare(at, p.literal.size(), p.literal) == 0 &&
           matches(pattern, piece + 1, text, at + p.literal.size(), arguments);
  std::optional<Span>& argument = arguments[static_cast<std::size_t>(p.placeholder - 1)];
  if (argument)
    return text.compare(at, argument->length, text, argument->at, argument->length) == 0 &&
           matches(pattern, piece + 1, text, at + argument->length, arguments);
  for (std::size_t end = at; end <= text.size(); ++end) {
    argument = Span{at, end - at};
    if (matches(pattern, piece + 1, text, end, arguments)) return true;
  }
  argument.reset();
  return false;
}

// Chinese characters and punctuation, full-width forms included.
bool isChinese(char16_t c) { return (c >= 0x3000 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF); }
int untranslated(const Text& text) { return static_cast<int>(std::count_if(text.begin(), text.end(), isChinese)); }

struct Reading {
  Text english;
  int left = 0;  // untranslated characters
};

class Reader {
 public:
  Reading read(const Text& chinese) {
    if (const auto known = readings_.find(chinese); known != readings_.end()) return known->second;
    Reading best{chinese, untranslated(chinese)};
    if (const Text* english = translated(chinese)) {
      best = {*english, untranslated(*english)};
    } else {
      int bestLiteral = -1;
      for (const Text& pattern : filledPatterns()) {
        const PatternMatch& candidate = compiled(pattern);
        if (candidate.literalLength == 0) continue;
        Arguments parts(static_cast<std::size_t>(candidate.placeholders));
        if (!matches(candidate, 0, chinese, 0, parts)) continue;
        const Text* english = translated(pattern);
        const Reading reading = filled(english ? *english : pattern, chinese, parts);
        if (bestLiteral < 0 || reading.left < best.left ||
            (reading.left == best.left && candidate.literalLength > bestLiteral)) {
          best = reading;
          bestLiteral = candidate.literalLength;
        }
      }
    }
    readings_.emplace(chinese, best);
    return best;
  }

 private:
  // The pattern's English with each argument read in turn, in one pass, so an argument
  // holding "%2" stays as it is.
  Reading filled(const Text& english, const Text& chinese, const Arguments& parts) {
    Reading out;
    for (std::size_t i = 0; i < english.size(); ++i) {
      const int n = digitAt(english, i + 1);
      if (english[i] == u'%' && n >= 1 && static_cast<std::size_t>(n) <= parts.size() &&
          parts[static_cast<std::size_t>(n - 1)]) {
        const Span& part = *parts[static_cast<std::size_t>(n - 1)];
        const Reading piece = read(chinese.substr(part.at, part.length));
        out.english += piece.english;
        out.left += piece.left;
        ++i;
      } else {
        out.english += english[i];
        out.left += isChinese(english[i]) ? 1 : 0;
      }
    }
    return out;
  }

  std::map<Text, Reading> readings_;
};

}  // namespace

Text inEnglish(const Text& chinese) { return chinese.empty() ? chinese : Reader().read(chinese).english; }

}  // namespace rx::texts
