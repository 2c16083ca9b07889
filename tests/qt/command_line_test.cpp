// The tool's command line: what starts the windows, what ends at once, and how.

#include <gtest/gtest.h>

#include "qt/command_line.h"

namespace rx::qt {
namespace {

// Runs argument lists through parseCommandLine and compares the result with tables of expected
// outcomes. A parse either fills run, whose port, trace and language serve the start of the
// windows, or leaves it empty and gives an exit code with text to print. Help and version end with
// code 0, mistakes with code 2. Each row is named in failure messages by its joined arguments.
TEST(ToolCommandLine, FlagsAndMistakes) {
  const struct {
    // The arguments without the program name, which the loop puts in front.
    QStringList args;
    std::optional<QString> port;  // set when the windows start
    int exitCode;
    QString outputStart;  // what the printed text begins with
    // Whether the option list is printed as well: for help and for mistakes, but not for the
    // version.
    bool withUsage;
    QString trace;
  } cases[] = {
      {{}, QString(), 0, {}, false, {}},
      {{"--port", "COM3"}, QStringLiteral("COM3"), 0, {}, false, {}},
      {{"--port=/dev/ttyUSB0"}, QStringLiteral("/dev/ttyUSB0"), 0, {}, false, {}},
      {{"--trace", "line.txt", "--port", "COM3"}, QStringLiteral("COM3"), 0, {}, false, QStringLiteral("line.txt")},
      {{"--help"}, std::nullopt, 0, QStringLiteral("Usage: rx58l0103 [options]\n"), true, {}},
      {{"-h"}, std::nullopt, 0, QStringLiteral("Usage: rx58l0103 [options]\n"), true, {}},
      {{"--version"}, std::nullopt, 0, QStringLiteral("rx58l0103 " RX_VERSION "\n"), false, {}},
      {{"-v"}, std::nullopt, 0, QStringLiteral("rx58l0103 " RX_VERSION "\n"), false, {}},
      {{"--bogus"}, std::nullopt, 2, QStringLiteral("Unknown option 'bogus'."), true, {}},
      {{"--help-all"}, std::nullopt, 2, QStringLiteral("Unknown option 'help-all'."), true, {}},
      {{"--port"}, std::nullopt, 2, QStringLiteral("Missing value after '--port'."), true, {}},
      {{"COM3"}, std::nullopt, 2, QStringLiteral("Unexpected argument 'COM3'."), true, {}},
      {{"--lang", "fr"}, std::nullopt, 2, QStringLiteral("Value 'fr' not taken by --lang."), true, {}},
      {{"--lang"}, std::nullopt, 2, QStringLiteral("Missing value after '--lang'."), true, {}},
  };
  for (const auto& c : cases) {
    const QString name = c.args.join(QLatin1Char(' '));
    // The first entry is the program's own path, as in argv, and is not read as an argument;
    // without it a row's first flag would be taken for the name.
    const CommandLine parsed = parseCommandLine(QStringList{QStringLiteral("/usr/bin/rx58l0103")} + c.args);
    // This must be an ASSERT, since run is dereferenced below. It ends the whole test, so rows
    // after a failing one are not tried.
    ASSERT_EQ(parsed.run.has_value(), c.port.has_value()) << name.toStdString();
    // A set port can still hold an empty name: the row without arguments starts the windows with
    // no port named.
    if (c.port) {
      EXPECT_EQ(parsed.run->port, *c.port) << name.toStdString();
      EXPECT_EQ(parsed.run->trace, c.trace) << name.toStdString();
    }
    EXPECT_EQ(parsed.exitCode, c.exitCode) << name.toStdString();
    EXPECT_TRUE(parsed.output.startsWith(c.outputStart)) << name.toStdString() << ": " << parsed.output.toStdString();
    // The usage is recognised by its line for the port option. The message "Missing value after
    // '--port'." lacks the <NAME> part, so an error text alone does not pass for the usage.
    EXPECT_EQ(parsed.output.contains(QStringLiteral("--port <NAME>")), c.withUsage) << name.toStdString();
  }
}

TEST(ToolCommandLine, LanguageForThisStart) {
  const struct {
    QStringList args;
    // Stays unset when --lang is absent, which keeps "not given" distinct from either language.
    std::optional<Language> language;
  } cases[] = {
      {{}, std::nullopt},
      {{"--lang", "en"}, Language::English},
      {{"--lang=zh"}, Language::Chinese},
  };
  for (const auto& c : cases) {
    const CommandLine parsed = parseCommandLine(QStringList{QStringLiteral("rx58l0103")} + c.args);
    // Stops before run is dereferenced if the arguments were refused.
    ASSERT_TRUE(parsed.run.has_value()) << c.args.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(parsed.run->language, c.language) << c.args.join(QLatin1Char(' ')).toStdString();
  }
}

}  // namespace
}  // namespace rx::qt
