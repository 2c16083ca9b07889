#include "app/maker_pages.h"

namespace rx::app {

std::string makerHomePage() { return RX_MAKER_HOST; }

std::string makerPage(const std::string& path) { return makerHomePage() + path; }

Text makerPanelText() { return fromUtf8(std::string(RX_MAKER_NAME) + "  " + makerHomePage()); }

}  // namespace rx::app
