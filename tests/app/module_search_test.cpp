// 查找模块: every listed port handshaken at once; the port that answers is chosen, and a
// port that would not open is named with the reason.
#include "app/module_search.h"

#include "link/frame.h"
#include "tests/app/shell_fixture.h"

namespace rx::test {
namespace {

const Text SearchTitle = u"查找模块";

struct ModuleSearchTest : ShellTest {
  ModuleSearchTest() {
    fake.ports.entries = {{u"COM1", "/dev/pts/1"}, {u"COM2", "/dev/pts/2"}, {u"COM3", "/dev/pts/3"}};
    windows.start();
  }

  // The ports made for the search, in list order: index i answers when answering[i]
  // says so, 300 ms after each request; inUse opens with the port-in-use error.
  void modules(std::vector<bool> answering, std::optional<std::size_t> inUse = std::nullopt) {
    fake.ports.portMade = [this, answering, inUse](FakeSerialPort& port) {
      const std::size_t index = fake.ports.made.size();
      if (inUse == index) port.openResult = ErrPortInUse;
      if (index < answering.size() && answering[index])
        port.respond([](const Bytes&) { return std::optional<Bytes>(replyFrame(link::Alarm, {3, 5})); }, 300);
    };
  }
};

TEST_F(ModuleSearchTest, TheAnsweringPortIsChosenAndAPortInUseIsNamedWithinOneHandshakeTime) {
  modules({false, false, true}, 1);
  std::int64_t shownAt = -1;
  fake.boxes.expect(u"在 COM3 上找到模块。\n以下串口未能打开：COM2（已被其它程序占用）", IdOk,
                    [&] { shownAt = fake.clock.now(); });
  portWindow.findButton.press();
  EXPECT_TRUE(wait.visible());
  EXPECT_FALSE(portWindow.connectButton.enabled());
  ASSERT_EQ(fake.ports.made.size(), 3u);
  for (std::size_t i : {0u, 2u}) {
    ASSERT_EQ(fake.ports.made[i]->sent.size(), 1u) << i;
    EXPECT_EQ(fake.ports.made[i]->sent[0].time, 0) << "every port at once";
  }
  EXPECT_TRUE(fake.ports.made[1]->sent.empty());
  fake.clock.advance(10000);
  EXPECT_EQ(shownAt, 5000) << "the silent port's time-out ends the search";
  EXPECT_EQ(fake.boxes.shown.back().title, SearchTitle);
  EXPECT_EQ(portWindow.portList.text(), u"COM3");
  EXPECT_FALSE(wait.visible());
  EXPECT_TRUE(portWindow.connectButton.enabled());
  for (FakeSerialPort* port : fake.ports.made) EXPECT_FALSE(port->portOpen());
  EXPECT_FALSE(fake.port.portOpen()) << "the tool's own port was never opened";
}

TEST_F(ModuleSearchTest, WithNoAnswerTheChoiceStaysAndTheOperatorIsToldWhatToCheck) {
  modules({false, false, false});
  portWindow.portList.choose(1);
  fake.boxes.expect(u"没有找到应答的模块，请确认模块已接好并进入正常工作模式。");
  portWindow.findButton.press();
  fake.clock.advance(10000);
  EXPECT_EQ(fake.boxes.shown.back().flags, MbExclamation);
  EXPECT_EQ(portWindow.portList.text(), u"COM2");
  for (FakeSerialPort* port : fake.ports.made) EXPECT_EQ(port->sent.size(), 7u);
}

// Expected: the tool's own port, left open by a connect, is let go so that the search can
// reach its module instead of calling it another program's.
TEST_F(ModuleSearchTest, TheToolsOwnOpenPortIsLetGoFirst) {
  fake.boxes.expect(NormalModePrompt, IdCancel);
  portWindow.connectButton.press();
  ASSERT_TRUE(fake.port.portOpen());
  modules({true});
  fake.boxes.expect(u"在 COM1 上找到模块。");
  portWindow.findButton.press();
  EXPECT_FALSE(fake.port.portOpen());
  fake.clock.advance(10000);
  EXPECT_EQ(portWindow.portList.text(), u"COM1");
}

}  // namespace
}  // namespace rx::test
