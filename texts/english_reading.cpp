#include "texts/english_reading.h"

#include <algorithm>
#include <map>
#include <regex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/texts.h"
#include "texts/english_catalogue.h"

namespace rx::texts {
namespace {

// std::regex works on wide characters: a UTF-16 unit each.
std::wstring wide(const Text& text) { return std::wstring(text.begin(), text.end()); }
Text narrow(const std::wstring& text) {
  Text out;
  for (const wchar_t c : text) out += static_cast<char16_t>(c);
  return out;
}

const Text* translated(const Text& chinese) {
  static const std::unordered_map<Text, Text> catalogue = [] {
    std::unordered_map<Text, Text> entries;
    for (const CatalogueEntry& entry : englishCatalogue()) entries.emplace(entry.chinese, entry.english);
    return entries;
  }();
  const auto found = catalogue.find(chinese);
  return found == catalogue.end() ? nullptr : &found->second;
}

// A filled pattern as an expression that takes its arguments apart; a placeholder used
// twice must hold the same text both times.
struct PatternMatch {
  std::wregex expression;
  std::vector<int> groupOf;  // capture group of %1, %2...; 0 where unused
  int literalLength = 0;     // more literal text: the more specific pattern
};

int digitAt(const Text& text, std::size_t i) {
  return i < text.size() && text[i] >= u'0' && text[i] <= u'9' ? text[i] - u'0' : -1;
}

std::wstring escaped(const Text& literal) {
  std::wstring out;
  for (const char16_t c : literal) {
    if (std::wstring_view(L"\\^$.|?*+()[]{}/").find(static_cast<wchar_t>(c)) != std::wstring_view::npos) out += L'\\';
    out += static_cast<wchar_t>(c);
  }
  return out;
}

PatternMatch compile(const Text& pattern) {
  PatternMatch match;
  std::wstring expression = L"^";
  Text literal;
  int groups = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const int n = digitAt(pattern, i + 1);
    if (pattern[i] != u'%' || n < 1) {
      literal += pattern[i];
      continue;
    }
    expression += escaped(literal);
    match.literalLength += static_cast<int>(literal.size());
    literal.clear();
    if (match.groupOf.size() < static_cast<std::size_t>(n)) match.groupOf.resize(static_cast<std::size_t>(n), 0);
    int& group = match.groupOf[static_cast<std::size_t>(n - 1)];
    // [\s\S] for any unit, line breaks included.
    expression += group == 0 ? std::wstring(L"([\\s\\S]*?)") : L"\\" + std::to_wstring(group);
    if (group == 0) group = ++groups;
    ++i;
  }
  expression += escaped(literal) + L"$";
  match.literalLength += static_cast<int>(literal.size());
  match.expression = std::wregex(expression, std::regex::ECMAScript);
  return match;
}

const PatternMatch& compiled(const Text& pattern) {
  static std::map<Text, PatternMatch> cache;
  auto found = cache.find(pattern);
  if (found == cache.end()) found = cache.emplace(pattern, compile(pattern)).first;
  return found->second;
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
      const std::wstring text = wide(chinese);
      for (const Text& pattern : filledPatterns()) {
        const PatternMatch& candidate = compiled(pattern);
        if (candidate.literalLength == 0) continue;
        std::wsmatch parts;
        if (!std::regex_match(text, parts, candidate.expression)) continue;
        const Text* english = translated(pattern);
        const Reading reading = filled(english ? *english : pattern, candidate, parts);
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
  Reading filled(const Text& english, const PatternMatch& pattern, const std::wsmatch& parts) {
    Reading out;
    for (std::size_t i = 0; i < english.size(); ++i) {
      const int n = digitAt(english, i + 1);
      if (english[i] == u'%' && n >= 1 && static_cast<std::size_t>(n) <= pattern.groupOf.size() &&
          pattern.groupOf[static_cast<std::size_t>(n - 1)] > 0) {
        const Reading piece = read(narrow(parts[pattern.groupOf[static_cast<std::size_t>(n - 1)]].str()));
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
