/*
 * Builds the maker's links and status text from one build-time record; a path is appended to the
 * host as it stands, so it must bring its own leading slash.
 */
#include "app/maker_pages.h"

namespace rx::app {

const Maker& builtMaker() {
  static const Maker maker{RX_MAKER_NAME, RX_MAKER_HOST};
  return maker;
}

std::optional<std::string> makerPage(const Maker& maker, std::string_view path) {
  if (maker.host.empty()) return std::nullopt;
  return maker.host + std::string(path);
}

Text makerPanelText(const Maker& maker) {
  return fromUtf8(maker.host.empty() ? maker.name : maker.name + "  " + maker.host);
}

}  // namespace rx::app
