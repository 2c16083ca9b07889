#pragma once
// Restoring the module's factory settings after a confirmation; a second later the
// operator is asked to power the module off and on.

#include <memory>

#include "app/windows.h"
#include "platform/controls.h"
#include "platform/texts.h"
#include "platform/timer.h"

namespace rx::maintenance {

inline constexpr int PowerCycleDelayMs = 1000;

class FactoryReset {
 public:
  explicit FactoryReset(app::Windows& windows);

  app::MainWindow& main;
  Container frame{&main.tabs, RX_TR("rx", "恢复出厂设置")};
  Label Note{&frame, RX_TR("rx", "注意：恢复出厂设置，需重启短信报警模块！")};
  Button resetButton{&frame, RX_TR("rx", "恢复出厂设置")};
  std::unique_ptr<Timer> powerCycleTimer;  // after a reset: gives the tab back, then the reminder

 private:
  void resetClicked();
  void resetSent();
};

}  // namespace rx::maintenance
