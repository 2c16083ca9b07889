#pragma once
// The module's two-character password: read it, and write the field's two characters.
// It is shown and typed in plain characters and never written anywhere else.

#include <vector>

#include "app/windows.h"
#include "platform/controls.h"
#include "platform/texts.h"

namespace rx::maintenance {

class Password {
 public:
  explicit Password(app::Windows& windows);

  app::MainWindow& main;
  Container frame{&main.tabs, RX_TR("rx", "密码设置")};
  Label Caption{&frame, RX_TR("rx", "密码：")};
  TextBox passwordField{&frame};
  Label Note{&frame, RX_TR("rx", "注意：密码长度为两个汉字或字符！")};
  Button queryButton{&frame, RX_TR("rx", "查询密码")};
  Button setButton{&frame, RX_TR("rx", "设置密码")};

 private:
  void queryClicked();
  void setClicked();
  void keyPressed(int& code);
  void changed();
  void keepUnsent(std::vector<Text>& unsent);

  module::Session& session_;
  // Its write is on the line and has not held it to the end.
  bool sending_ = false;
};

}  // namespace rx::maintenance
