#pragma once
// The main window, linked on a fake platform, with the number frame on it.

#include <gtest/gtest.h>

#include <vector>

#include "app/windows.h"
#include "link/frame.h"
#include "numbers/numbers.h"
#include "tests/support/fake_platform.h"

namespace rx::test {

inline const Text DefaultNumberPrompt = u"号码存在未设定的电话号码，若采用默认的电话号码“13500000000”。";
inline const Text NotOnePrompt1 = u"您输入的 号码1 非1开头，请重新设置号码后，再次设置号码。";
inline const Text NotMobilePrompt1 = u"您输入的 号码1 非13、15、18开头，请重新设置号码后，再次设置号码。";

inline Text tooShortPrompt(const Text& code) {
  return u"号码" + code + u"，输入手机号码位数不足，将不修改该手机号码！";
}

// A TelNum query or set as the tool writes it.
inline Bytes telNumQuery(char code) { return requestFrame({link::TelNum, link::OpQuery, std::uint8_t(code)}); }
inline Bytes telNumSet(char code, const std::string& digits) {
  Bytes after{link::TelNum, link::OpSet, std::uint8_t(code)};
  after.insert(after.end(), digits.begin(), digits.end());
  return requestFrame(after);
}

struct NumbersBench {
  FakePlatform fake;
  app::Windows windows{fake.platform};
  numbers::Numbers numbers{windows};
  app::Main& main = windows.main;
  app::Wait& wait = windows.wait;
  numbers::NumberFields fields = numbers.fields();

  NumbersBench() {
    fake.connect(windows);
    fake.boxes.shown.clear();  // the connect's own box
  }
  ~NumbersBench() { EXPECT_TRUE(fake.boxes.allAnswered()) << "a scripted box never came"; }

  // The tab, the exit and the re-select button are all disabled.
  bool locked() const {
    return !main.SSTab1.enabled() && !main.Command1.enabled() && !main.Command2.enabled();
  }
  bool unlocked() const {
    return main.SSTab1.enabled() && main.Command1.enabled() && main.Command2.enabled();
  }

  // When the last button was pressed.
  std::int64_t start = 0;
  void press(Button& button) {
    start = fake.clock.now();
    button.press();
  }

  // The time of every write, counted from the last press.
  std::vector<std::int64_t> sendTimes() const {
    std::vector<std::int64_t> times;
    for (const auto& s : fake.port.sent) times.push_back(s.time - start);
    return times;
  }
  std::vector<Bytes> sentFrames() const {
    std::vector<Bytes> frames;
    for (const auto& s : fake.port.sent) frames.push_back(s.bytes);
    return frames;
  }

  // A module answer, handled once the line has been quiet for the frame gap.
  void answer(std::uint8_t command, const Bytes& payload) {
    fake.port.feed(replyFrame(command, payload));
    fake.clock.advance(link::FrameGapMs);
  }
  // The operator empties a field with Backspace and types digits into it: it is marked.
  void typeNumber(std::size_t index, const Text& digits) {
    TextBox& field = *fields[index];
    do field.typeKey(KeyBackspace);
    while (!field.text().empty());
    field.typeText(digits);
  }
};

}  // namespace rx::test
