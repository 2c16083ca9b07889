#pragma once
// The maker's name and web pages. Both are build settings; a build that names no host
// links nowhere rather than to pages that do not exist.

#include <optional>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace rx::app {

struct Maker {
  std::string name;
  std::string host;  // e.g. https://www.example.com; empty when unknown
};

// The maker this build was configured with.
const Maker& builtMaker();

// The page at `path` ("" for the home page), or nothing when the host is unknown.
std::optional<std::string> makerPage(const Maker& maker, std::string_view path = {});
// Panel 2 of the status bar: the maker's name and, when known, the home page.
Text makerPanelText(const Maker& maker);

}  // namespace rx::app
