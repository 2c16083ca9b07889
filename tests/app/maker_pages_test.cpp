// The maker's pages and name with and without a known host.

#include <gtest/gtest.h>

#include "app/maker_pages.h"

namespace rx::app {
namespace {

// With a host, a page is the host followed by the path, the call without a path gives the host
// alone, and the panel shows name and host two spaces apart. Without one, both links are nullopt
// and only the name remains.
TEST(MakerPages, LinkOnlyWhereTheHostIsKnown) {
  const struct {
    Maker maker;
    std::optional<std::string> page;
    std::optional<std::string> home;
    Text panel;
  } cases[] = {
      {{"Maker Co.", "https://maker.test"}, "https://maker.test/a.html", "https://maker.test",
       u"Maker Co.  https://maker.test"},
      {{"RX58L0103", ""}, std::nullopt, std::nullopt, u"RX58L0103"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(makerPage(c.maker, "/a.html"), c.page) << c.maker.name;
    EXPECT_EQ(makerPage(c.maker), c.home) << c.maker.name;
    EXPECT_EQ(makerPanelText(c.maker), c.panel) << c.maker.name;
  }
}

}  // namespace
}  // namespace rx::app
