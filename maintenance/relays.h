#pragma once
// Switching the module's three relays by hand, one button for each relay and state.

#include "app/windows.h"
#include "platform/controls.h"
#include "platform/texts.h"

namespace rx::maintenance {

class Relays {
 public:
  explicit Relays(app::Windows& windows);

  app::MainWindow& main;
  Container frame{&main.tabs, RX_TR("rx", "继电器控制")};
  Button relay1OnButton{&frame, RX_TR("rx", "继电器1开")};
  Button relay1OffButton{&frame, RX_TR("rx", "继电器1关")};
  Button relay2OnButton{&frame, RX_TR("rx", "继电器2开")};
  Button relay2OffButton{&frame, RX_TR("rx", "继电器2关")};
  Button relay3OnButton{&frame, RX_TR("rx", "继电器3开")};
  Button relay3OffButton{&frame, RX_TR("rx", "继电器3关")};

 private:
  void switchRelay(int relay, bool on);

  module::Session& session_;
};

}  // namespace rx::maintenance
