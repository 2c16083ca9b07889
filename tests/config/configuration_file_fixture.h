#pragma once
// A folder of its own for each test of configuration files on disk, and a document to save.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "config/configuration_file.h"
#include "tests/config/sample_configurations.h"

namespace rx::test {

struct ConfigurationFileTest : ::testing::Test {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("rx-config-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
  config::ConfigurationDocument document{everyFieldKnown(), u"柜 2"};

  ConfigurationFileTest() { std::filesystem::create_directories(folder); }
  ~ConfigurationFileTest() override {
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    std::filesystem::remove_all(folder);
  }

  static void write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
  }
  static std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The file is refused as a whole, for this rule.
  static void expectRefusedWhole(const std::filesystem::path& file, const Text& rule) {
    const auto loaded = config::loadConfigurationFile(file);
    ASSERT_TRUE(std::holds_alternative<config::FileProblem>(loaded)) << file;
    const config::FileProblem& problem = std::get<config::FileProblem>(loaded);
    EXPECT_EQ(problem.file, file);
    EXPECT_EQ(problem.line, 0);
    EXPECT_EQ(problem.rule, rule) << utf8(problem.rule);
  }
  // Only the file itself is left in the folder: nothing written beside it stays.
  std::size_t filesInFolder() const {
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()));
  }
};

}  // namespace rx::test
