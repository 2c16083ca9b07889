/*
 * Reads or writes the password through the session and uses the field's colour to mark text not
 * yet sent. A read empties the field first and fills it only from a good answer; a write needs a
 * text of size 2 and holds sending_ until it succeeds. If the line stops meanwhile, keepUnsent
 * restores the mark and adds the password to the caller's list.
 */
#include "maintenance/password.h"

#include <utility>

#include "module/single_requests.h"
#include "platform/message_box.h"
#include "platform/texts.h"

namespace rx::maintenance {
namespace {

// Only "******" may stand longer than the two characters a password has.
constexpr char16_t Placeholder[] = u"******";

}  // namespace

Password::Password(app::Windows& windows) : main(windows.main), session_(windows.session) {
  queryButton.click.connect([this] { queryClicked(); });
  setButton.click.connect([this] { setClicked(); });
  passwordField.keyPress.connect([this](int& code) { keyPressed(code); });
  passwordField.change.connect([this] { changed(); });
  main.lineLoss.stopping.connect([this](std::vector<Text>& unsent) { keepUnsent(unsent); });
}

void Password::queryClicked() {
  if (!main.lineLoss.lineReady()) return;
  passwordField.setText({});
  passwordField.setColour(UnchangedColour);
  main.lockForSingleRequest();
  module::readPassword(session_, [this](const module::Answer<Text>& answer) {
    if (answer.value) passwordField.setText(*answer.value);
  });
}

void Password::setClicked() {
  if (!main.lineLoss.lineReady()) return;
  passwordField.setColour(UnchangedColour);
  if (passwordField.text().size() != 2) {
    msgBox(main.platform.boxes, RX_TR("rx", "密码长度不足，请输入两位密码！"), MbOk | MbExclamation, RX_TR("rx", "警告！"));
    return;
  }
  main.lockForSingleRequest();
  // Set before the write starts, so that its completion, however early, is what clears it.
  sending_ = true;
  module::writePassword(session_, passwordField.text(), [this](module::Failure failure) {
    if (failure == module::Failure::None) sending_ = false;
  });
}

// A password whose write was on the line when it failed keeps its mark.
void Password::keepUnsent(std::vector<Text>& unsent) {
  // Reads and clears the flag together, so one failed write is listed once.
  if (!std::exchange(sending_, false)) return;
  passwordField.setColour(ChangedColour);
  unsent.push_back(RX_TR("rx", "密码"));
}

// Every key is taken; it only marks the field as edited.
void Password::keyPressed(int&) { passwordField.setColour(ChangedColour); }

void Password::changed() {
  const Text& text = passwordField.text();
  if (text == Placeholder || (text.size() <= 2 && !holdsControlOrSeparator(text))) return;
  // Empty text passes the check above, so a change raised by this clearing would end there.
  passwordField.setText({});
  msgBox(main.platform.boxes, RX_TR("rx", "请重新输入两个字节的汉字或字符！"));
}

}  // namespace rx::maintenance
