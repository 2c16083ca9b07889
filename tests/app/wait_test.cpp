/*
 * Checks the wait dialog's moving parts: the caption, the progress bar and the note that counts
 * resends. Each timer is driven by the fake clock, so a test can stop just before a tick and look.
 * Showing or hiding the dialog must clear what the last use left behind.
 */
#include "tests/app/shell_fixture.h"

namespace rx::test {
namespace {

TEST_F(ShellTest, ShowingTheDialogRestartsTheBarAndTheCaptionStaysEmptyUntilItsTick) {
  windows.start();
  wait.setProgress(70);
  while (wait.captionStep() != 4) wait.captionTimer->tick();
  ASSERT_EQ(wait.animatedCaption.caption(), u"请等待>>>");
  // Showing the dialog empties the caption but does not restart its timer: the next tick still
  // comes at 300, only 50 ms later, not at 550.
  fake.clock.advanceTo(250);  // the caption timer next ticks at 300
  portWindow.showProgressDialog();
  EXPECT_EQ(wait.progress(), 0);
  EXPECT_EQ(wait.progressBar.value(), 0);
  EXPECT_EQ(wait.animatedCaption.caption(), u"");
  fake.clock.advanceTo(299);
  EXPECT_EQ(wait.animatedCaption.caption(), u"");
  fake.clock.advanceTo(300);
  EXPECT_EQ(wait.animatedCaption.caption(), u"请等待");
}

TEST_F(ShellTest, TheCaptionCyclesSevenTextsOverEightTicks) {
  std::vector<Text> captions;
  wait.animatedCaption.viewChanged.connect([&] { captions.push_back(wait.animatedCaption.caption()); });
  // Nine ticks bring only eight changes, because one tick in each round of eight leaves the
  // caption alone.
  fake.clock.advance(300 * 9);
  EXPECT_EQ(captions, (std::vector<Text>{u"请等待", u"请等待>", u"请等待>>", u"请等待>>>",
                                         u"请等待>>>>", u"请等待>>>>>", u"请等待>>>>>>", u"请等待"}));
}

TEST_F(ShellTest, BeforeTheLinkTheBarClimbsByTenAndStartsAgain) {
  wait.progressTimer->setEnabled(true);
  std::vector<int> values;
  for (int i = 0; i < 12; ++i) {
    fake.clock.advance(500);
    values.push_back(wait.progressBar.value());
  }
  // The bar shows a full 100 for one tick before it falls to 0, so a round takes eleven ticks.
  EXPECT_EQ(values, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 0, 10}));
  fake.connect(windows);
  ASSERT_TRUE(main.session.linked);
  wait.setProgress(10);
  wait.progressTimer->setEnabled(true);
  fake.clock.advance(500);
  EXPECT_EQ(wait.progressBar.value(), 10) << "once linked the sequences own the bar";
}

TEST_F(ShellTest, TheRetryNoteCountsResendsUntilTheDialogShowsOrHidesAgain) {
  windows.start();
  EXPECT_EQ(wait.retryNote.caption(), u"");
  wait.noteResend();
  wait.noteResend();
  EXPECT_EQ(wait.retryNote.caption(), u"无应答，重试中（第 2 次）");
  wait.hideAfterSequence();
  EXPECT_EQ(wait.retryNote.caption(), u"");
  wait.noteResend();
  portWindow.showProgressDialog();
  EXPECT_EQ(wait.retryNote.caption(), u"");
  wait.noteResend();
  wait.hideAndReset();
  EXPECT_EQ(wait.resends(), 0);
}

TEST_F(ShellTest, HidingTheDialogStopsItsAnimationAndCount) {
  windows.start();
  fake.boxes.expect(NormalModePrompt, IdOk);
  portWindow.connectButton.press();
  portWindow.hideProgressDialog();
  EXPECT_FALSE(wait.progressTimer->enabled());
  EXPECT_FALSE(wait.visible());
  EXPECT_EQ(wait.progress(), 0);
}

}  // namespace
}  // namespace rx::test
