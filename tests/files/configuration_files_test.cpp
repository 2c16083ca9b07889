// The file commands on the linked main window, against the simulator's protocol core:
// what is saved comes back onto the screen and onto another module; a bad file or a
// failed save changes nothing; a compare reads the module and names what differs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "channels/table_exchange.h"
#include "config/config_texts.h"
#include "config/configuration_file.h"
#include "config/field_values.h"
#include "link/frame.h"
#include "files/configuration_files.h"
#include "files/file_texts.h"
#include "numbers/numbers.h"
#include "tests/channels/channel_bench.h"
#include "tests/channels/module_line.h"
#include "tests/config/sample_configurations.h"

namespace rx::test {
namespace {

namespace fs = std::filesystem;

// A bench with a simulated module on its line. The members are built in this order, since files
// and screen take references to the ones above them.
struct FilesBench : ChannelBench {
  ModuleLine line{fake};
  channels::TableExchange exchange{table};
  numbers::Numbers numbers{windows};
  files::ConfigurationFiles files{table, exchange, numbers};
  files::Screen screen{table, numbers};

  // Presses the button and lets its sequence run to its end.
  void run(Button& button) {
    // The press only starts the sequence. The fake clock then carries it through 20 seconds
    // without real waiting, and an unlocked window shows that it has ended.
    press(button);
    fake.clock.advance(20'000);
    ASSERT_TRUE(unlocked());
  }
  // Writes every marked field to the module, as "设  置" and "设置号码" do.
  void writeMarked() {
    run(table.setAllButton);
    run(numbers.setNumbersButton);
  }
  // Every field's value and change mark.
  std::pair<config::Configuration, std::vector<Colour>> shown() {
    // The marks of the table's fields come first, then those of the number fields, so two results
    // can be compared position by position.
    std::vector<Colour> marks;
    for (const config::FieldId& id : table.fields()) marks.push_back(colourOf(id));
    for (TextBox* field : numbers.fields()) marks.push_back(field->colour());
    return {shownConfiguration(screen), marks};
  }
};

// Every field known and every message held, so that the screen can show all of it.
config::Configuration everyFieldShown() {
  // Some sample messages are empty, and writing those makes the tool ask for confirmation. Filling
  // them in lets a test write everything and still expect no message box. The loop relies on the
  // sample giving every channel a message, empty or not.
  config::Configuration c = everyFieldKnown();
  for (auto& channel : c.channels)
    if (channel.message->empty()) channel.message = u"断线";
  return c;
}

struct FilesTest : ::testing::Test {
  // The folder carries the test's name, so different tests running at the same time don't share
  // files.
  fs::path folder = fs::temp_directory_path() /
                    ("rx-files-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  fs::path file = folder / "module.json";

  void SetUp() override {
    // An aborted run never reaches TearDown, so what it left is cleared here.
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  // The stream is a temporary, closed at the end of the statement, so the text is on disk when
  // this returns. Binary mode keeps the line ends as given.
  void write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
};

TEST_F(FilesTest, ScreenToFileToScreenKeepsEveryFieldAndMarksWhatItEnters) {
  FilesBench from;
  enterConfiguration(from.screen, everyFieldShown());
  const config::Configuration saved = shownConfiguration(from.screen);
  from.files.save(file);

  // The second bench has a platform and controls of its own, so the values can reach it only
  // through the file.
  FilesBench onto;
  onto.files.open(file);
  EXPECT_EQ(shownConfiguration(onto.screen), saved);
  EXPECT_TRUE(onto.allColoured(ChangedColour));
  for (TextBox* field : onto.numbers.fields()) EXPECT_EQ(field->colour(), ChangedColour);
  EXPECT_TRUE(onto.fake.boxes.shown.empty());
}

TEST_F(FilesTest, AFileLeavesTheFieldsItDoesNotHoldAsTheyWere) {
  write(file, R"({"format": "rx58l0103-configuration", "version": 1, "alarm": {"count": 9},
                  "channels": {"AI2_high": {"threshold_volts": 7.5}}, "numbers": {"2": "15012345678"}})");
  FilesBench bench;
  // Typed before the expected state is taken, so that state includes the edit and the file must
  // leave it alone.
  bench.table.messageFields[3].typeText(u"火警");
  config::Configuration expected = shownConfiguration(bench.screen);
  bench.files.open(file);
  const config::Configuration after = shownConfiguration(bench.screen);

  expected.alarmCount = 9;
  // The table's channels are DI1 to DI4 and then the AI high ones, so AI2_high is index 5.
  // Thresholds start at channel 4, which makes it thresholdFields[1] below, and 7.5 V is held as
  // 75 tenths.
  expected.channels[5].thresholdTenths = 75;
  // The file counts numbers from 1, the array from 0.
  expected.alarmNumbers[1] = "15012345678";
  EXPECT_EQ(after, expected);
  EXPECT_EQ(bench.table.alarmCount.colour(), ChangedColour);
  EXPECT_EQ(bench.table.thresholdFields[1].colour(), ChangedColour);
  EXPECT_EQ(bench.numbers.numberFields[1].colour(), ChangedColour);
  EXPECT_NE(bench.table.alarmInterval.colour(), ChangedColour);
  EXPECT_NE(bench.numbers.numberFields[0].colour(), ChangedColour);
  EXPECT_EQ(bench.table.messageFields[3].colour(), ChangedColour) << "the operator's own edit keeps its mark";
}

TEST_F(FilesTest, ModuleReadToFileToSecondModuleHoldsTheSameConfiguration) {
  FilesBench first;
  enterConfiguration(first.screen, everyFieldShown());
  first.writeMarked();
  // Reading back replaces what was entered with what the module holds, so the saved file describes
  // the module and not just the screen.
  first.run(first.table.queryAllButton);
  first.run(first.numbers.queryNumbersButton);
  first.files.save(file);

  FilesBench second;
  // If both modules began alike, the equality at the end would prove nothing.
  ASSERT_NE(second.line.module.state(), first.line.module.state());
  second.files.open(file);
  second.writeMarked();
  EXPECT_EQ(second.line.module.state(), first.line.module.state());
  EXPECT_TRUE(first.fake.boxes.shown.empty());
  EXPECT_TRUE(second.fake.boxes.shown.empty());
}

// After a query the window knows what the module holds: a file marks only what differs
// from it, so 设  置 sends nothing else (a threshold sent again at the file's 0.1 V would
// round the module's finer raw value).
TEST_F(FilesTest, OpeningAFileAfterAQueryMarksOnlyWhatDiffersFromTheModule) {
  FilesBench bench;
  bench.run(bench.table.queryAllButton);
  bench.run(bench.numbers.queryNumbersButton);
  config::Configuration inFile = shownConfiguration(bench.screen);
  // The lines below read through these optionals, so they must hold values first.
  ASSERT_TRUE(inFile.alarmCount && inFile.channels[4].thresholdTenths && inFile.alarmNumbers[2]);
  // Gives a count from 1 to 15 that differs from the module's: 7 becomes 8, and 15 wraps round to
  // 1.
  inFile.alarmCount = *inFile.alarmCount % 15 + 1;
  inFile.alarmNumbers[2] = "13911112222";
  // Saving returns a problem when it fails and nothing when it succeeds.
  ASSERT_FALSE(config::saveConfigurationFile(file, {inFile, std::nullopt}));

  bench.files.open(file);
  EXPECT_EQ(bench.table.markedFieldNames(), std::vector<Text>{u"报警次数"});
  // Comparing the two conditions checks both ways: the third number must be marked and the other
  // four must not.
  for (std::size_t n = 0; n < bench.numbers.numberFields.size(); ++n)
    EXPECT_EQ(bench.numbers.numberFields[n].colour() == ChangedColour, n == 2) << "号码" << n + 1;
  EXPECT_EQ(shownConfiguration(bench.screen), inFile);

  // Drops the frames of the queries, so that only those of the write are looked at.
  bench.fake.port.sent.clear();
  bench.writeMarked();
  std::vector<int> written;
  for (const Bytes& frame : bench.sentFrames())
    if (frame.at(link::OpIndex) == link::OpSet) written.push_back(frame.at(link::CommandIndex));
  // The order follows writeMarked, which presses the table's button before the numbers' one. A
  // frame for an unmarked field would make the list longer.
  EXPECT_EQ(written, (std::vector<int>{link::Alarm, link::TelNum}));
}

TEST_F(FilesTest, AMessageTheModuleHoldsAsEmptyIsSavedAndOneNeverReadIsLeftOut) {
  FilesBench read;
  // The state is changed as a copy and handed back whole. The query after it is what makes these
  // messages known to the screen.
  sim::ModuleState state = read.line.module.state();
  state.channels[2].message = u"";
  state.channels[3].message = u"水浸";
  read.line.module.setState(state);
  read.run(read.table.queryAllButton);
  read.files.save(file);
  // The bench named read hides the fixture's method of that name, hence this->.
  const nlohmann::json saved = nlohmann::json::parse(this->read(file));
  EXPECT_EQ(saved.at("channels").at("DI3").at("message"), "");
  EXPECT_EQ(saved.at("channels").at("DI4").at("message"), "水浸");

  FilesBench unread;
  unread.table.messageFields[2].setText(u"x");  // shown, but neither read nor typed
  unread.files.save(file);
  // With no known field in any channel, the whole key is left out rather than written as an empty
  // object.
  EXPECT_FALSE(nlohmann::json::parse(this->read(file)).contains("channels"));
}

// Expected: a message the operator emptied on purpose is a value, saved as "".
TEST_F(FilesTest, AMessageTheOperatorEmptiedIsSavedAsEmpty) {
  FilesBench bench;
  // The typing makes the message the operator's own. Text that was only set, with no typing or
  // reading before it, would be left out of the file.
  bench.table.messageFields[0].typeText(u"m");
  bench.table.messageFields[0].setText({});
  bench.files.save(file);
  auto loaded = config::loadConfigurationFile(file);
  ASSERT_TRUE(std::holds_alternative<config::ConfigurationDocument>(loaded)) << read(file);
  const config::Configuration& saved = std::get<config::ConfigurationDocument>(loaded).configuration;
  // The message is optional, so this passes only if it is present and empty; a missing one would
  // not equal an empty text.
  EXPECT_EQ(saved.channels[0].message, Text());
  EXPECT_FALSE(saved.channels[2].message.has_value()) << "never read";
}

TEST_F(FilesTest, ABadFileIsRefusedWithItsPlaceAndRuleAndTheScreenStaysAsItWas) {
  const std::string head = R"({"format": "rx58l0103-configuration", "version": 1,)";
  struct Case {
    std::string text;
    int line;
    std::string key;
    Text rule;
  };
  const Case cases[] = {
      {"not json", 1, "", config::NotJsonRule},
      {R"({"format": "other", "version": 1})", 1, "format", config::OtherFormatRule},
      {R"({"format": "rx58l0103-configuration", "version": 2})", 1, "version", config::newerVersionRule(2, 1)},
      {head + "\n\"alarm\": {\"cuont\": 3}}", 2, "alarm.cuont", config::UnknownKeyRule},
      {head + "\n\"alarm\": {\"count\": 16}}", 2, "alarm.count", config::CountRule},
      {head + "\n\"channels\": {\"DI1\": {\"relay\": \"1\"}}}", 2, "channels.DI1.relay", config::RelayRule},
      {head + "\n\"channels\": {\"DI1\": {\"message\": \"123456789\"}}}", 2, "channels.DI1.message",
       config::MessageRule},
      {head + "\n\"numbers\": {\"1\": \"23500000000\"}}", 2, "numbers.1", config::AlarmNumberRule},
      // The command-line tool's form of a module's message: no field here can hold it.
      {head + "\n\"channels\": {\"DI1\": {\"message\": [65, 1]}}}", 0, "channels.DI1.message",
       files::UnshowableMessageRule},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    FilesBench bench;
    bench.run(bench.table.queryAllButton);
    // With one typed field among the queried ones, the comparison covers a mark that must survive
    // as well as fields that must not gain one.
    bench.table.messageFields[3].typeText(u"甲");
    const auto before = bench.shown();
    write(file, c.text);
    bench.fake.boxes.expect(config::FileProblem{file, c.line, c.key, c.rule}.message());
    bench.files.open(file);
    EXPECT_EQ(bench.shown(), before);
  }
}

TEST_F(FilesTest, AFailedSaveNamesTheFileAndKeepsWhatWasThere) {
  FilesBench bench;
  enterConfiguration(bench.screen, everyFieldKnown());
  write(file, "kept");
  // A folder under the target's name makes the save fail without any change to access rights.
  fs::create_directories(folder / "chosen.json");
  const struct {
    fs::path target;
    Text reason;
  } cases[] = {{folder / "chosen.json", config::FolderReason},
               {folder / "missing" / "a.json", config::NoSuchFolderReason}};
  for (const auto& c : cases) {
    bench.fake.boxes.expect(config::FileProblem{c.target, 0, "", config::cannotSaveRule(c.reason)}.message());
    bench.files.save(c.target);
  }
  EXPECT_EQ(read(file), "kept");
  // The two entries are module.json and the folder chosen.json. A leftover temporary file, or a
  // folder named missing made by the save, would raise the count.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2) << "nothing left beside";
}

TEST_F(FilesTest, CompareReadsTheModuleListsAndHighlightsWhatDiffersAndWritesNothing) {
  FilesBench bench;
  enterConfiguration(bench.screen, everyFieldKnown());
  // Two messages of the sample are empty, so the tool asks before it writes them. Without the Yes
  // the module would not come to match the file.
  bench.fake.boxes.expect(u"以下字段未从模块读取或为空，将按括号中的值写入模块：DI1 报警信息 (“”)、AI2低 报警信息 (“”) 是否继续？",
                          IdYes);
  bench.writeMarked();
  bench.files.save(file);

  // The module was just written from the screen that was saved, so the first comparison must find
  // no difference.
  bench.fake.boxes.expect(files::SameAsFile);
  bench.files.compare(file);
  // A comparison reads the table and the numbers in one go, so it gets more time than a single
  // button's 20 seconds.
  bench.fake.clock.advance(30'000);
  EXPECT_TRUE(bench.fake.boxes.allAnswered());

  sim::ModuleState changed = bench.line.module.state();
  changed.thresholds[1] = 192;  // AI2高 7.5 V
  changed.phoneNumbers[2] = "13911112222";
  bench.line.module.setState(changed);
  // Leaves only the second comparison's frames for the check that nothing was written.
  bench.fake.port.sent.clear();
  const config::Configuration inFile = everyFieldKnown();
  // The box has one line for each differing field, the file's value before the module's, with
  // table fields ahead of numbers.
  bench.fake.boxes.expect(u"模块与配置文件“" + fromUtf8(file.string()) +
                          u"”不同：\nAI2高 报警电平: 文件 " + config::voltsText(*inFile.channels[5].thresholdTenths) +
                          u" V, 模块 7.5 V\n号码3: 文件 18099999999, 模块 13911112222");
  bench.files.compare(file);
  bench.fake.clock.advance(30'000);
  EXPECT_TRUE(bench.fake.boxes.allAnswered());
  for (const Bytes& frame : bench.sentFrames()) EXPECT_EQ(frame.at(link::FramePreamble.size() + 1), link::OpQuery) << "only reads go out";
  // Checked on the module as well as on the line: the comparison must not bring it back to the
  // file's values.
  EXPECT_EQ(bench.line.module.state(), changed);

  EXPECT_TRUE(bench.table.thresholdFields[1].highlighted());
  EXPECT_TRUE(bench.numbers.numberFields[2].highlighted());
  EXPECT_FALSE(bench.table.thresholdFields[0].highlighted());
  // An edit in one field ends the highlight of all of them, so the number field is checked too.
  bench.table.thresholdFields[1].typeKey(KeyBackspace);
  EXPECT_FALSE(bench.table.thresholdFields[1].highlighted()) << "the next edit ends the highlight";
  EXPECT_FALSE(bench.numbers.numberFields[2].highlighted());
}

}  // namespace
}  // namespace rx::test
