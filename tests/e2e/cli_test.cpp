// The batch program as a production line runs it: the built binary against several
// simulated modules at once, each on a pseudo-terminal of its own.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <nlohmann/json.hpp>
#include <vector>

#include "batch/run_record.h"
#include "config/configuration_file.h"
#include "config/file_format.h"
#include "link/frame.h"
#include "link/volts.h"
#include "sim/factory_defaults.h"
#include "sim/simulator.h"

namespace rx::e2e {
namespace {

const QString Example = QStringLiteral(RX_SOURCE_DIR "/docs/example-configuration.json");

struct CliResult {
  int exitCode = -1;
  QString out;
  QString err;
  std::map<std::string, nlohmann::json> ports;  // --json objects by port
  qint64 elapsedMs = 0;
};

// The port map comes from the environment, which the program inherits.
struct PortMap {
  QTemporaryDir dir;
  PortMap() { qputenv("RX58_PORT_DIR", dir.path().toLocal8Bit()); }
  ~PortMap() { qunsetenv("RX58_PORT_DIR"); }
};

class CliOnLines : public ::testing::Test {
 protected:
  ~CliOnLines() override {
    for (auto& [number, module] : modules) module->stop();
  }

  sim::Simulator& plugIn(int number, const sim::FaultOptions& faults = {},
                         const sim::ModuleState& state = sim::factoryDefaults()) {
    sim::SimOptions options;
    options.portNumber = number;
    options.faults = faults;
    options.initialState = state;
    options.logPath = logOf(number).string();
    auto& module = modules[number] = std::make_unique<sim::Simulator>(options);
    module->start();
    return *module;
  }
  std::filesystem::path logOf(int number) const {
    return std::filesystem::path(portMap.dir.path().toStdString()) / ("module" + std::to_string(number) + ".log");
  }
  QString pathInTemp(const QString& name) const { return portMap.dir.filePath(name); }
  QString fileWith(const QString& name, const QByteArray& content) const {
    QFile file(pathInTemp(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return file.fileName();
  }
  // A configuration file whose line 4 holds an alarm count out of range.
  QString countTooHigh() const {
    return fileWith(QStringLiteral("broken.json"),
                    "{\n  \"format\": \"rx58l0103-configuration\",\n  \"version\": 1,\n  \"alarm\": { \"count\": 16 }\n}\n");
  }


  // Runs the program to its end; whileRunning may act on it meanwhile.
  CliResult run(const QStringList& arguments, const std::function<void(QProcess&)>& whileRunning = {}) {
    QProcess process;
    if (inChild) process.setChildProcessModifier(inChild);
    QElapsedTimer clock;
    clock.start();
    process.start(QStringLiteral(RX_CLI_PATH), arguments);
    EXPECT_TRUE(process.waitForStarted());
    if (whileRunning) whileRunning(process);
    EXPECT_TRUE(process.waitForFinished(60000));
    CliResult result;
    result.elapsedMs = clock.elapsed();
    result.exitCode = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    if (arguments.contains(QStringLiteral("--json")))
      for (const QString& line : result.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const nlohmann::json object = nlohmann::json::parse(line.toStdString());
        result.ports[object.at("port").get<std::string>()] = object;
      }
    return result;
  }

  PortMap portMap;
  std::map<int, std::unique_ptr<sim::Simulator>> modules;
  // Run in the program's process before it starts (only what is safe after a fork).
  std::function<void()> inChild;
};

std::string errorOf(const nlohmann::json& port) { return port.at("error").is_null() ? "" : port.at("error").get<std::string>(); }

TEST_F(CliOnLines, WritesEveryModuleAtOnceAndEachFaultFailsOnlyItsPort) {
  plugIn(1);
  plugIn(2, {.silent = true});
  plugIn(3, {.closeAfter = 37});  // the handshake, the 27 reads and 5 number reads before the write, 4 writes
  plugIn(4, {.ignoredWrites = {link::AlarmMsg}});

  const QString trace = pathInTemp(QStringLiteral("trace.txt"));
  const CliResult written = run({"write", Example, "COM1", "COM2", "COM3", "COM4", "--json", "--trace", trace});
  ASSERT_EQ(written.exitCode, 1) << written.err.toStdString();
  ASSERT_EQ(written.ports.size(), 4u) << written.out.toStdString();

  const nlohmann::json& good = written.ports.at("COM1");
  EXPECT_EQ(good.at("result"), "ok") << good.dump();
  EXPECT_TRUE(good.at("differences").empty());

  const nlohmann::json& silent = written.ports.at("COM2");
  EXPECT_EQ(silent.at("result"), "failed");
  EXPECT_EQ(errorOf(silent), "请确认连接的端口是否正确，模块是否进入正常工作模式？");

  const nlohmann::json& dropped = written.ports.at("COM3");
  EXPECT_EQ(dropped.at("result"), "failed");
  // The window's own loss message fails the port: it names what did not reach the module.
  EXPECT_NE(errorOf(dropped).find("与串口的连接已断开"), std::string::npos) << dropped.dump();
  EXPECT_NE(errorOf(dropped).find("write requests sent"), std::string::npos) << dropped.dump();
  EXPECT_TRUE(dropped.at("partWritten").get<bool>()) << dropped.dump();

  // The messages did not take: each is named by its key in the file, with the file's
  // and the module's values as the file holds them.
  const nlohmann::json& forgetful = written.ports.at("COM4");
  EXPECT_EQ(forgetful.at("result"), "failed");
  ASSERT_FALSE(forgetful.at("differences").empty());
  for (const nlohmann::json& d : forgetful.at("differences")) {
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^channels\\.(DI\\d|AI\\d_(high|low))\\.message$"))
                    .match(QString::fromStdString(d.at("field").get<std::string>()))
                    .hasMatch())
        << d.dump();
    EXPECT_NE(d.at("file"), d.at("module"));
  }
  const auto di2 = std::find_if(forgetful.at("differences").begin(), forgetful.at("differences").end(),
                                 [](const nlohmann::json& d) { return d.at("field") == "channels.DI2.message"; });
  ASSERT_NE(di2, forgetful.at("differences").end()) << forgetful.dump();
  EXPECT_EQ(di2->at("file"), "");
  EXPECT_EQ(di2->at("module"), "DI2报警");

  // Every port's object has the same keys, the failed handshake's too.
  const auto keysOf = [](const nlohmann::json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
  };
  for (const auto& [port, object] : written.ports) EXPECT_EQ(keysOf(object), keysOf(good)) << object.dump();

  // At once: the whole run takes about as long as its longest port, the silent one.
  EXPECT_LT(written.elapsedMs, (silent.at("duration").get<double>() + good.at("duration").get<double>()) * 1000);

  QFile traced(trace);
  ASSERT_TRUE(traced.open(QIODevice::ReadOnly));
  const QString lines = QString::fromUtf8(traced.readAll());
  // The port, then the traffic log's columns: time, milliseconds since the port's frame
  // before, direction, bytes, meaning, note.
  const auto traces = [&lines](const char* pattern) {
    return lines.indexOf(QRegularExpression(QString::fromUtf8(pattern), QRegularExpression::MultilineOption)) != -1;
  };
  EXPECT_TRUE(traces("^COM2\t\\d\\d:\\d\\d:\\d\\d\\.\\d{3}\t\\+0\t发送\t1F 2F 3F 4F 5F 6F 7F 8F 03 03\tAlarm 查询\t$"))
      << lines.toStdString();
  EXPECT_TRUE(traces("^COM4\t[0-9:.]{12}\t\\+\\d+\t接收\t1F 2F 3F 4F 5F 6F 7F 8F 03 03 03 05\tAlarm 次数 3, 间隔 5\t$"));
  EXPECT_FALSE(traces("^COM2\t[^\t]*\t[^\t]*\t接收")) << "the silent module answered";

  // What the good module now holds is the file.
  const CliResult compared = run({"diff", Example, "COM1", "COM4"});
  EXPECT_EQ(compared.exitCode, 1) << compared.out.toStdString();
  EXPECT_NE(compared.out.indexOf(QRegularExpression(QStringLiteral("COM1 +ok"))), -1) << compared.out.toStdString();
  EXPECT_NE(compared.out.indexOf(QStringLiteral("DI2 报警信息: file “”, module “DI2报警”")), -1)
      << compared.out.toStdString();
  // In English the fields are named as the English window names them; the values stay
  // as the module holds them.
  const CliResult inEnglish = run({"diff", Example, "COM4", "--lang", "en"});
  EXPECT_NE(inEnglish.out.indexOf(QStringLiteral("DI2 Alarm message: file “”, module “DI2报警”")), -1)
      << inEnglish.out.toStdString();
}

TEST_F(CliOnLines, ReadsEachModuleIntoAFileOfItsOwn) {
  sim::ModuleState other = sim::factoryDefaults();
  other.alarmCount = 7;
  other.phoneNumbers[1] = "18612345678";
  other.channels[2].relay = 3;
  plugIn(1);
  plugIn(2, {}, other);

  const QString folder = pathInTemp(QStringLiteral("readings"));
  const CliResult read = run({"read", "COM1", "COM2", "-o", folder});
  ASSERT_EQ(read.exitCode, 0) << read.out.toStdString() << read.err.toStdString();
  EXPECT_NE(read.out.indexOf(QRegularExpression(QStringLiteral("COM2 +ok"))), -1) << read.out.toStdString();

  const auto load = [&](const char* name) {
    auto loaded = config::loadConfigurationFile((folder + "/" + name).toStdString());
    EXPECT_TRUE(std::holds_alternative<config::ConfigurationDocument>(loaded)) << name;
    return std::get<config::ConfigurationDocument>(loaded).configuration;
  };
  // Named so that no system takes the name for a device (COM1.json is one on Windows).
  const config::Configuration first = load("module-COM1.json");
  const config::Configuration second = load("module-COM2.json");
  EXPECT_EQ(first.alarmCount, 3);
  EXPECT_EQ(second.alarmCount, 7);
  EXPECT_EQ(first.alarmNumbers[1], "13500000000");
  EXPECT_EQ(second.alarmNumbers[1], "18612345678");
  EXPECT_EQ(second.channels[2].relay, 3);
  EXPECT_EQ(first.channels[4].thresholdTenths, 80);
  EXPECT_EQ(first.channels[0].message, u"DI1报警");
}

// A module holding a value its field cannot show fails the read, naming the field and
// the value. The file of an earlier good read stays as it was: the fields that came are
// saved beside it, under a name that says they are partial, and the report says where.
TEST_F(CliOnLines, AValueOutOfRangeIsNamedAndTheRestSavedBesideTheGoodFile) {
  sim::ModuleState odd = sim::factoryDefaults();
  odd.thresholds[3] = 255;  // AI4 high
  plugIn(1, {}, odd);
  const QString file = fileWith(QStringLiteral("odd.json"), "what a good read saved");
  const QString partial = pathInTemp(QStringLiteral("odd.partial.json"));
  const CliResult read = run({"read", "COM1", "-o", file, "--json"});
  EXPECT_EQ(read.exitCode, 1) << read.out.toStdString() << read.err.toStdString();
  ASSERT_EQ(read.ports.count("COM1"), 1u) << read.out.toStdString();
  const std::string error = errorOf(read.ports.at("COM1"));
  EXPECT_NE(error.find("channels.AI4_high.threshold_volts " + utf8(link::voltsFromByte(255))), std::string::npos) << error;
  EXPECT_EQ(read.ports.at("COM1").at("reading"), partial.toStdString());
  QFile good(file);
  ASSERT_TRUE(good.open(QIODevice::ReadOnly));
  EXPECT_EQ(good.readAll(), QByteArray("what a good read saved"));
  auto loaded = config::loadConfigurationFile(partial.toStdString());
  ASSERT_TRUE(std::holds_alternative<config::ConfigurationDocument>(loaded)) << read.out.toStdString();
  const config::Configuration& saved = std::get<config::ConfigurationDocument>(loaded).configuration;
  EXPECT_EQ(saved.alarmCount, 3);
  EXPECT_EQ(saved.channels[0].message, u"DI1报警");
  EXPECT_EQ(saved.channels[4].thresholdTenths, 80);
  EXPECT_FALSE(saved.channels[7].thresholdTenths);

  const CliResult told = run({"read", "COM1", "-o", file});
  EXPECT_NE(told.out.indexOf(QStringLiteral("incomplete reading saved as ") + partial), -1) << told.out.toStdString();
}

// A reading that cannot be saved fails its port with one verdict, told once, in the
// language chosen: never "ok" first and the failure after.
TEST_F(CliOnLines, AReadingThatCannotBeSavedHasOneVerdictInTheChosenLanguage) {
  plugIn(1);
  // A name longer than any system takes: the folder is there, the file cannot be.
  const QString tooLong = pathInTemp(QString(300, QLatin1Char('a')) + QStringLiteral(".json"));
  const CliResult read = run({"read", "COM1", "-o", tooLong, "--lang", "en"});
  EXPECT_EQ(read.exitCode, 1);
  const QString told = read.out + read.err;
  EXPECT_FALSE(told.contains(QStringLiteral(" ok"))) << told.toStdString();
  EXPECT_TRUE(told.contains(QStringLiteral("COM1: failed"))) << told.toStdString();
  EXPECT_FALSE(told.contains(QRegularExpression(QStringLiteral("[\\x{4E00}-\\x{9FFF}]")))) << told.toStdString();
}

TEST_F(CliOnLines, MaintenanceCommandsReachEachModule) {
  plugIn(1);
  plugIn(2);
  const CliResult version = run({"version", "COM1", "COM2", "--json"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.ports.at("COM2").at("reading"), "V1.0.3");

  const CliResult analog = run({"analog", "COM1", "--json"});
  EXPECT_EQ(analog.ports.at("COM1").at("reading"), "2.0 3.0 5.0 8.0");

  const CliResult relay = run({"relay", "COM2", "2", "on"});
  EXPECT_EQ(relay.exitCode, 0) << relay.out.toStdString();
  EXPECT_TRUE(modules.at(2)->state().relayOutputs[1]);
  EXPECT_FALSE(modules.at(1)->state().relayOutputs[1]);
}

// Ctrl+C, a termination request and a hang-up each stop every port between two requests
// and still give the report.
TEST_F(CliOnLines, SignalsStopEveryPortBetweenRequestsAndNameThePartWritten) {
  // Messages unlike the file's, on fresh modules for each case: a write sends only what
  // differs, and each case must find writes left to cut.
  sim::ModuleState old = sim::factoryDefaults();
  for (sim::AlarmChannel& channel : old.channels) channel.message = u"旧";
  const struct {
    int signal;
    const char* told;
  } cases[] = {{SIGINT, "Ctrl+C"}, {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}};
  for (const auto& c : cases) {
    plugIn(1, {}, old);
    plugIn(2, {}, old);
    const CliResult stopped = run({"write", Example, "COM1", "COM2"}, [&c](QProcess& process) {
      QElapsedTimer waited;
      waited.start();
      while (!process.peek(1 << 16).contains("writing channels") && waited.elapsed() < 20000) process.waitForReadyRead(100);
      ASSERT_TRUE(process.peek(1 << 16).contains("writing channels")) << process.peek(1 << 16).toStdString();
      QThread::msleep(1500);  // into the writes, with more left to send
      ::kill(static_cast<pid_t>(process.processId()), c.signal);
    });
    EXPECT_EQ(stopped.exitCode, 1) << c.told << stopped.out.toStdString() << stopped.err.toStdString();
    EXPECT_EQ(stopped.out.count(QStringLiteral("stopped by %1 (left part-written)").arg(QLatin1String(c.told))), 2)
        << stopped.out.toStdString();
  }
}

// SIGTERM just after the module took the first write, while that write holds the line:
// the report counts it sent and names it, and the module holds every message the report
// says went out and none it says did not.
TEST_F(CliOnLines, ATerminatedWriteCountsTheWriteTheModuleTook) {
  sim::ModuleState old = sim::factoryDefaults();
  for (sim::AlarmChannel& channel : old.channels) channel.message = u"旧";
  sim::Simulator& module = plugIn(1, {}, old);
  const CliResult stopped = run({"write", Example, "COM1", "--json"}, [&module](QProcess& process) {
    QElapsedTimer waited;
    waited.start();
    while (module.state().channels[0].message != u"DI1报警" && waited.elapsed() < 20000) QThread::msleep(2);
    ASSERT_EQ(module.state().channels[0].message, u"DI1报警");
    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
  });
  ASSERT_EQ(stopped.ports.count("COM1"), 1u) << stopped.out.toStdString() << stopped.err.toStdString();
  const nlohmann::json& report = stopped.ports.at("COM1");
  EXPECT_EQ(report.at("result"), "stopped") << report.dump();
  EXPECT_GE(report.at("writesSent").get<int>(), 1) << report.dump();
  EXPECT_TRUE(report.at("partWritten").get<bool>()) << report.dump();

  const sim::ModuleState held = module.state();
  // Whether the module holds the file's message of a message group; other groups are skipped.
  const auto messageHeld = [&held](const nlohmann::json& write) -> std::optional<bool> {
    const std::string group = write.at("group").get<std::string>();
    for (int i = 0; i < 12; ++i)
      if (group == "AlarmMsg " + config::channelKey(i)) return held.channels[static_cast<std::size_t>(i)].message != u"旧";
    return std::nullopt;
  };
  const nlohmann::json& unknown = report.at("writesArrivalUnknown");
  ASSERT_FALSE(unknown.empty()) << report.dump();
  EXPECT_EQ(unknown.at(0).at("group"), "AlarmMsg DI1") << report.dump();
  for (const nlohmann::json& write : unknown)
    if (write.at("sent").get<bool>()) {
      EXPECT_NE(messageHeld(write), std::optional<bool>(false)) << write.dump();
    }
  for (const nlohmann::json& write : report.at("writesNotSent"))
    EXPECT_NE(messageHeld(write), std::optional<bool>(true)) << write.dump();
}

// A port that had finished its reading when the run was told to end keeps its file.
TEST_F(CliOnLines, ATerminatedReadSavesWhatFinished) {
  plugIn(1);
  plugIn(2, {.delay = std::chrono::milliseconds(400)});
  const QString folder = pathInTemp(QStringLiteral("readings"));
  const CliResult stopped = run({"read", "COM1", "COM2", "-o", folder}, [](QProcess& process) {
    QElapsedTimer waited;
    waited.start();
    while (!process.peek(1 << 16).contains("COM1: ok") && waited.elapsed() < 30000) process.waitForReadyRead(100);
    ASSERT_TRUE(process.peek(1 << 16).contains("COM1: ok")) << process.peek(1 << 16).toStdString();
    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
  });
  EXPECT_EQ(stopped.exitCode, 1) << stopped.out.toStdString() << stopped.err.toStdString();
  EXPECT_NE(stopped.out.indexOf(QStringLiteral("COM2: stopped\n  stopped by SIGTERM\n")), -1) << stopped.out.toStdString();
  EXPECT_NE(stopped.out.indexOf(QRegularExpression(QStringLiteral("\nCOM1 +ok +[0-9.]+ s +") + QRegularExpression::escape(folder))), -1)
      << stopped.out.toStdString();
  EXPECT_NE(stopped.out.indexOf(QRegularExpression(QStringLiteral("\nCOM2 +stopped +[0-9.]+ s +stopped by SIGTERM"))), -1)
      << stopped.out.toStdString();
  auto loaded = config::loadConfigurationFile((folder + "/module-COM1.json").toStdString());
  ASSERT_TRUE(std::holds_alternative<config::ConfigurationDocument>(loaded));
  EXPECT_EQ(std::get<config::ConfigurationDocument>(loaded).configuration.alarmCount, 3);
  EXPECT_FALSE(QFile::exists(folder + "/module-COM2.json"));
}

// A device path reaches the port whether or not the list names it; a path and the name
// of its device are one port.
TEST_F(CliOnLines, DevicePathsReachTheirPorts) {
  plugIn(1);
  const std::filesystem::path link = std::filesystem::path(portMap.dir.path().toStdString()) / "COM1";
  const std::string device = std::filesystem::read_symlink(link).string();

  const CliResult twice = run({"version", "COM1", QString::fromStdString(device)});
  EXPECT_EQ(twice.exitCode, 2) << twice.err.toStdString();
  EXPECT_NE(twice.err.indexOf(QStringLiteral("A port is named twice")), -1) << twice.err.toStdString();

  // Two names of the map linked to one device.
  const std::filesystem::path secondName = link.parent_path() / "COM7";
  std::filesystem::create_symlink(device, secondName);
  const CliResult twoNames = run({"version", "COM1", "COM7"});
  EXPECT_EQ(twoNames.exitCode, 2) << twoNames.out.toStdString() << twoNames.err.toStdString();
  EXPECT_NE(twoNames.err.indexOf(QStringLiteral("A port is named twice: COM7")), -1) << twoNames.err.toStdString();
  std::filesystem::remove(secondName);

  // Another node of the same device, where the system lets a test make one.
  const std::string node = pathInTemp(QStringLiteral("line0")).toStdString();
  struct stat status {};
  ASSERT_EQ(::stat(device.c_str(), &status), 0);
  if (::mknod(node.c_str(), S_IFCHR | 0600, status.st_rdev) == 0) {
    const CliResult sameNumber = run({"version", "COM1", QString::fromStdString(node)});
    EXPECT_NE(sameNumber.err.indexOf(QStringLiteral("A port is named twice")), -1) << sameNumber.err.toStdString();
  }

  std::filesystem::remove(link);  // no longer listed
  const CliResult unlisted = run({"version", QString::fromStdString(device), "--json"});
  EXPECT_EQ(unlisted.exitCode, 0) << unlisted.err.toStdString() << unlisted.out.toStdString();
  ASSERT_EQ(unlisted.ports.count(device), 1u) << unlisted.out.toStdString();
  EXPECT_EQ(unlisted.ports.at(device).at("reading"), "V1.0.3");

  const CliResult notADevice = run({"version", pathInTemp(QStringLiteral("nothing"))});
  EXPECT_EQ(notADevice.exitCode, 2);
  EXPECT_NE(notADevice.err.indexOf(QStringLiteral("unknown port")), -1) << notADevice.err.toStdString();
}

// Each is refused before any port opens: the module on COM1 sees nothing.
TEST_F(CliOnLines, WrongUsageAndBadFilesTouchNoModule) {
  plugIn(1);
  const QString broken = countTooHigh();
  const QString notJson = fileWith(QStringLiteral("text.json"), "count = 3\n");
  // A number the write would refuse after the channels went: refused with the file instead.
  const QString number170 = fileWith(QStringLiteral("number.json"),
                                     "{\"format\": \"rx58l0103-configuration\", \"version\": 1,\n"
                                     "\"alarm\": {\"count\": 5},\n\"numbers\": {\"2\": \"17012345678\"}}\n");
  const struct {
    QStringList arguments;
    const char* told;
  } cases[] = {
      {{}, "No command given."},
      {{"frobnicate", "COM1"}, "Unknown command 'frobnicate'."},
      {{"read"}, "'read' needs at least one PORT."},
      {{"read", "COM1", "COM1", "-o", "x"}, "A port is named twice."},
      {{"read", "COM1", "--no-verify"}, "--no-verify is for 'write' only."},
      {{"read", "COM1", "COM2"}, "needs -o DIR"},
      {{"write"}, "'write' needs a FILE."},
      {{"relay", "COM1", "4", "on"}, "The relay is 1, 2 or 3, not '4'."},
      {{"relay", "COM1", "1", "up"}, "The relay goes 'on' or 'off', not 'up'."},
      {{"reset", "COM1"}, "confirm with --yes"},
      {{"version", "COM1", "--frob"}, "Unknown option 'frob'."},
      {{"version", "COM9"}, "unknown port COM9"},
      {{"write", pathInTemp("missing.json"), "COM1"}, "missing.json"},
      {{"write", broken, "COM1"}, "第 4 行，“alarm.count”：应为 1 到 15 的整数"},
      {{"write", broken, "COM1", "--lang", "en"}, "line 4, \"alarm.count\": Must be a whole number from 1 to 15"},
      {{"version", "COM1", "--lang", "fr"}, "Value 'fr' not taken by --lang."},
      {{"diff", notJson, "COM1"}, "text.json"},
      {{"write", number170, "COM1"}, "第 3 行，“numbers.2”：应为以 13、15 或 18 开头的 11 位数字"},
  };
  for (const auto& c : cases) {
    const CliResult result = run(c.arguments);
    EXPECT_EQ(result.exitCode, 2) << c.arguments.join(' ').toStdString();
    EXPECT_NE(result.err.indexOf(QString::fromUtf8(c.told)), -1)
        << c.arguments.join(' ').toStdString() << ": " << result.err.toStdString();
  }
  EXPECT_EQ(std::filesystem::file_size(logOf(1)), 0u);
}

// Refused before any port opens, and at once: a pipe nobody reads would hold the program
// before it could be stopped, a device would take the lines and lose them, and two ports
// saved into one file would lose a reading.
TEST_F(CliOnLines, OutputThatIsNoFileOrSharedIsRefusedBeforeAnyPortOpens) {
  plugIn(1);
  plugIn(2);
  const std::filesystem::path temp = portMap.dir.path().toStdString();
  const QString pipe = pathInTemp(QStringLiteral("pipe"));
  ASSERT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
  // Two paths whose last part is the same, to two modules.
  for (const char* side : {"a", "b"}) std::filesystem::create_directory(temp / side);
  std::filesystem::create_symlink(std::filesystem::read_symlink(temp / "COM1"), temp / "a" / "mod");
  std::filesystem::create_symlink(std::filesystem::read_symlink(temp / "COM2"), temp / "b" / "mod");
  const QString folder = pathInTemp(QStringLiteral("readings"));
  const struct {
    QStringList arguments;
    QString told;
  } cases[] = {
      {{"version", "COM1", "--record", pipe}, "cannot write the record into " + pipe + ": 不是普通文件"},
      {{"analog", "COM1", "--watch", "--csv", pipe}, "cannot write the readings into " + pipe + ": 不是普通文件"},
      {{"version", "COM1", "--trace", "/dev/full", "--lang", "en"}, "cannot write the trace into /dev/full: Not a regular file"},
      {{"version", "COM1", "--record", "/dev/null"}, "cannot write the record into /dev/null"},
      {{"read", "COM1", "-o", pipe}, "cannot write into " + pipe + ": not a regular file"},
      {{"read", "COM1", "-o", "/dev/full"}, "cannot write into /dev/full: not a regular file"},
      {{"read", pathInTemp("a/mod"), pathInTemp("b/mod"), "-o", folder},
       pathInTemp("a/mod") + " and " + pathInTemp("b/mod") + " would both be saved into " + folder + "/module-mod.json"},
  };
  for (const auto& c : cases) {
    const CliResult result = run(c.arguments);
    EXPECT_EQ(result.exitCode, 2) << c.arguments.join(' ').toStdString();
    EXPECT_NE(result.err.indexOf(c.told), -1) << c.arguments.join(' ').toStdString() << ": " << result.err.toStdString();
    EXPECT_LT(result.elapsedMs, 10000) << c.arguments.join(' ').toStdString();
  }
  EXPECT_EQ(std::filesystem::file_size(logOf(1)), 0u);
  EXPECT_EQ(std::filesystem::file_size(logOf(2)), 0u);
  EXPECT_EQ(std::filesystem::symlink_status("/dev/full").type(), std::filesystem::file_type::character);
}

// The disk fills up under the trace and the record: the run fails once it is over, naming
// the file and why, once; the report of what the module did is still all there.
TEST_F(CliOnLines, ALineThatCannotBeWrittenFailsTheRunAndTheReportStays) {
  plugIn(1);
  // Room for the port's lock file, not for the lines: the record's file is fuller already,
  // the trace's outgrows it.
  constexpr rlim_t Room = 200;
  inChild = [] {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit room{Room, RLIM_INFINITY};
    ::setrlimit(RLIMIT_FSIZE, &room);
  };
  const struct {
    const char* option;
    const char* what;
  } cases[] = {{"--record", "the record"}, {"--trace", "the trace"}};
  for (const auto& c : cases) {
    const QString file = fileWith(QStringLiteral("lines.txt"), QByteArray(Room + 1, 'x') + '\n');
    const CliResult result = run({"version", "COM1", QString::fromLatin1(c.option), file});
    EXPECT_EQ(result.exitCode, 1) << c.option << result.err.toStdString();
    EXPECT_NE(result.out.indexOf(QRegularExpression(QStringLiteral("\nCOM1 +ok +[0-9.]+ s +V1.0.3"))), -1)
        << c.option << result.out.toStdString();
    const QString told = QStringLiteral("rx58l0103-cli: lines lost: cannot write %1 into %2: 系统错误 %3（EFBIG）\n")
                             .arg(QLatin1String(c.what), file, QString::number(EFBIG));
    EXPECT_EQ(result.err.count(told), 1) << c.option << result.err.toStdString();
  }
}

// The command line's language comes before the environment's, which comes before the
// remembered choice; a message of the tool then reads in it.
TEST_F(CliOnLines, ReportsInTheLanguageChosenAsTheWindowDoes) {
  const QString broken = countTooHigh();
  qputenv("RX58_LANG", "en");
  const CliResult fromEnvironment = run({"write", broken, "COM1"});
  const CliResult fromCommandLine = run({"write", broken, "COM1", "--lang", "zh"});
  qunsetenv("RX58_LANG");
  EXPECT_NE(fromEnvironment.err.indexOf(QStringLiteral("Configuration file \"")), -1) << fromEnvironment.err.toStdString();
  EXPECT_NE(fromCommandLine.err.indexOf(QStringLiteral("配置文件“")), -1) << fromCommandLine.err.toStdString();
}

// A CSV line's fields, quotes undone.
std::vector<std::string> csvFields(const std::string& line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
      fields.back() += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

std::vector<std::string> linesOf(const QString& path) {
  std::ifstream file(path.toStdString());
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

// Each run appends a line a port: a new CSV file gets its header once, a failed port
// has no firmware, and the digest is that of the file written.
TEST_F(CliOnLines, RecordsALineAPortAndCommand) {
  plugIn(1);
  plugIn(2, {.silent = true});
  const QString csv = pathInTemp(QStringLiteral("line.csv"));
  const CliResult written = run({"write", Example, "COM1", "COM2", "--record", csv});
  EXPECT_EQ(written.exitCode, 1) << written.err.toStdString();
  const CliResult compared = run({"diff", Example, "COM1", "--record", csv});
  EXPECT_EQ(compared.exitCode, 0) << compared.out.toStdString();

  const std::vector<std::string> lines = linesOf(csv);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], records::recordHeader());
  std::map<std::string, std::vector<std::string>> byPortAndCommand;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string> fields = csvFields(lines[i]);
    ASSERT_EQ(fields.size(), 9u) << lines[i];
    EXPECT_TRUE(QString::fromStdString(fields[0]).contains(
        QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[+-]\\d\\d:\\d\\d$"))))
        << fields[0];
    byPortAndCommand[fields[1] + " " + fields[4]] = fields;
  }
  auto loaded = config::loadConfigurationFile(Example.toStdString());
  const std::string digest = records::configurationDigest(std::get<config::ConfigurationDocument>(loaded).configuration);
  const std::vector<std::string>& good = byPortAndCommand.at("COM1 write");
  EXPECT_EQ(good[3], "V1.0.3");
  EXPECT_EQ(good[5], "ok");
  EXPECT_EQ(good[8], digest);
  const std::vector<std::string>& silent = byPortAndCommand.at("COM2 write");
  EXPECT_EQ(silent[3], "");
  EXPECT_EQ(silent[5], "failed");
  EXPECT_EQ(silent[6], "请确认连接的端口是否正确，模块是否进入正常工作模式？");
  EXPECT_EQ(byPortAndCommand.at("COM1 diff")[5], "ok");

  // A file whose name ends in .jsonl takes a JSON object a line, and no header.
  const QString jsonl = pathInTemp(QStringLiteral("line.jsonl"));
  const CliResult read = run({"diff", pathInTemp(QStringLiteral("none.json")), "COM1",
                              "--record", jsonl});
  EXPECT_EQ(read.exitCode, 2) << "a bad file records nothing";
  const CliResult differs = run({"diff", fileWith(QStringLiteral("seven.json"),
                                                  "{\"format\": \"rx58l0103-configuration\", \"version\": 1, "
                                                  "\"alarm\": {\"count\": 7}, \"numbers\": {\"2\": \"18612345678\"}}"),
                                 "COM1", "--record", jsonl});
  EXPECT_EQ(differs.exitCode, 1);
  const std::vector<std::string> objects = linesOf(jsonl);
  ASSERT_EQ(objects.size(), 1u);
  const nlohmann::json object = nlohmann::json::parse(objects[0]);
  EXPECT_EQ(object.at("port"), "COM1");
  EXPECT_EQ(object.at("command"), "diff");
  EXPECT_EQ(object.at("result"), "failed");
  EXPECT_EQ(object.at("firmware"), "V1.0.3");
  EXPECT_EQ(object.at("differences"), nlohmann::json({"alarm.count", "numbers.2"}));
}

// Every port at once: the whole probe takes one handshake's time-out, not one a port.
TEST_F(CliOnLines, ProbesEveryPortAtOnce) {
  plugIn(1);
  plugIn(2, {.silent = true});
  plugIn(3, {.silent = true});
  plugIn(4, {.answerAfter = 2});
  const CliResult probed = run({"ports", "--probe", "--json"});
  EXPECT_EQ(probed.exitCode, 0) << probed.err.toStdString();
  std::map<std::string, std::string> answers;
  for (const QString& line : probed.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    const nlohmann::json object = nlohmann::json::parse(line.toStdString());
    answers[object.at("port").get<std::string>()] = object.at("answers").get<std::string>();
  }
  EXPECT_EQ(answers["COM1"], "yes") << probed.out.toStdString();
  EXPECT_EQ(answers["COM2"], "no");
  EXPECT_EQ(answers["COM3"], "no");
  EXPECT_EQ(answers["COM4"], "yes");
  // One after the other, the two silent ports would take two time-outs of 5 s.
  EXPECT_LT(probed.elapsedMs, 2 * 5000) << "two silent ports wait out one time-out together";
  EXPECT_GT(std::filesystem::file_size(logOf(2)), 0u) << "the silent module was asked";

  const CliResult table = run({"ports", "--probe"});
  EXPECT_TRUE(table.out.startsWith(QStringLiteral("PORT\tDEVICE\tADAPTER\tSERIAL\tANSWERS\n"))) << table.out.toStdString();
  EXPECT_NE(table.out.indexOf(QRegularExpression(QStringLiteral("^COM1\t[^\t]*\t[^\t]*\t[^\t]*\tyes$"),
                                                 QRegularExpression::MultilineOption)),
            -1)
      << table.out.toStdString();
  EXPECT_NE(table.out.indexOf(QRegularExpression(QStringLiteral("^COM2\t[^\t]*\t[^\t]*\t[^\t]*\tno$"),
                                                 QRegularExpression::MultilineOption)),
            -1);
  EXPECT_EQ(run({"version", "COM1", "--probe"}).exitCode, 2) << "--probe belongs to 'ports'";
}

// A watch prints and appends a reading an interval, ends after --count, on Ctrl+C
// (which is how it is meant to end) or when the line is lost.
TEST_F(CliOnLines, WatchesTheAnalogInputs) {
  plugIn(1);
  plugIn(2, {.closeAfter = 3});  // the handshake and two readings
  const QString csv = pathInTemp(QStringLiteral("inputs.csv"));
  const CliResult counted = run({"analog", "COM1", "--watch", "--interval", "0.3", "--count", "4", "--csv", csv});
  EXPECT_EQ(counted.exitCode, 0) << counted.out.toStdString() << counted.err.toStdString();
  // To the millisecond: readings less than a second apart keep their order and place.
  const QRegularExpression reading(
      QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT[0-9:]{8}\\.\\d{3}[+-]\\d\\d:\\d\\d  2\\.0 3\\.0 5\\.0 8\\.0$"),
      QRegularExpression::MultilineOption);
  EXPECT_EQ(counted.out.count(reading), 4) << counted.out.toStdString();
  EXPECT_GE(counted.elapsedMs, 900) << "three intervals between four readings";
  std::vector<std::string> lines = linesOf(csv);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "time,AI1,AI2,AI3,AI4");
  EXPECT_TRUE(QString::fromStdString(lines[4]).contains(
      QRegularExpression(QStringLiteral("^\\d{4}-[0-9T:-]{14}\\.\\d{3}[+-]\\d\\d:\\d\\d,2\\.0,3\\.0,5\\.0,8\\.0$"))))
      << lines[4];
  std::vector<std::string> times;
  for (std::size_t i = 1; i < lines.size(); ++i) times.push_back(lines[i].substr(0, lines[i].find(',')));
  EXPECT_EQ(std::set<std::string>(times.begin(), times.end()).size(), times.size()) << "each reading its own time";

  // With --json the standard output is the JSON alone (run() parses each of its lines);
  // the readings go to the standard error.
  const CliResult json = run({"analog", "COM1", "--watch", "--interval", "0.3", "--count", "2", "--json"});
  EXPECT_EQ(json.exitCode, 0) << json.out.toStdString() << json.err.toStdString();
  EXPECT_EQ(json.ports.size(), 1u) << json.out.toStdString();
  EXPECT_EQ(json.err.count(reading), 2) << json.err.toStdString();

  const CliResult interrupted = run({"analog", "COM1", "--watch", "--interval", "0.2", "--csv", csv}, [](QProcess& process) {
    QElapsedTimer waited;
    waited.start();
    while (process.peek(1 << 16).count('\n') < 2 && waited.elapsed() < 20000) process.waitForReadyRead(100);
    ::kill(static_cast<pid_t>(process.processId()), SIGINT);
  });
  EXPECT_EQ(interrupted.exitCode, 0) << interrupted.out.toStdString() << interrupted.err.toStdString();
  EXPECT_GE(interrupted.out.count(reading), 2);
  EXPECT_NE(interrupted.out.indexOf(QRegularExpression(QStringLiteral("COM1 +stopped"))), -1) << interrupted.out.toStdString();
  lines = linesOf(csv);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "time,AI1,AI2,AI3,AI4"), 1) << "the header once";
  EXPECT_GE(lines.size(), 7u);

