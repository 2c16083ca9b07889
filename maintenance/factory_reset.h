#pragma once
// Restoring the module's factory settings after a confirmation; a second later the
// operator is asked to power the module off and on.

#include "app/windows.h"
#include "platform/controls.h"
#include "platform/texts.h"

namespace rx::maintenance {

class FactoryReset {
 public:
  explicit FactoryReset(app::Windows& windows);

  app::MainWindow& main;
  Container frame{&main.tabs, RX_TR("rx", "恢复出厂设置")};
  Label Note{&frame, RX_TR("rx", "注意：恢复出厂设置，需重启短信报警模块！")};
  Button resetButton{&frame, RX_TR("rx", "恢复出厂设置")};
 private:
  void resetClicked();

  module::Session& session_;
};

}  // namespace rx::maintenance
