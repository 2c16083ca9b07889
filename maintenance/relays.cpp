/*
 * Turns a click on one of six buttons into a relay number and an on/off state, and sends them as a
 * request through the session.
 */
#include "maintenance/relays.h"

#include "module/single_requests.h"

namespace rx::maintenance {

Relays::Relays(app::Windows& windows) : main(windows.main), session_(windows.session) {
  const std::tuple<Button*, int, bool> buttons[] = {{&relay1OnButton, 1, true},  {&relay1OffButton, 1, false},
                                                    {&relay2OnButton, 2, true},  {&relay2OffButton, 2, false},
                                                    {&relay3OnButton, 3, true},  {&relay3OffButton, 3, false}};
  // The number and state are copied into the handler, because the array is gone once the
  // constructor returns.
  for (const auto& [button, relay, on] : buttons)
    button->click.connect([this, relay = relay, on = on] { switchRelay(relay, on); });
}

// Only the tab is locked: exit and re-select stay available while a relay switches.
void Relays::switchRelay(int relay, bool on) {
  // Without a ready line nothing is sent and the tab stays unlocked.
  if (!main.lineLoss.lineReady()) return;
  module::switchRelay(session_, relay, on, [](module::Failure) {});
  main.lockForSingleRequest(true);
}

}  // namespace rx::maintenance
