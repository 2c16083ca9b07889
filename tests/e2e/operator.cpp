#include "tests/e2e/operator.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace rx::e2e {

void pick(QComboBox& list, const QString& entry) {
  const int row = list.findText(entry);
  ASSERT_GE(row, 0) << entry.toStdString();
  list.showPopup();
  QAbstractItemView* popup = list.view();
  ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->isVisible(); }));
  // An entry may be laid out wider than the list it is in.
  const QRect entryShown =
      popup->visualRect(popup->model()->index(row, 0)).intersected(popup->viewport()->rect());
  QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, entryShown.center());
  ASSERT_TRUE(QTest::qWaitFor([popup] { return !popup->isVisible(); }));
}

void click(QAbstractButton& button) { QTest::mouseClick(&button, Qt::LeftButton); }

void tick(QCheckBox& box) {
  QStyleOptionButton option;
  option.initFrom(&box);
  const QRect indicator = box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
  QTest::mouseClick(&box, Qt::LeftButton, {}, indicator.center());
}

void showPage(QTabWidget& tabs, int page) {
  QTabBar* bar = tabs.tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
  ASSERT_EQ(tabs.currentIndex(), page);
}

void retype(QLineEdit& field, const QString& text) {
  QTest::mouseClick(&field, Qt::LeftButton);
  QTest::keyClick(&field, Qt::Key_End);
  for (qsizetype n = field.text().size(); n > 0; --n) QTest::keyClick(&field, Qt::Key_Backspace);
  type(field, text);
}

void type(QLineEdit& field, const QString& text) {
  for (QChar unit : text) {
    if (unit.unicode() < 0x80)
      QTest::keyClicks(&field, QString(unit));
    else
      commit(field, QString(unit));
  }
}

void commit(QLineEdit& field, const QString& text) {
  QInputMethodEvent event;
  event.setCommitString(text);
  QApplication::sendEvent(&field, &event);
}

void chooseInNextFileDialog(const QString& file) {
  // The dialog runs its own event loop, so it is answered from a timer of that loop. Its
  // accept may refuse while its file system model is still loading the folder (then it
  // stays open), so the answer is repeated until the dialog has gone.
  auto* poll = new QTimer(QApplication::instance());
  QObject::connect(poll, &QTimer::timeout, [poll, file, answered = false]() mutable {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) {
      if (answered) {
        poll->stop();
        poll->deleteLater();
      }
      return;
    }
    answered = true;
    dialog->selectFile(file);
    static_cast<QDialog*>(dialog)->accept();  // as its open or save button does
  });
  poll->start(10);
}

}  // namespace rx::e2e
