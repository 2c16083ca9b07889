#include "maintenance/relays.h"

#include "maintenance/requests.h"

namespace rx::maintenance {

Relays::Relays(app::Windows& windows) : main(windows.main) {
  // The relay's digit, then "_" for on or "Q" for off.
  const std::pair<Button*, const char16_t*> buttons[] = {
      {&relay1OnButton, u"1_"},  {&relay1OffButton, u"1Q"}, {&relay2OnButton, u"2_"},
      {&relay2OffButton, u"2Q"}, {&relay3OnButton, u"3_"}, {&relay3OffButton, u"3Q"}};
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
