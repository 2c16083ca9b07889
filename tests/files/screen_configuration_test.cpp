// A configuration entered into the tool's controls as the operator would, marked, and
// read back from them.
#include "files/screen_configuration.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/config/sample_configurations.h"
#include "tests/support/fake_platform.h"
#include "tool/tool.h"

namespace rx::files {
namespace {

// The tool on a fake platform with no module behind it: values go straight into the controls, and
// the marks are read from the same objects that the screen refers to.
struct ToolControls : ::testing::Test {
  test::FakePlatform fake;
  Tool tool{fake.platform};
  files::Screen screen{tool.channels, tool.numbers};

  // One entry for each table field, in the order of fields(), so tests can count marks without
  // naming the fields.
  std::vector<bool> tableMarks() {
    std::vector<bool> marks;
    for (const config::FieldId& id : tool.channels.fields()) marks.push_back(tool.channels.marks.marked(id));
    return marks;
  }
  std::vector<bool> numberMarks() {
    std::vector<bool> marks;
    for (int n = 0; n < 5; ++n) marks.push_back(tool.numbers.marks.marked(config::alarmNumberField(n)));
    return marks;
  }
};

TEST_F(ToolControls, EveryFieldShownIsMarkedAndReadsBackAsItWas) {
  const config::Configuration every = test::everyFieldKnown();
  enterConfiguration(screen, every);
  EXPECT_EQ(shownConfiguration(screen), every);
  const std::vector<bool> table = tableMarks();
  EXPECT_TRUE(std::all_of(table.begin(), table.end(), [](bool marked) { return marked; }));
  EXPECT_EQ(numberMarks(), std::vector<bool>(5, true));
}

TEST_F(ToolControls, OnlyTheKnownFieldsAreMarked) {
  // Starts with every field unknown; the two set below are the only ones to enter.
  config::Configuration some;
  some.channels[5].thresholdTenths = 75;
  some.alarmNumbers[2] = "15012345678";
  enterConfiguration(screen, some);

  const std::vector<bool> table = tableMarks();
  // Exactly one mark in the table: the phone number has its mark in the other list.
  EXPECT_EQ(std::count(table.begin(), table.end(), true), 1);
  // Channel 5 is the second one with a threshold, hence index 1, and its 75 tenths appear as 7.5.
  EXPECT_TRUE(tool.channels.thresholdFields[1].colour() == ChangedColour);
  EXPECT_EQ(tool.channels.thresholdFields[1].text(), u"7.5");
  EXPECT_EQ(numberMarks(), (std::vector<bool>{false, false, true, false, false}));
  const config::Configuration shown = shownConfiguration(screen);
  EXPECT_EQ(shown.channels[5].thresholdTenths, 75);
  EXPECT_EQ(shown.alarmNumbers[2], "15012345678");
}

}  // namespace
}  // namespace rx::files
