#include "qt/cli/cli_command_line.h"

#include <QCommandLineParser>

#include "qt/language_choice.h"

namespace rx::qt {
namespace {

const QString Synopsis = QStringLiteral(
    "Usage: rx58l0103-cli [options] COMMAND ...\n"
    "  ports [--probe]                       list every port: name, device, adapter, serial number;\n"
    "                                        --probe: whether a module answers on it\n"
    "  read    PORT... [-o FILE|DIR]         read configuration and numbers into the file format\n"
    "  write   FILE PORT... [--no-verify]    write, then read back and compare\n"
    "  diff    FILE PORT...                  show differences, write nothing\n"
    "  version PORT...                       firmware version\n"
    "  analog  PORT...                       the four analog inputs, in volts\n"
    "  analog  PORT --watch [--interval S] [--csv FILE] [--count N]\n"
    "                                        read them every S seconds until Ctrl+C\n"
    "  relay   PORT N on|off                 switch relay N (1..3)\n"
    "  reset   PORT... --yes                 restore factory settings\n"
    "PORT is a name from the port list (COM3) or a device path (/dev/ttyUSB0); every port\n"
    "named runs at the same time. The module must already be in normal mode: there is no\n"
    "confirmation as in the window.\n"
    "Exit status: 0 when every port succeeded, 1 when any failed, 2 for wrong usage.\n");

QString usage(const QCommandLineParser& parser) {
  QString help = parser.helpText();
  const int options = help.indexOf(QStringLiteral("Options:"));
  return Synopsis + QLatin1Char('\n') + (options >= 0 ? help.mid(options) : help);
}

CliCommandLine wrong(const QString& why, const QCommandLineParser& parser) {
  return {std::nullopt, why + QStringLiteral("\n\n") + usage(parser), 2};
}

struct CommandShape {
  const char* name;
  batch::Command command;
  bool takesFile;
};

constexpr CommandShape Commands[] = {
    {"read", batch::Command::Read, false},       {"write", batch::Command::Write, true},
    {"diff", batch::Command::Diff, true},        {"version", batch::Command::Version, false},
    {"analog", batch::Command::Analog, false},   {"relay", batch::Command::Relay, false},
    {"reset", batch::Command::Reset, false},
};

}  // namespace

CliCommandLine parseCliCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Print this help and exit."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Print the version and exit."));
  const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                  QStringLiteral("read: write to FILE, or one file a port into DIR."),
                                  QStringLiteral("FILE|DIR"));
  const QCommandLineOption noVerify(QStringLiteral("no-verify"), QStringLiteral("write: do not read back and compare."));
  const QCommandLineOption json(QStringLiteral("json"),
                                QStringLiteral("Print one JSON object a port: port, result, duration, differences, error."));
  const QCommandLineOption yes(QStringLiteral("yes"), QStringLiteral("reset: confirm restoring factory settings."));
  const QCommandLineOption trace(QStringLiteral("trace"), QStringLiteral("Write every frame sent and received, with times, one line each."),
                                 QStringLiteral("FILE"));
  const QCommandLineOption lang(QStringLiteral("lang"),
                                QStringLiteral("Report in LANG: en (English) or zh (Chinese, the default)."),
                                QStringLiteral("LANG"));
  const QCommandLineOption record(QStringLiteral("record"),
                                  QStringLiteral("Append a line per port to FILE (CSV, or JSON lines when it ends in .jsonl)."),
                                  QStringLiteral("FILE"));
  const QCommandLineOption probe(QStringLiteral("probe"),
                                 QStringLiteral("ports: run the handshake on every port at once and show which answer."));
  const QCommandLineOption watch(QStringLiteral("watch"), QStringLiteral("analog: read again and again until Ctrl+C."));
  const QCommandLineOption interval(QStringLiteral("interval"),
                                    QStringLiteral("analog --watch: seconds from one reading to the next (default 1)."),
                                    QStringLiteral("S"));
  const QCommandLineOption csv(QStringLiteral("csv"), QStringLiteral("analog --watch: append time,AI1,AI2,AI3,AI4 lines to FILE."),
                               QStringLiteral("FILE"));
  const QCommandLineOption count(QStringLiteral("count"), QStringLiteral("analog --watch: stop after N readings."),
                                 QStringLiteral("N"));
  const QCommandLineOption reconnect(
      QStringLiteral("reconnect"),
      QStringLiteral("After a lost line, wait up to S seconds for the same device to come back, then go on from the step that was cut."),
      QStringLiteral("S"));
  for (const QCommandLineOption& option :
       {help, version, output, noVerify, json, yes, trace, lang, record, probe, watch, interval, csv, count, reconnect})
    parser.addOption(option);

  if (!parser.parse(arguments)) return wrong(parser.errorText(), parser);
  if (parser.isSet(help)) return {std::nullopt, usage(parser), 0};
  if (parser.isSet(version)) return {std::nullopt, QStringLiteral("rx58l0103-cli " RX_VERSION "\n"), 0};

  QStringList words = parser.positionalArguments();
  if (words.isEmpty()) return wrong(QStringLiteral("No command given."), parser);
  const QString name = words.takeFirst();
  CliOptions run;
  run.json = parser.isSet(json);
  if (parser.isSet(lang)) {
    run.language = languageNamed(parser.value(lang));
    if (!run.language) return wrong(QStringLiteral("Value '%1' not taken by --lang.").arg(parser.value(lang)), parser);
  }
  const auto only = [&](const QCommandLineOption& option, bool allowed) {
    return allowed || !parser.isSet(option);
  };

  if (name == QLatin1String("ports")) {
    if (!words.isEmpty()) return wrong(QStringLiteral("'ports' takes no argument."), parser);
    if (!only(output, false) || !only(noVerify, false) || !only(yes, false) || !only(trace, false) ||
        !only(record, false) || !only(watch, false) || !only(reconnect, false))
      return wrong(QStringLiteral("'ports' takes only --json and --probe."), parser);
    run.listPorts = true;
    run.probe = parser.isSet(probe);
    return {run, {}, 0};
  }
  const CommandShape* shape = nullptr;
  for (const CommandShape& candidate : Commands)
    if (name == QLatin1String(candidate.name)) shape = &candidate;
  if (shape == nullptr) return wrong(QStringLiteral("Unknown command '%1'.").arg(name), parser);
  run.request.command = shape->command;
  const QString command = QLatin1String(shape->name);

  if (!only(probe, false)) return wrong(QStringLiteral("--probe is for 'ports' only."), parser);
  if (!only(watch, shape->command == batch::Command::Analog))
    return wrong(QStringLiteral("--watch is for 'analog' only."), parser);
  for (const QCommandLineOption* option : {&interval, &csv, &count})
    if (!only(*option, parser.isSet(watch)))
      return wrong(QStringLiteral("--%1 goes with --watch.").arg(option->names().constFirst()), parser);
  if (!only(output, shape->command == batch::Command::Read))
    return wrong(QStringLiteral("-o is for 'read' only."), parser);
  if (!only(noVerify, shape->command == batch::Command::Write))
    return wrong(QStringLiteral("--no-verify is for 'write' only."), parser);
  if (!only(yes, shape->command == batch::Command::Reset))
    return wrong(QStringLiteral("--yes is for 'reset' only."), parser);

  if (shape->takesFile) {
    if (words.isEmpty()) return wrong(QStringLiteral("'%1' needs a FILE.").arg(command), parser);
    run.file = words.takeFirst();
  }
  if (shape->command == batch::Command::Relay) {
    if (words.size() != 3) return wrong(QStringLiteral("'relay' takes PORT N on|off."), parser);
    bool number = false;
    run.request.relay = words[1].toInt(&number);
    if (!number || run.request.relay < 1 || run.request.relay > 3)
      return wrong(QStringLiteral("The relay is 1, 2 or 3, not '%1'.").arg(words[1]), parser);
    if (words[2] != QLatin1String("on") && words[2] != QLatin1String("off"))
      return wrong(QStringLiteral("The relay goes 'on' or 'off', not '%1'.").arg(words[2]), parser);
    run.request.relayOn = words[2] == QLatin1String("on");
    words = words.mid(0, 1);
  }
  if (words.isEmpty()) return wrong(QStringLiteral("'%1' needs at least one PORT.").arg(command), parser);
  if (words.removeDuplicates() > 0) return wrong(QStringLiteral("A port is named twice."), parser);
  if (shape->command == batch::Command::Reset && !parser.isSet(yes))
    return wrong(QStringLiteral("'reset' wipes the module's settings: confirm with --yes."), parser);
  if (parser.isSet(watch)) {
    if (words.size() != 1) return wrong(QStringLiteral("'analog --watch' takes one PORT."), parser);
    run.request.watch = true;
    if (parser.isSet(interval)) {
      bool number = false;
      const double seconds = parser.value(interval).toDouble(&number);
      if (!number || !(seconds >= 0) || seconds > 86400)
        return wrong(QStringLiteral("The interval is a number of seconds, not '%1'.").arg(parser.value(interval)), parser);
      run.request.watchIntervalMs = static_cast<int>(seconds * 1000 + 0.5);
    }
    if (parser.isSet(count)) {
      bool number = false;
      run.request.watchCount = parser.value(count).toInt(&number);
      if (!number || run.request.watchCount < 1)
        return wrong(QStringLiteral("The count is a whole number from 1, not '%1'.").arg(parser.value(count)), parser);
    }
    run.watchCsv = parser.value(csv);
  }
  if (parser.isSet(reconnect)) {
    bool number = false;
    const int seconds = parser.value(reconnect).toInt(&number);
    if (!number || seconds < 1 || seconds > 86400)
      return wrong(QStringLiteral("The wait is a whole number of seconds from 1, not '%1'.").arg(parser.value(reconnect)), parser);
    run.request.reconnectWithinMs = seconds * 1000;
  }
  run.request.verify = !parser.isSet(noVerify);
  run.output = parser.value(output);
  run.trace = parser.value(trace);
  run.record = parser.value(record);
  run.ports = words;
  if (shape->command == batch::Command::Read && run.output.isEmpty() && (run.ports.size() > 1 || run.json))
    return wrong(QStringLiteral("'read' of several ports, or with --json, needs -o DIR."), parser);
  return {run, {}, 0};
}

}  // namespace rx::qt
