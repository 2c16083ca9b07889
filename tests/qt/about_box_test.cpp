// The About box, from the button in the main window's status bar.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "qt/about_box.h"

namespace rx::qt {
namespace {

TEST(AboutBox, TheStatusBarButtonShowsVersionLicenceAndMaker) {
  QWidget window;
  new QStatusBar(&window);
  window.findChild<QStatusBar*>()->setObjectName(QStringLiteral("statusBar"));
  addAboutButton(window);
  auto* button = window.findChild<QToolButton*>(QStringLiteral("AboutButton"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->parentWidget(), window.findChild<QStatusBar*>());

  QString shown;
  // The message box runs its own event loop, so the click below does not return until the box
  // closes. The answer must therefore be queued beforehand; it runs inside that loop, copies the
  // texts and accepts the box.
  QTimer::singleShot(0, [&shown] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Without a box the text stays empty and the title check below fails.
    if (!box) return;
    shown = box->windowTitle() + QLatin1Char('\n') + box->text();
    box->accept();
  });
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_TRUE(shown.startsWith(QStringLiteral("关于 RX58L0103\n"))) << shown.toStdString();
  // RX_VERSION is joined to its label at compile time, so the box must show the version of this
  // build.
  for (const char* part : {"版本 " RX_VERSION, "MIT", "厂家："})
    EXPECT_TRUE(shown.contains(QString::fromUtf8(part))) << part;
}

}  // namespace
}  // namespace rx::qt
