// The configuration file's JSON: round trips, the written form, the example in the
// documentation, and a table of bad files each with its place and rule.
#include "config/file_format.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "config/config_texts.h"
#include "tests/config/sample_configurations.h"

namespace rx::test {
namespace {

using config::ConfigurationDocument;

// Writes the document and reads the text back. The rule is streamed only when the expectation
// fails, which is when there is a problem to dereference.
ConfigurationDocument readBack(const ConfigurationDocument& document) {
  const config::DocumentResult result = config::readDocument(config::writeDocument(document));
  EXPECT_FALSE(result.problem) << utf8(result.problem->rule);
  // If reading failed, an empty document stands in, so the caller's comparison can still run; the
  // failure has already been recorded above.
  return result.document.value_or(ConfigurationDocument{});
}

TEST(FileFormat, RoundTrips) {
  ConfigurationDocument full{everyFieldKnown(), u"泵房 2"};
  EXPECT_EQ(readBack(full), full);

  // Values that are easily mistaken for absent ones: a threshold of 0, an empty message and an
  // empty number set. They must come back as known, or a round trip would turn them into unknown
  // fields.
  ConfigurationDocument partly;
  partly.configuration.channels[6].thresholdTenths = 0;
  partly.configuration.channels[1].message = u"";
  partly.configuration.channels[9].numbers = config::NumberSet();
  partly.configuration.alarmNumbers[4] = "13500000000";
  EXPECT_EQ(readBack(partly), partly);

  EXPECT_EQ(readBack(ConfigurationDocument{}), ConfigurationDocument{});
}

// What a module holds goes into the file exactly, also code units no text field shows:
// JSON text cannot carry a lone surrogate, so such a message goes as its units.
TEST(FileFormat, AModulesMessageRoundTripsUnitForUnit) {
  // The line separator goes as units too, although JSON text could carry it: the reader refuses
  // U+2028 inside a text message, as the table of bad files shows, so a string would not load
  // again.
  const struct {
    const char* what;
    std::u16string units;
    // The message's value as JSON text. It is parsed before the comparison, so the writer's line
    // breaks inside a list don't matter.
    const char* written;
  } cases[] = {
      {"a control character", {u'A', 0x0001, u'B'}, "[65, 1, 66]"},
      {"U+0000", {0x0000}, "[0]"},
      {"a line separator", {u'a', 0x2028}, "[97, 8232]"},
      {"a lone surrogate", {u'x', 0xD800}, "[120, 55296]"},
      {"a pair and a U+FFFD stay text", {0xD83D, 0xDE00, 0xFFFD}, "\"\xF0\x9F\x98\x80\xEF\xBF\xBD\""},
  };
  for (const auto& c : cases) {
    ConfigurationDocument document;
    document.configuration.channels[3].message = c.units;
    const std::string text = config::writeDocument(document);
    // Index 3 is DI4, as the digital inputs take the first four channels. This checks which form
    // was chosen, text or list; the round trip below checks that the reader turns that form back
    // into the same units.
    EXPECT_EQ(nlohmann::json::parse(text)["channels"]["DI4"]["message"], nlohmann::json::parse(c.written))
        << c.what << "\n" << text;
    EXPECT_EQ(readBack(document), document) << c.what;
  }
}

// Fields are set out of order on purpose, as the file's order must come from the writer. It isn't
// the order of the indexes either: AI1_low, index 8, follows AI1_high, index 4, without waiting
// for the other high limits.
TEST(FileFormat, WrittenInOrderWithUnknownFieldsLeftOut) {
  ConfigurationDocument document;
  config::Configuration& c = document.configuration;
  c.alarmIntervalMinutes = 5;
  c.channels[8].thresholdTenths = 15;  // AI1_low: right below AI1_high
  c.channels[4].thresholdTenths = 80;
  // Bits 0 and 2 are written as the numbers 1 and 3, counted from 1.
  c.channels[4].numbers = config::NumberSet(0b00101);
  // Known and empty, so the key is written with an empty text; only unknown fields are left out.
  c.channels[0].message = u"";
  c.channels[0].level = config::Level::Low;
  c.alarmNumbers[1] = "13500000001";
  // Compared as text rather than as parsed JSON, since parsing would hide the order of the keys,
  // the indentation, the form 8.0 and the newline at the end.
  EXPECT_EQ(config::writeDocument(document),
            R"({
  "format": "rx58l0103-configuration",
  "version": 1,
  "alarm": {
    "interval_minutes": 5
  },
  "channels": {
    "DI1": {
      "level": "low",
      "message": ""
    },
    "AI1_high": {
      "threshold_volts": 8.0,
      "numbers": [
        1,
        3
      ]
    },
    "AI1_low": {
      "threshold_volts": 1.5
    }
  },
  "numbers": {
    "2": "13500000001"
  }
}
)");
}

// Each field by its key in the file and its value as the file writes it.
TEST(FileFormat, FieldsByTheirKeysAndFileValues) {
  using config::Field;
  // Indexes 1, 6 and 11 are DI2, AI3_high and AI4_low: four digital inputs, then four high limits,
  // then four low ones. Whatever isn't set here stays unknown.
  config::Configuration c;
  c.channels[1].enabled = false;
  c.channels[1].level = config::Level::High;
  c.channels[6].thresholdTenths = 15;
  c.channels[6].relay = 2;
  c.channels[6].numbers = config::NumberSet(0b00101);
  c.channels[11].message = u"超下限";
  c.alarmCount = 7;
  c.alarmIntervalMinutes = 30;
  c.windowCoefficientTenths = 5;
  c.alarmNumbers[2] = "15812345678";
  const struct {
    // A Number field names one box, yet the file keeps a channel's boxes as one list. Box index 2
    // therefore gives the key of the whole set and the value [1, 3], not a value for number 3
    // alone.
    config::FieldId id;
    const char* key;
    // A field that is unknown in the configuration is expected as null, as for DI1's message and
    // the first alarm number.
    nlohmann::json value;
  } cases[] = {
      {{Field::Enabled, 1}, "channels.DI2.enabled", false},
      {{Field::Level, 1}, "channels.DI2.level", "high"},
      {{Field::Threshold, 6}, "channels.AI3_high.threshold_volts", 1.5},
      {{Field::Relay, 6}, "channels.AI3_high.relay", 2},
      {{Field::Number, 6, 2}, "channels.AI3_high.numbers", {1, 3}},
      {{Field::Message, 11}, "channels.AI4_low.message", "超下限"},
      {{Field::Message, 0}, "channels.DI1.message", nullptr},
      {{Field::AlarmCount}, "alarm.count", 7},
      {{Field::AlarmInterval}, "alarm.interval_minutes", 30},
      {{Field::WindowCoefficient}, "alarm.window_coefficient_volts", 0.5},
      {config::alarmNumberField(2), "numbers.3", "15812345678"},
      {config::alarmNumberField(0), "numbers.1", nullptr},
  };
  for (const auto& c2 : cases) {
    EXPECT_EQ(config::fieldKey(c2.id), c2.key);
    EXPECT_EQ(config::fieldValue(c, c2.id), c2.value) << c2.key;
  }
}

TEST(FileFormat, TheDocumentedExampleLoads) {
  // RX_SOURCE_DIR has to be a string literal, as it is joined with the path at compile time. If
  // the file can't be opened, the text stays empty, which readDocument refuses as not JSON, so the
  // test fails instead of passing unnoticed.
  std::ifstream in(RX_SOURCE_DIR "/docs/example-configuration.json", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const config::DocumentResult result = config::readDocument(text.str());
  // Must stop the test on failure, because the document is dereferenced below. The file holds
  // volts and the configuration tenths, so 80 stands for 8.0 V.
  ASSERT_TRUE(result.document) << utf8(result.problem->rule);
  const config::Configuration& c = result.document->configuration;
  EXPECT_EQ(c.windowCoefficientTenths, 5);
  EXPECT_EQ(c.channels[4].thresholdTenths, 80);
  EXPECT_EQ(c.channels[4].message, u"AI1超上限");
  EXPECT_EQ(c.channels[1].message, u"");
  EXPECT_EQ(c.alarmNumbers[2], "15812345678");
}

TEST(FileFormat, BadFilesNameTheirPlaceAndRule) {
  struct Case {
    std::string text;
    int line;
    // The names from the outermost object inwards, joined by dots. Empty where the document as a
    // whole is refused, as for broken JSON or a missing format; a missing version is still named.
    const char* key;
    rx::Text rule;
  };
  const std::string head = "{\"format\": \"rx58l0103-configuration\", \"version\": 1,\n";
  const std::vector<Case> cases = {
      {"", 1, "", config::NotJsonRule},
      {"{\n\"format\": \"rx58l0103-configuration\",\n\"version\": 1,\n}", 4, "", config::NotJsonRule},
      {"{\"format\": \"rx58l0103-configuration\", \"version\": 1, \"note\": \"\xff\"}", 1, "",
       config::NotJsonRule},
      {"[1, 2]", 1, "", config::ObjectRule},
      {"{\"version\": 1}", 1, "", config::OtherFormatRule},
      {"{\n\"format\": \"other\", \"version\": 1}", 2, "format", config::OtherFormatRule},
      {"{\"format\": \"rx58l0103-configuration\"}", 1, "version", config::VersionRule},
      {"{\"format\": \"rx58l0103-configuration\",\n \"version\": 1.5}", 2, "version", config::VersionRule},
      {"{\"format\": \"rx58l0103-configuration\",\n\n \"version\": 2}", 3, "version",
       config::newerVersionRule(2, 1)},
      {"{\"format\": \"rx58l0103-configuration\", \"version\": 1, \"version\": 1}", 1, "version",
       config::DuplicateKeyRule},
      {(head + "\"chanels\": {}}"), 2, "chanels", config::UnknownKeyRule},
      {(head + "\"note\": 5}"), 2, "note", config::TextRule},
      {(head + "\"alarm\": {\n\"count\": 16}}"), 3, "alarm.count", config::CountRule},
      {(head + "\"alarm\": {\"count\": 0}}"), 2, "alarm.count", config::CountRule},
      {(head + "\"alarm\": {\"count\": \"3\"}}"), 2, "alarm.count", config::CountRule},
      {(head + "\"alarm\": {\"interval_minutes\": 256}}"), 2, "alarm.interval_minutes",
       config::IntervalRule},
      {(head + "\"alarm\": {\"window_coefficient_volts\": 2.1}}"), 2,
       "alarm.window_coefficient_volts", config::CoefficientRule},
      {(head + "\"alarm\": {\"window_coefficient_volts\": 0.25}}"), 2,
       "alarm.window_coefficient_volts", config::CoefficientRule},
      {(head + "\"alarm\": {\"times\": 3}}"), 2, "alarm.times", config::UnknownKeyRule},
      {(head + "\"alarm\": 3}"), 2, "alarm", config::ObjectRule},
      {(head + "\"channels\": {\"DI5\": {}}}"), 2, "channels.DI5", config::UnknownKeyRule},
      {(head + "\"channels\": {\"DI1\": []}}"), 2, "channels.DI1", config::ObjectRule},
      {(head + "\"channels\": {\n\"DI1\": {\n\"enabled\": 1}}}"), 4, "channels.DI1.enabled",
       config::BooleanRule},
      {(head + "\"channels\": {\"DI2\": {\"level\": \"High\"}}}"), 2, "channels.DI2.level",
       config::LevelRule},
      {(head + "\"channels\": {\"DI2\": {\"threshold_volts\": 1.0}}}"), 2,
       "channels.DI2.threshold_volts", config::UnknownKeyRule},
      {(head + "\"channels\": {\"AI1_high\": {\"level\": \"high\"}}}"), 2,
       "channels.AI1_high.level", config::UnknownKeyRule},
      {(head + "\"channels\": {\"AI1_high\": {\"threshold_volts\": 10.0}}}"), 2,
       "channels.AI1_high.threshold_volts", config::ThresholdRule},
      {(head + "\"channels\": {\"AI1_low\": {\"threshold_volts\": 1.55}}}"), 2,
       "channels.AI1_low.threshold_volts", config::ThresholdRule},
      {(head + "\"channels\": {\"AI4_low\": {\"threshold_volts\": -0.1}}}"), 2,
       "channels.AI4_low.threshold_volts", config::ThresholdRule},
      {(head + "\"channels\": {\"DI3\": {\"relay\": 4}}}"), 2, "channels.DI3.relay",
       config::RelayRule},
      {(head + "\"channels\": {\"DI3\": {\"numbers\": [1, 6]}}}"), 2, "channels.DI3.numbers",
       config::NumbersRule},
      {(head + "\"channels\": {\"DI3\": {\"numbers\": [2, 2]}}}"), 2, "channels.DI3.numbers",
       config::NumbersRule},
      {(head + "\"channels\": {\"DI3\": {\"numbers\": 1}}}"), 2, "channels.DI3.numbers",
       config::NumbersRule},
      {(head + "\"channels\": {\"DI4\": {\"message\": \"一二三四五六七八九\"}}}"), 2,
       "channels.DI4.message", config::MessageRule},
      {(head + "\"channels\": {\"DI4\": {\"message\": \"a\\u0000\"}}}"), 2,
       "channels.DI4.message", config::MessageRule},
      {(head + "\"channels\": {\"DI4\": {\"message\": \"a\\u0085\"}}}"), 2,
       "channels.DI4.message", config::MessageRule},
      {(head + "\"channels\": {\"DI4\": {\"message\": \"a\\u009f\"}}}"), 2,
       "channels.DI4.message", config::MessageRule},
      {(head + "\"channels\": {\"DI4\": {\"message\": \"a\\u2028b\"}}}"), 2,
       "channels.DI4.message", config::MessageRule},
      {(head + "\"channels\": {\"DI4\": {\"message\": \"\u2029\"}}}"), 2,
       "channels.DI4.message", config::MessageRule},
      {(head + "\"channels\": {\"DI4\": {\"message\": [1, 2, 3, 4, 5, 6, 7, 8, 9]}}}"), 2,
       "channels.DI4.message", config::MessageRule},
      {(head + "\"channels\": {\"DI4\": {\"message\": [65536]}}}"), 2, "channels.DI4.message",
       config::MessageRule},
      {(head + "\"channels\": {\"DI4\": {\"message\": [-1]}}}"), 2, "channels.DI4.message",
       config::MessageRule},
      {(head + "\"channels\": {\"DI4\": {\"message\": [\"A\"]}}}"), 2, "channels.DI4.message",
       config::MessageRule},
      {(head + "\"channels\": {\"DI4\": {\"message\": [65.5]}}}"), 2, "channels.DI4.message",
       config::MessageRule},
      {(head + "\"channels\": {\"DI4\": {\"mesage\": \"a\"}}}"), 2, "channels.DI4.mesage",
       config::UnknownKeyRule},
      {(head + "\"numbers\": {\"6\": \"13500000000\"}}"), 2, "numbers.6", config::UnknownKeyRule},
      {(head + "\"numbers\": {\"1\": \"1350000000\"}}"), 2, "numbers.1", config::AlarmNumberRule},
      {(head + "\"numbers\": {\"1\": \"23500000000\"}}"), 2, "numbers.1",
       config::AlarmNumberRule},
      {(head + "\"numbers\": {\"1\": \"1350000000x\"}}"), 2, "numbers.1",
       config::AlarmNumberRule},
      {(head + "\"numbers\": {\"1\": 13500000000}}"), 2, "numbers.1", config::TextRule},
      // Beginning with 1 but not 13, 15 or 18: the write would refuse it after other groups went.
      {(head + "\"numbers\": {\"1\": \"13500000000\",\n\"2\": \"17012345678\"}}"), 3, "numbers.2",
       config::AlarmNumberRule},
      {(head + "\"numbers\": {\"5\": \"12500000000\"}}"), 2, "numbers.5", config::AlarmNumberRule},
  };
  for (const Case& c : cases) {
    const config::DocumentResult result = config::readDocument(c.text);
    // A bad file must yield no document at all, not one holding the fields read before the
    // problem.
    EXPECT_FALSE(result.document) << c.text;
    // The lines below dereference the problem, so a row without one ends the whole test here. The
    // other checks let the loop go on to the next row.
    ASSERT_TRUE(result.problem) << c.text;
    EXPECT_EQ(result.problem->line, c.line) << c.text;
    EXPECT_EQ(result.problem->key, c.key) << c.text;
    EXPECT_EQ(result.problem->rule, c.rule) << c.text << "\n" << utf8(result.problem->rule);
  }
}

}  // namespace
}  // namespace rx::test
