#include "maintenance/relays.h"

#include "maintenance/requests.h"

namespace rx::maintenance {

Relays::Relays(app::Windows& windows) : main(windows.main) {
  // The relay's digit, then "_" for on or "Q" for off.
  const std::pair<Button*, const char16_t*> buttons[] = {
      {&Command9, u"1_"},  {&Command10, u"1Q"}, {&Command11, u"2_"},
      {&Command12, u"2Q"}, {&Command13, u"3_"}, {&Command14, u"3Q"}};
  for (const auto& [button, code] : buttons)
    button->click.connect([this, code = Text(code)] { switchRelay(code); });
}

// Only the tab is locked: exit and re-select stay available while a relay switches.
void Relays::switchRelay(const Text& code) {
  if (!main.lineLoss.lineReady()) return;
  SendRelay(main.link.transmitter, code);
  main.lockForSingleRequest(true);
}

}  // namespace rx::maintenance
