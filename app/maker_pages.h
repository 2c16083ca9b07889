#pragma once
// The maker's web pages. The host and the name are build settings.

#include <string>

#include "platform/text.h"

namespace rx::app {

std::string makerHomePage();
std::string makerPage(const std::string& path);
// Panel 2 of the status bar: the maker's name and home page.
Text makerPanelText();

}  // namespace rx::app
