#pragma once
// The module's firmware version, six characters, asked for without locking anything.

#include "app/windows.h"
#include "link/receiver.h"
#include "platform/controls.h"
#include "platform/texts.h"

namespace rx::maintenance {

inline constexpr std::size_t VersionLength = 6;

class Version {
 public:
  explicit Version(app::Windows& windows);

  app::MainWindow& main;
  Container frame{&main.tabs, RX_TR("rx", "版本号")};
  TextBox versionField{&frame};  // read-only, centred
  Button readButton{&frame, RX_TR("rx", "查询版本")};

  // Bytes 10..15 of the answer are the version, one character a byte.
  void onVersionAnswer(const link::Frame& frame);

 private:
  void queryClicked();
};

}  // namespace rx::maintenance
