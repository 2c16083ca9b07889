/*
 * Turns the argument list into either a checked batch::CliOptions or a text to print with an exit
 * code. QCommandLineParser only splits the words; the options that are set and the positional
 * words are copied as plain strings into a GivenWords, from which batch::cliOptionsFrom makes the
 * options or gives a reason against them. Help and version end with code 0, wrong usage with 2.
 */
#include "qt/cli/cli_command_line.h"

#include <QCommandLineParser>

#include "qt/language_choice.h"

namespace rx::qt {
namespace {

// Written by hand: nothing ties it to the options declared in parseCliCommandLine, so an option
// changed there has to be changed here too.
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

// The parser's help text opens with a usage line of its own, which knows nothing of the commands;
// only the part from "Options:" on is kept, below the synopsis. When that heading is not found,
// indexOf gives -1 and the whole help text follows instead.
QString usage(const QCommandLineParser& parser) {
  QString help = parser.helpText();
  const int options = help.indexOf(QStringLiteral("Options:"));
  return Synopsis + QLatin1Char('\n') + (options >= 0 ? help.mid(options) : help);
}

CliCommandLine wrong(const QString& why, const QCommandLineParser& parser) {
  return {std::nullopt, why + QStringLiteral("\n\n") + usage(parser), 2};
}

}  // namespace

// Takes its words from the argument list alone, since main calls it before it makes the
// QCoreApplication.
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
  // The parser takes any text as S, and likewise as N of --count; both go on as strings, unchecked
  // at this point.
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
  // The one list serves both the parser and the copying loop below. An option left out of it would
  // be refused by parse() as unknown.
  const QList<QCommandLineOption> options = {help,  version, output, noVerify, json, yes,   trace,    lang,
                                             record, probe,  watch,  interval, csv,  count, reconnect};
  for (const QCommandLineOption& option : options) parser.addOption(option);

  // parse() and not process(), which would print and end the program by itself; here the caller
  // gets the text and the exit code. Errors come before help, so an unknown option beside --help
  // is still wrong usage, and help wins over version when both are given.
  if (!parser.parse(arguments)) return wrong(parser.errorText(), parser);
  if (parser.isSet(help)) return {std::nullopt, usage(parser), 0};
  if (parser.isSet(version)) return {std::nullopt, QStringLiteral("rx58l0103-cli " RX_VERSION "\n"), 0};

  batch::GivenWords given;
  // The last name is the long one, because options with two names list the short one first: "-o
  // x.json" is stored as "output" with "x.json". A flag such as --json has no value and is stored
  // with an empty string, so its presence in the map is what counts.
  for (const QCommandLineOption& option : options)
    if (parser.isSet(option)) given.options[option.names().constLast().toStdString()] = parser.value(option).toStdString();
  // The program's name is already left out: "read COM3 -o x.json" gives the words "read" and
  // "COM3".
  for (const QString& word : parser.positionalArguments()) given.words.push_back(word.toStdString());
  auto run = batch::cliOptionsFrom(given, [](const std::string& code) {
    return languageNamed(QString::fromStdString(code)).has_value();
  });
  // The variant holds either the reason for a refusal, reported as wrong usage, or the options to
  // run with.
  if (const auto* why = std::get_if<std::string>(&run)) return wrong(QString::fromStdString(*why), parser);
  return {std::get<batch::CliOptions>(std::move(run)), {}, 0};
}

}  // namespace rx::qt
