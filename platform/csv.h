#pragma once
// Fields of a comma-separated line, quoted where they must be.

#include <string>
#include <vector>

namespace rx {

// A field as CSV writes it: quoted, quotes doubled, when it holds a comma, a quote or a
// line break.
std::string csvField(const std::string& text);
std::string csvRow(const std::vector<std::string>& fields);

}  // namespace rx
