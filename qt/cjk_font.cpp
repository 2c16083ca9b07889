/*
 * Makes the first installed family of a fixed preference list the application font, changing only
 * the family and keeping the default font's size and weight.
 */
#include "qt/cjk_font.h"

#include <QApplication>
#include <QFontDatabase>

namespace rx::qt {

void useCjkFont() {
  const QStringList installed = QFontDatabase::families();
  for (const char* family : {"WenQuanYi Micro Hei", "Noto Sans CJK SC", "Source Han Sans SC", "WenQuanYi Zen Hei"}) {
    if (!installed.contains(QLatin1String(family))) continue;
    QFont font = QApplication::font();
    font.setFamilies({QLatin1String(family)});
    QApplication::setFont(font);
    return;
  }
}

}  // namespace rx::qt
