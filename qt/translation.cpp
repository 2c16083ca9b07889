#include "qt/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "qt/qt_text.h"
#include "texts/english_reading.h"

namespace rx::qt {
namespace {

Language language = Language::Chinese;

}  // namespace

void useLanguage(Language chosen) {
  static QTranslator english;
  // Qt's own texts (standard buttons, file dialogs) are English unless Qt's catalogue is
  // loaded; where it is not installed they stay English.
  static QTranslator qtChinese;
  language = chosen;
  // Each at most once in the application's list, however often a language is chosen.
  QCoreApplication::removeTranslator(&english);
  QCoreApplication::removeTranslator(&qtChinese);
  if (chosen == Language::Chinese) {
    if (!qtChinese.isEmpty() ||
        qtChinese.load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      QCoreApplication::installTranslator(&qtChinese);
    return;
  }
  if (english.isEmpty() && !english.load(QStringLiteral(":/i18n/rx58l0103_en.qm")))
    qFatal("The English catalogue is not built into the program");
  QCoreApplication::installTranslator(&english);
}

Language currentLanguage() { return language; }

QString shown(const Text& text) {
  const QString chinese = toQString(text);
  if (language == Language::Chinese || text.empty()) return chinese;
  return toQString(texts::inEnglish(text));
}

}  // namespace rx::qt
