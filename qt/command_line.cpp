/*
 * Turns the argument list into either the options to run with or a text to print with an exit
 * code. A static table pairs each flag that takes a value with a function that stores it in
 * ToolOptions. parseCommandLine registers those flags beside help and version, parses, then walks
 * the table again to apply the ones that were given. Help and version end with code 0; a parse
 * error, a stray argument or a refused value ends with 2 and the usage text.
 */
#include "qt/command_line.h"

#include <QCommandLineParser>
#include <functional>
#include <vector>

#include "qt/language_choice.h"

namespace rx::qt {
namespace {

// apply runs only when the flag was given, so an absent option leaves its ToolOptions field at the
// default.
struct Option {
  QCommandLineOption flag;
  // False for a value the option does not take.
  std::function<bool(ToolOptions&, const QString& value)> apply;
};

// Every option of the tool: a new one is a new row here and a field in ToolOptions.
const std::vector<Option>& options() {
  static const std::vector<Option> table{
      {QCommandLineOption(QStringLiteral("port"),
                          QStringLiteral("Choose port NAME (e.g. COM3 or /dev/ttyUSB0) in the port window "
                                         "when it is listed."),
                          QStringLiteral("NAME")),
       [](ToolOptions& o, const QString& value) {
         o.port = value;
         return true;
       }},
      {QCommandLineOption(QStringLiteral("lang"),
                          QStringLiteral("Show the interface in LANG: en (English) or zh (Chinese, the default)."),
                          QStringLiteral("LANG")),
       [](ToolOptions& o, const QString& value) {
         // A code such as "fr" gives nullopt, so this returns false and the caller reports the
         // value as not taken.
         o.language = languageNamed(value);
         return o.language.has_value();
       }},
      {QCommandLineOption(QStringLiteral("trace"),
                          QStringLiteral("Write every frame sent and received to FILE, one line each: time, "
                                         "milliseconds since the frame before, direction, bytes, meaning."),
                          QStringLiteral("FILE")),
       [](ToolOptions& o, const QString& value) {
         o.trace = value;
         return true;
       }},
  };
  return table;
}

// The parser's help names whatever started it; ours names the program.
QString usage(const QCommandLineParser& parser) {
  QString help = parser.helpText();
  // Replaces only the text before the first line break; the description and option list below it
  // stay.
  help.replace(0, help.indexOf(QLatin1Char('\n')), QStringLiteral("Usage: rx58l0103 [options]"));
  return help;
}

}  // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Configure and test the RX58L0103 SMS alarm module."));
  // Our own, since the parser's help option also offers the toolkit's options, which the tool
  // does not take.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Print this help and exit."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Print the version and exit."));
  parser.addOption(help);
  parser.addOption(version);
  for (const Option& option : options()) parser.addOption(option.flag);

  // The order decides which answer wins: a parse error beats --help, and --help beats --version.
  if (!parser.parse(arguments)) return {std::nullopt, parser.errorText() + QStringLiteral("\n\n") + usage(parser), 2};
  if (parser.isSet(help)) return {std::nullopt, usage(parser), 0};
  if (parser.isSet(version)) return {std::nullopt, QStringLiteral("rx58l0103 " RX_VERSION "\n"), 0};
  // The parser has already dropped the program's name, so what is left belongs to no option; the
  // first such word is reported.
  if (!parser.positionalArguments().isEmpty()) {
    const QString unexpected = parser.positionalArguments().constFirst();
    return {std::nullopt, QStringLiteral("Unexpected argument '%1'.\n\n").arg(unexpected) + usage(parser), 2};
  }
  // Applied in table order, stopping at the first refused value. value() gives the last of
  // repeated flags, so "--lang en --lang zh" means zh.
  ToolOptions run;
  for (const Option& option : options())
    if (parser.isSet(option.flag) && !option.apply(run, parser.value(option.flag)))
      return {std::nullopt,
              QStringLiteral("Value '%1' not taken by --%2.\n\n").arg(parser.value(option.flag), option.flag.names().constFirst()) +
                  usage(parser),
              2};
  return {run, {}, 0};
}

}  // namespace rx::qt