  const CliResult lost = run({"analog", "COM2", "--watch", "--interval", "0.2"});
  EXPECT_EQ(lost.exitCode, 1);
  // The line may close before the last reply is read off it.
  EXPECT_GE(lost.out.count(reading), 1) << lost.out.toStdString();
  EXPECT_LE(lost.out.count(reading), 2) << lost.out.toStdString();
  EXPECT_NE(lost.out.indexOf(QRegularExpression(QStringLiteral("COM2 +failed .*与串口的连接已断开"))), -1)
      << lost.out.toStdString();

  for (const QStringList& wrong : {QStringList{"analog", "COM1", "COM2", "--watch"}, QStringList{"analog", "COM1", "--count", "2"},
                                   QStringList{"version", "COM1", "--watch"},
                                   QStringList{"analog", "COM1", "--watch", "--interval", "soon"},
                                   QStringList{"analog", "COM1", "--watch", "--count", "0"}})
    EXPECT_EQ(run(wrong).exitCode, 2) << wrong.join(' ').toStdString();
}

// A pseudo-terminal cannot come back as the same device, so here the port's name comes
// back on another module's terminal: another device, which the wait must not take.
TEST_F(CliOnLines, AReconnectionWaitsForTheSameDeviceAndNoOther) {
  plugIn(1, {.closeAfter = 3});  // the handshake and two reads
  const sim::Simulator& other = plugIn(2);
  const QString saved = pathInTemp(QStringLiteral("cut.json"));
  const std::filesystem::path link = modules[1]->portLink();
  const CliResult result = run({"read", "COM1", "-o", saved, "--reconnect", "3"}, [&](QProcess&) {
    for (int waited = 0; std::filesystem::exists(std::filesystem::symlink_status(link)) && waited < 10000; waited += 20)
      QThread::msleep(20);
    std::filesystem::create_symlink(other.slavePath(), link);
  });
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.out.indexOf(QRegularExpression(QStringLiteral("COM1 +failed .*与串口的连接已断开.*3 秒内没有再出现"))), -1)
      << result.out.toStdString();
  EXPECT_GE(result.elapsedMs, 3000) << "it waited its time";
  EXPECT_LT(result.elapsedMs, 8000);
  EXPECT_EQ(std::filesystem::file_size(logOf(2)), 0u) << "nothing went to the other module";
  EXPECT_FALSE(QFile::exists(saved));

