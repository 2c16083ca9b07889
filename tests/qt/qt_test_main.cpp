// GoogleTest under a QApplication: widgets, timers and serial ports need one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  // CTest sets the offscreen platform; a run by hand gets it too.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Settings are kept under $HOME. A home of its own for each test process keeps tests that
  // remember a folder, a port or a language from seeing each other's under ctest -j.
  QTemporaryDir home;
  if (home.isValid()) qputenv("HOME", QFile::encodeName(home.path()));
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
