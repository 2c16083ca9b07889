// Moving down a row of modules: after a connect, what the table shows is not known to be
// in the module now on the line until it is read or written.
#include <gtest/gtest.h>

#include "channels/module_change.h"
#include "tests/channels/exchange_bench.h"
#include "tests/channels/module_line.h"

namespace rx::test {
namespace {

const Text Question = u"以下字段未从模块读取或为空，将按括号中的值写入模块：";

struct ModuleChangeTest : ExchangeBench, ::testing::Test {
  ModuleLine line{fake, {}, readableState()};

  void connectAgain() {
    fake.boxes.expect(u"是否需要重新设置通信串口？", IdYes);
    main.choosePortButton.press();
    fake.connect(windows);
  }
  void run(Button& button) {
    press(button);
    fake.clock.advance(20'000);
    ASSERT_TRUE(unlocked());
  }
};

TEST_F(ModuleChangeTest, AfterAConnectTheTableIsNotKnownToBeInTheModuleUntilReadAgain) {
  run(table.queryAllButton);
  EXPECT_TRUE(table.moduleNote.caption().empty());
  EXPECT_TRUE(table.marks.allKnown());

  connectAgain();
  EXPECT_FALSE(table.moduleNote.caption().empty()) << "the screen says what it shows is not this module's";
  EXPECT_FALSE(table.marks.anyKnown());
  EXPECT_EQ(table.alarmCount.text(), u"3") << "the values stay on screen";

  // One box of a group goes: the others are named with what they would become, the
  // values the screen shows from the module before.
  table.enabledBoxes[0].clickWithMouse();
  fake.boxes.expect(Question +
                        u"DI2 通道有效 (选中)、DI3 通道有效 (选中)、DI4 通道有效 (选中)、AI1高 通道有效 (选中)、"
                        u"AI2高 通道有效 (选中)、AI3高 通道有效 (选中)、AI4高 通道有效 (选中)、AI1低 通道有效 (选中)、"
                        u"AI2低 通道有效 (选中)、AI3低 通道有效 (选中)、AI4低 通道有效 (选中) 是否继续？",
                    IdNo);
  run(table.setAllButton);
  EXPECT_TRUE(fake.boxes.allAnswered());

  run(table.queryAllButton);
  EXPECT_TRUE(table.moduleNote.caption().empty());
}

// Expected: after a connect, a set-all with nothing marked offers to write everything
// shown, and having written all of it the table is this module's again.
TEST_F(ModuleChangeTest, WritingEverythingShownToTheNextModuleMakesItKnown) {
  run(table.queryAllButton);
  connectAgain();
  fake.boxes.expect(u"没有更改需要写入模块。是否将显示的全部参数写入模块？", IdYes);
  run(table.setAllButton);
  EXPECT_TRUE(fake.boxes.allAnswered());
  EXPECT_EQ(fake.port.sent.back().bytes.at(link::CommandIndex), link::WndCft);
  EXPECT_TRUE(table.moduleNote.caption().empty());
  EXPECT_TRUE(table.marks.allKnown());
}

}  // namespace
}  // namespace rx::test
