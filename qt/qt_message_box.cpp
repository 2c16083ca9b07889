#include "qt/qt_message_box.h"

#include <QApplication>
#include <QMessageBox>

#include "qt/translation.h"

namespace rx::qt {
namespace {

QMessageBox::StandardButtons buttonsOf(int flags) {
  switch (flags & 0x0F) {
    case MbOkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case MbYesNo:
      return QMessageBox::Yes | QMessageBox::No;
    default:
      return QMessageBox::Ok;
  }
}

QMessageBox::Icon iconOf(int flags) {
  switch (flags & 0x70) {
    case MbQuestion:
      return QMessageBox::Question;
    case MbExclamation:
      return QMessageBox::Warning;
    default:
      return QMessageBox::NoIcon;
  }
}

int resultOf(int button) {
  switch (button) {
    case QMessageBox::Ok:
      return IdOk;
    case QMessageBox::Yes:
      return IdYes;
    case QMessageBox::No:
      return IdNo;
    default:
      return IdCancel;
  }
}

}  // namespace

int QtMessageBox::show(const Text& prompt, int flags, const Text& title) {
  QMessageBox box(iconOf(flags), shown(title), shown(prompt), buttonsOf(flags),
                  QApplication::activeWindow());
  box.setObjectName(QStringLiteral("MessageBox"));
  return resultOf(box.exec());
}

}  // namespace rx::qt
