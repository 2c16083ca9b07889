// The handshake on a port to see whether a module answers there: yes, malformed, no
// within the handshake's time-out, or why the port would not open, without a byte sent
// then.
#include "batch/port_probe.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "batch/port_run.h"
#include "module/handshake.h"
#include "tests/channels/module_line.h"

namespace rx::test {
namespace {

TEST(PortProbe, SaysWhetherTheModuleAnswersAndWhyAPortWouldNotOpen) {
  const struct {
    const char* what;
    int openResult;
    sim::FaultOptions faults;
    std::string answer;
    bool sends;
  } cases[] = {
      {"answering", 0, {}, "yes", true},
      {"late but within the time-out", 0, {.answerAfter = 3}, "yes", true},
      {"silent", 0, {.silent = true}, "no", true},
      {"rubbish only", 0, {.garbage = 3}, "malformed", true},
      {"in use", ErrPortInUse, {}, "in use", false},
      {"no access", ErrPermission, {}, "permission", false},
      {"gone", ErrNoSuchPort, {}, "no such port", false},
      {"other", ErrPortOther, {}, "cannot open", false},
  };
  for (const auto& c : cases) {
    // Each case builds its own platform, module and run, so bytes sent, an open port or a changed
    // module cannot carry over into the next.
    FakePlatform fake;
    ModuleLine line(fake, c.faults);
    batch::Request probe;
    probe.command = batch::Command::Probe;
    batch::PortRun run("COM1", "COM1", probe, {fake.clock, fake.port, fake.wallClock, fake.ports});
    // Set before start(), which tries the port at once. An error here must end the run with that
    // error's own answer and nothing sent; with 0 the run goes on to the handshake.
    fake.port.openResult = c.openResult;
    run.start();
    // A silent module gives the run nothing to end on but the time-out itself, so the clock goes
    // 100 ms past it.
    fake.clock.advance(module::HandshakeTimeoutMs + 100);
    ASSERT_TRUE(run.finished()) << c.what << ": ends within the handshake's time-out";
    EXPECT_EQ(batch::probeAnswer(run.report()), c.answer) << c.what << ": " << run.report().error;
    EXPECT_EQ(!fake.port.sent.empty(), c.sends) << c.what;
    EXPECT_FALSE(fake.port.portOpen()) << c.what;
    EXPECT_TRUE(line.module.state() == sim::factoryDefaults()) << c.what << ": a probe changes nothing";
  }
}

TEST(PortProbe, ListsEachPortWithItsAnswer) {
  const std::vector<PortEntry> entries{{u"COM1", "/dev/ttyUSB0", "USB serial", "maker", "A1B2"},
                                       {u"COM2", "/dev/ttyS0"}};
  const std::vector<std::string> answers{"yes", "in use"};
  // Both rows keep the header's five columns: COM2 has no adapter text or serial number, so three
  // tabs stand between its device and its answer. The first entry's fourth value, "maker", is not
  // shown.
  EXPECT_EQ(batch::probeTable(entries, answers),
            "PORT\tDEVICE\tADAPTER\tSERIAL\tANSWERS\n"
            "COM1\t/dev/ttyUSB0\tUSB serial\tA1B2\tyes\n"
            "COM2\t/dev/ttyS0\t\t\tin use\n");
  const std::string json = batch::probeJson(entries, answers);
  // The output is one object per line, so it is cut at the first line break. parse() throws on
  // text after a complete value, so a third object would fail the test.
  const std::size_t firstEnd = json.find('\n');
  ASSERT_NE(firstEnd, std::string::npos);
  const nlohmann::json first = nlohmann::json::parse(json.substr(0, firstEnd));
  const nlohmann::json second = nlohmann::json::parse(json.substr(firstEnd + 1));
  EXPECT_EQ(first.at("port"), "COM1");
  EXPECT_EQ(first.at("serialNumber"), "A1B2");
  EXPECT_EQ(first.at("answers"), "yes");
  EXPECT_EQ(second.at("device"), "/dev/ttyS0");
  EXPECT_EQ(second.at("answers"), "in use");
}

}  // namespace
}  // namespace rx::test
