/*
 * Joins fields into one comma-separated line without a line end, so the caller adds its own. An
 * empty list gives an empty string.
 */
#include "platform/csv.h"

namespace rx {

std::string csvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

std::string csvRow(const std::vector<std::string>& fields) {
  std::string row;
  for (std::size_t i = 0; i < fields.size(); ++i) row += (i == 0 ? "" : ",") + csvField(fields[i]);
  return row;
}

}  // namespace rx
