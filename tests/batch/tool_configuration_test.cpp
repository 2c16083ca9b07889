// The configuration shown in the tool's controls and read back from them.
#include "batch/tool_configuration.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/config/sample_configurations.h"
#include "tests/support/fake_platform.h"

namespace rx::batch {
namespace {

// The fake platform is declared before the tool because the tool is built on it and must be
// destroyed first.
struct ToolControls : ::testing::Test {
  test::FakePlatform fake;
  Tool tool{fake.platform};

  std::vector<bool> tableMarks() {
    std::vector<bool> marks;
    for (const channels::MarkedField& field : tool.channels.markedFields()) marks.push_back(field.changed());
    return marks;
  }
  // The number fields are judged by their colour, in index order, so the result can be compared
  // with a list of five.
  std::vector<bool> numberMarks() {
    std::vector<bool> marks;
    for (const TextBox* field : tool.numbers.fields()) marks.push_back(field->colour() == ChangedColour);
    return marks;
  }
};

TEST_F(ToolControls, EveryFieldShownIsMarkedAndReadsBackAsItWas) {
  const config::Configuration every = test::everyFieldKnown();
  showConfiguration(tool, every);
  // Nothing may be lost or rounded between the controls and the configuration, in either
  // direction.
  EXPECT_EQ(shownConfiguration(tool), every);
  const std::vector<bool> table = tableMarks();
  EXPECT_TRUE(std::all_of(table.begin(), table.end(), [](bool marked) { return marked; }));
  EXPECT_EQ(numberMarks(), std::vector<bool>(5, true));
}

TEST_F(ToolControls, OnlyTheKnownFieldsAreMarked) {
  config::Configuration some;
  some.channels[5].thresholdTenths = 75;
  some.alarmNumbers[2] = "15012345678";
  showConfiguration(tool, some);

  const std::vector<bool> table = tableMarks();
  // The count shows that a single table field is marked, and the next check shows which: channel 5
  // has the second threshold field, index 1, where 75 tenths appear as 7.5.
  EXPECT_EQ(std::count(table.begin(), table.end(), true), 1);
  EXPECT_TRUE(tool.channels.Threshold[1].colour() == ChangedColour);
  EXPECT_EQ(tool.channels.Threshold[1].text(), u"7.5");
  EXPECT_EQ(numberMarks(), (std::vector<bool>{false, false, true, false, false}));
  // What was left out reads back as the controls held it, and drops out against the file.
  EXPECT_EQ(knownIn(some, shownConfiguration(tool)), some);
}

TEST(ChannelTableCover, AFileThatLeavesOutAnyTableFieldDoesNotCoverIt) {
  config::Configuration every = test::everyFieldKnown();
  EXPECT_TRUE(coversChannelTable(every));
  every.alarmNumbers = {};  // numbers are written alone
  EXPECT_TRUE(coversChannelTable(every));
  // One message missing from the last of the twelve channels is enough, so a check that stopped
  // short of the end would fail here.
  every.channels[11].message.reset();
  EXPECT_FALSE(coversChannelTable(every));
}

}  // namespace
}  // namespace rx::batch
