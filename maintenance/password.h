#pragma once
// The module's two-character password: read it, and write the field's two characters.
// It is shown and typed in plain characters and never written anywhere else.

#include <vector>

#include "app/windows.h"
#include "link/receiver.h"
#include "platform/controls.h"
#include "platform/texts.h"

namespace rx::maintenance {

class Password {
 public:
  explicit Password(app::Windows& windows);

  app::Main& main;
  Container Frame2{&main.tabs, RX_TR("rx", "密码设置")};
  Label Caption{&Frame2, RX_TR("rx", "密码：")};
  TextBox Text1{&Frame2};
  Label Note{&Frame2, RX_TR("rx", "注意：密码长度为两个汉字或字符！")};
  Button Command5{&Frame2, RX_TR("rx", "查询密码")};
  Button Command4{&Frame2, RX_TR("rx", "设置密码")};

  // The answer's two code units become the field's text.
  void UartRec_PWS(const link::Frame& frame);

 private:
  void queryClicked();
  void setClicked();
  void keyPressed(int& code);
  void changed();
  void keepUnsent(std::vector<Text>& unsent);

  bool sending_ = false;
};

}  // namespace rx::maintenance