  EXPECT_EQ(run({"ports", "--reconnect", "3"}).exitCode, 2);
  EXPECT_EQ(run({"version", "COM2", "--reconnect", "soon"}).exitCode, 2);
}

// A module that comes up on the terminal the lost one freed, under another name: with no
// adapter serial number to tell, the run reads it back before going on. One holding
// what the lost one held where the write changes nothing is taken; another fails the
// port and nothing is written to it.
TEST_F(CliOnLines, AReconnectionOnTheFreedTerminalReadsTheModuleBackFirst) {
  sim::ModuleState another = sim::factoryDefaults();
  another.channels[2].message = u"另一个模块";  // DI3, which the file leaves alone
  const struct {
    const char* what;
    sim::ModuleState back;
    int exitCode;
    const char* told;
  } cases[] = {
      {"the same module", sim::factoryDefaults(), 0, "COM1 +ok"},
      {"another module", another, 1, "COM1 +failed .*（/dev/pts/[0-9]+）上现在是另一个模块：DI3 报警信息"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (auto& [number, module] : modules) module->stop();
    modules.clear();
    plugIn(1, {.closeAfter = 37});  // cut in the write, as in WritesEveryModuleAtOnce
    const std::string freed = modules[1]->slavePath();
    sim::Simulator* taker = nullptr;
    const CliResult result = run({"write", Example, "COM1", "--reconnect", "15"}, [&](QProcess&) {
      for (int waited = 0; !modules[1]->lineClosed() && waited < 20000; waited += 20) QThread::msleep(20);
      // The system gives a new terminal the lowest number free: modules are started, and
      // kept, until one has the number freed.
      for (int number = 3; number <= 40 && !taker; ++number) {
        QThread::msleep(50);  // the tool lets go of the terminal once it sees the loss
        sim::Simulator& module = plugIn(number, {}, c.back);
        if (module.slavePath() == freed) taker = &module;
      }
    });
    if (!taker) GTEST_SKIP() << "another process took " << freed;
    EXPECT_EQ(result.exitCode, c.exitCode) << result.out.toStdString() << result.err.toStdString();
    EXPECT_NE(result.out.indexOf(QRegularExpression(QString::fromUtf8(c.told))), -1) << result.out.toStdString();
    if (c.exitCode == 0) {
      EXPECT_EQ(taker->state().phoneNumbers[2], "15812345678") << "the file went on to the module taken";
    } else {
      EXPECT_TRUE(taker->state() == another) << "nothing was written to the other module";
    }
  }
}

}  // namespace
}  // namespace rx::e2e
