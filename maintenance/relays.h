#pragma once
// Switching the module's three relays by hand, one button for each relay and state.

#include "app/windows.h"
#include "platform/controls.h"
#include "platform/texts.h"

namespace rx::maintenance {

class Relays {
 public:
  explicit Relays(app::Windows& windows);

  app::Main& main;
  Container Frame8{&main.tabs, RX_TR("rx", "继电器控制")};
  Button Command9{&Frame8, RX_TR("rx", "继电器1开")};
  Button Command10{&Frame8, RX_TR("rx", "继电器1关")};
  Button Command11{&Frame8, RX_TR("rx", "继电器2开")};
  Button Command12{&Frame8, RX_TR("rx", "继电器2关")};
  Button Command13{&Frame8, RX_TR("rx", "继电器3开")};
  Button Command14{&Frame8, RX_TR("rx", "继电器3关")};

 private:
  void switchRelay(const Text& code);
};

}  // namespace rx::maintenance
