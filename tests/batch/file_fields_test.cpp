// A command's file set against what the module holds: only the file's fields compared,
// the file's fields written over the module's.
#include "batch/file_fields.h"

#include <gtest/gtest.h>

#include "tests/config/sample_configurations.h"

namespace rx::batch {
namespace {

TEST(FileFields, KnownInKeepsThePatternsFieldsAndOverlaidTakesThem) {
  const config::Configuration module = test::everyFieldKnown();
  config::Configuration file;
  file.channels[5].thresholdTenths = 75;
  file.channels[0].message = u"";
  file.alarmNumbers[2] = "15012345678";

  const config::Configuration compared = knownIn(file, module);
  EXPECT_EQ(compared.channels[5].thresholdTenths, module.channels[5].thresholdTenths);
  EXPECT_EQ(compared.channels[0].message, module.channels[0].message);
  EXPECT_EQ(compared.alarmNumbers[2], module.alarmNumbers[2]);
  EXPECT_FALSE(compared.alarmCount);
  EXPECT_FALSE(compared.channels[5].relay);

  const config::Configuration written = overlaid(module, file);
  EXPECT_EQ(written.channels[5].thresholdTenths, 75);
  EXPECT_EQ(written.channels[0].message, u"") << "an empty message is a value, not a gap";
  EXPECT_EQ(written.alarmNumbers[2], "15012345678");
  EXPECT_EQ(written.alarmCount, module.alarmCount);
  EXPECT_EQ(written.channels[5].relay, module.channels[5].relay);
}

}  // namespace
}  // namespace rx::batch
