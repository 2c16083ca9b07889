#pragma once
// The module's firmware version, six characters, asked for without locking anything.

#include "app/windows.h"
#include "platform/controls.h"
#include "platform/texts.h"

namespace rx::maintenance {

class Version {
 public:
  explicit Version(app::Windows& windows);

  app::MainWindow& main;
  Container frame{&main.tabs, RX_TR("rx", "版本号")};
  TextBox versionField{&frame};  // read-only, centred
  Button readButton{&frame, RX_TR("rx", "查询版本")};

 private:
  void queryClicked();

  module::Session& session_;
};

}  // namespace rx::maintenance
