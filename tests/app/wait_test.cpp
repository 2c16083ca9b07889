#include "tests/app/shell_fixture.h"

namespace rx::test {
namespace {

TEST_F(ShellTest, WaitShowRestartsTheBarAndTheCaptionStaysEmptyUntilItsTick) {
  windows.start();
  wait.WaitProgress = 70;
  wait.ProgressBar1.setValue(70);
  wait.Label1.setCaption(u"请等待>>>");
  wait.WaitLabelStep = 4;
  fake.clock.advanceTo(250);  // the caption timer next ticks at 300
  form1.WaitShow();
  EXPECT_EQ(wait.WaitProgress, 0);
  EXPECT_EQ(wait.ProgressBar1.value(), 0);
  EXPECT_EQ(wait.Label1.caption(), u"");
  fake.clock.advanceTo(299);
  EXPECT_EQ(wait.Label1.caption(), u"");
  fake.clock.advanceTo(300);
  EXPECT_EQ(wait.Label1.caption(), u"请等待");
}

TEST_F(ShellTest, TheCaptionCyclesSevenTextsOverEightTicks) {
  std::vector<Text> captions;
  wait.Label1.viewChanged.connect([&] { captions.push_back(wait.Label1.caption()); });
  fake.clock.advance(300 * 9);
  EXPECT_EQ(captions, (std::vector<Text>{u"请等待", u"请等待>", u"请等待>>", u"请等待>>>",
                                         u"请等待>>>>", u"请等待>>>>>", u"请等待>>>>>>", u"请等待"}));
}

TEST_F(ShellTest, BeforeTheLinkTheBarClimbsByTenAndStartsAgain) {
  wait.Timer1->setEnabled(true);
  std::vector<int> values;
  for (int i = 0; i < 12; ++i) {
    fake.clock.advance(500);
    values.push_back(wait.ProgressBar1.value());
  }
  EXPECT_EQ(values, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 0, 10}));
  main.rx.Linked = true;
  fake.clock.advance(500);
  EXPECT_EQ(wait.ProgressBar1.value(), 10) << "once linked the sequences own the bar";
}

TEST_F(ShellTest, WaitHideStopsTheHandshakeTimeoutToo) {
  windows.start();
  fake.boxes.expect(NormalModePrompt, IdOk);
  form1.Command1.press();
  form1.WaitHide();
  EXPECT_FALSE(form1.Timer1->enabled());
  EXPECT_FALSE(wait.Timer1->enabled());
  EXPECT_FALSE(wait.visible());
  EXPECT_EQ(wait.WaitProgress, 0);
}

}  // namespace
}  // namespace rx::test
