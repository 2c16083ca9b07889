#include "maintenance/password.h"

#include "link/frame.h"
#include "link/requests.h"
#include "maintenance/requests.h"
#include "config/shown_text.h"
#include "platform/message_box.h"
#include "platform/texts.h"

namespace rx::maintenance {
namespace {

// Only "******" may stand longer than the two characters a password has.
constexpr char16_t Placeholder[] = u"******";

char16_t codeUnitAt(const link::Frame& frame, std::size_t index) {
  return static_cast<char16_t>(frame[index] << 8 | frame[index + 1]);
}

}  // namespace

Password::Password(app::Windows& windows) : main(windows.main) {
  queryButton.click.connect([this] { queryClicked(); });
  setButton.click.connect([this] { setClicked(); });
  passwordField.keyPress.connect([this](int& code) { keyPressed(code); });
  passwordField.change.connect([this] { changed(); });
  main.lineLoss.stopping.connect([this](std::vector<Text>& unsent) { keepUnsent(unsent); });
  main.link.receiver.setHandler(link::PWS, [this](const link::Frame& frame) { onPasswordAnswer(frame); });
}

void Password::queryClicked() {
  if (!main.lineLoss.lineReady()) return;
  passwordField.setText({});
  passwordField.setColour(UnchangedColour);
  main.lockForSingleRequest();
  link::sendPasswordQuery(main.link.transmitter);
}

void Password::setClicked() {
  if (!main.lineLoss.lineReady()) return;
  passwordField.setColour(UnchangedColour);
  if (passwordField.text().size() != 2) {
    msgBox(main.platform.boxes, RX_TR("rx", "密码长度不足，请输入两位密码！"), MbOk | MbExclamation, RX_TR("rx", "警告！"));
    return;
  }
  main.lockForSingleRequest();
  sending_ = true;
  SendPwsSet(main.link.transmitter, passwordField.text());
  sending_ = false;
}

// A password whose write failed on its way out keeps its mark.
void Password::keepUnsent(std::vector<Text>& unsent) {
  if (!sending_) return;
  passwordField.setColour(ChangedColour);
  unsent.push_back(RX_TR("rx", "密码"));
}

// Every key is taken; it only marks the field as edited.
void Password::keyPressed(int&) { passwordField.setColour(ChangedColour); }

void Password::changed() {
  const Text& text = passwordField.text();
  if (text == Placeholder || (text.size() <= 2 && !holdsControlOrSeparator(text))) return;
  passwordField.setText({});
  msgBox(main.platform.boxes, RX_TR("rx", "请重新输入两个字节的汉字或字符！"));
}

void Password::onPasswordAnswer(const link::Frame& frame) {
  passwordField.setText(config::shownPassword(codeUnitAt(frame, link::PayloadIndex),
                              codeUnitAt(frame, link::PayloadIndex + 2)));
}

}  // namespace rx::maintenance
