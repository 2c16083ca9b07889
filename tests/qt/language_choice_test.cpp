// Which language the tool starts in, and the About box's choice for the next start.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include "qt/about_box.h"
#include "qt/language_choice.h"

namespace rx::qt {
namespace {

// Settings in the test location, forgotten before and after; no RX58_LANG.
class LanguageChoice : public testing::Test {
 protected:
  void SetUp() override {
    // Test mode comes before forget(), so the clearing is aimed at the test location; TearDown
    // keeps the matching order and clears before switching back.
    QStandardPaths::setTestModeEnabled(true);
    forget();
  }
  void TearDown() override {
    forget();
    QStandardPaths::setTestModeEnabled(false);
  }
  static void forget() {
    // The organisation and application are named outright, so this does not depend on what the
    // running test program is called.
    QSettings(QStringLiteral("rx58l0103"), QStringLiteral("rx58l0103")).clear();
    qunsetenv("RX58_LANG");
  }
};

TEST_F(LanguageChoice, CommandLineThenEnvironmentThenRememberedThenChinese) {
  const struct {
    std::optional<Language> commandLine;
    const char* environment;  // nullptr: unset
    std::optional<Language> remembered;
    // The first source that gives a known language decides. With "en" in the environment and
    // Chinese on the command line the result is Chinese; "fr" is not known, so that row falls
    // through to the default.
    Language chosen;
  } cases[] = {
      {std::nullopt, nullptr, std::nullopt, Language::Chinese},
      {std::nullopt, "fr", std::nullopt, Language::Chinese},
      {std::nullopt, nullptr, Language::English, Language::English},
      {std::nullopt, "en", std::nullopt, Language::English},
      {std::nullopt, "zh", Language::English, Language::Chinese},
      {Language::Chinese, "en", Language::English, Language::Chinese},
      {Language::English, nullptr, Language::Chinese, Language::English},
  };
  for (const auto& c : cases) {
    // Removes the variable and the remembered language of the previous row, which would otherwise
    // count in this one.
    forget();
    if (c.environment) qputenv("RX58_LANG", c.environment);
    if (c.remembered) rememberLanguage(*c.remembered);
    EXPECT_EQ(chosenLanguage(c.commandLine), c.chosen)
        << (c.environment ? c.environment : "-") << " " << (c.remembered ? codeOf(*c.remembered).toStdString() : "-");
  }
}

TEST_F(LanguageChoice, TheAboutBoxRemembersTheOtherLanguageForTheNextStart) {
  // The button offers the language not in use, so the expected "English" holds only when the tool
  // runs in Chinese.
  ASSERT_EQ(currentLanguage(), Language::Chinese);
  QString button;
  QString notice;
  // showAboutBox blocks until the box is closed, so the steps are queued beforehand and run inside
  // the box's own event loop.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    auto* choice = box->findChild<QPushButton*>(QStringLiteral("LanguageButton"));
    if (!choice) return;
    button = choice->text();
    // Queued before the click, because the click opens a second modal box and control does not
    // come back here until that one is closed.
    QTimer::singleShot(0, [&notice] {
      auto* told = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!told) return;
      notice = told->text();
      // Closing the notice lets the click finish, and with it the About box.
      told->accept();
    });
    choice->click();
  });
  showAboutBox(nullptr);
  EXPECT_EQ(button, QStringLiteral("English"));
  EXPECT_EQ(notice, QStringLiteral("重新启动本工具后生效。"));
  EXPECT_EQ(currentLanguage(), Language::Chinese) << "the windows stay as they are";
  // With no command line value and no environment variable, English can only come from what the
  // About box stored.
  EXPECT_EQ(chosenLanguage(std::nullopt), Language::English);
}

}  // namespace
}  // namespace rx::qt
