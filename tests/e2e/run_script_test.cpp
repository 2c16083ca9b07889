// The run command on a machine where a simulator was killed without cleaning up: its
// link is left in the port map, pointing nowhere. The command must still start a
// simulator, which takes the link's name, and the tool must connect to it.
#include <glob.h>

#include <QFile>
#include <QProcess>
#include <QTest>
#include <filesystem>

#include "tests/e2e/tool_on_line.h"

namespace rx::e2e {
namespace {

namespace fs = std::filesystem;

struct RunScriptTest : ToolOnLine {
  QTemporaryDir buildDir;  // beside the port map: everything in that is taken for a port
  fs::path portDir() const { return portMap.dir.path().toStdString(); }

  // A build holding the simulator and, in place of the tool, a program that runs until
  // its input ends, so that the test decides when the tool ends.
  fs::path buildWithWaitingTool() const {
    const fs::path build = buildDir.path().toStdString();
    fs::create_directories(build / "sim");
    fs::create_directories(build / "qt");
    fs::create_symlink(RX_SIM_PATH, build / "sim" / "rx58l0103-sim");
    const fs::path tool = build / "qt" / "rx58l0103";
    QFile script(QString::fromStdString(tool.string()));
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nexec cat >/dev/null\n");
    script.close();
    fs::permissions(tool, fs::perms::owner_all);
    return build;
  }
};

bool serialHardwareAttached() {
  glob_t found{};
  const bool any = glob("/dev/ttyUSB*", 0, nullptr, &found) == 0 || glob("/dev/ttyACM*", GLOB_APPEND, nullptr, &found) == 0;
  globfree(&found);
  return any;
}

TEST_F(RunScriptTest, ADanglingLinkIsNoPortTheSimulatorStartsUnderItsNameAndTheToolConnects) {
  if (serialHardwareAttached()) GTEST_SKIP() << "a serial adapter is attached, so no simulator starts";
  const fs::path com1 = portDir() / "COM1";
  fs::create_symlink(portDir() / "pts-of-a-killed-simulator", com1);

  QProcess run;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("RX_BUILD_DIR"), QString::fromStdString(buildWithWaitingTool().string()));
  environment.insert(QStringLiteral("RX58_PORT_DIR"), portMap.dir.path());
  run.setProcessEnvironment(environment);
  run.start(QStringLiteral("bash"), {QStringLiteral(RX_SOURCE_DIR "/scripts/launch.sh")});
  ASSERT_TRUE(run.waitForStarted());
  ASSERT_TRUE(QTest::qWaitFor([&com1] { return fs::exists(com1); }, 10000))
      << "no simulator took the link: " << run.readAll().toStdString();

  tool.start();
  connect(QStringLiteral("COM1"));

  // The tool the command started ends, and the simulator with it.
  boxes.expectAround(u"与串口的连接已断开", u"请点“设置串口”重新连接！");
  run.closeWriteChannel();
  EXPECT_TRUE(run.waitForFinished(10000));
  EXPECT_EQ(run.exitCode(), 0) << run.readAll().toStdString();
  EXPECT_FALSE(fs::is_symlink(com1)) << "the simulator left its link behind";
  EXPECT_TRUE(QTest::qWaitFor([this] { return boxes.allAnswered(); }, 5000));
}

}  // namespace
}  // namespace rx::e2e
