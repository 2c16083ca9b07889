// The file buttons on screen: beside "查  询" and "设  置" in the channel frame, with their
// shortcuts, disabled with the page; a highlighted field stands out and returns to its
// own look; what the tool remembers outlives the run.
#include "qt/files_view.h"

#include <gtest/gtest.h>

#include <QBoxLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <memory>

#include "channels/table_exchange.h"
#include "files/configuration_files.h"
#include "numbers/numbers.h"
#include "qt/channels_view.h"
#include "qt/tool_settings.h"
#include "tests/channels/channel_bench.h"
#include "tool/tool.h"

namespace rx::qt {
namespace {

// Places the file buttons in a real channel frame and checks their position, captions, shortcuts
// and locking, then the look of a highlighted field and the settings kept between runs. The bench
// base supplies the table and windows from which the exchange, numbers and commands are built, so
// the member order matters. The frame is made from the same table, and addFileButtons then adds
// the buttons for the commands to it. Tests act on the controls and read the widgets back.
struct FilesViewTest : test::ChannelBench, ::testing::Test {
  channels::TableExchange exchange{table};
  numbers::Numbers numbers{windows};
  files::ConfigurationFiles commands{table, exchange, numbers};
  std::unique_ptr<QGroupBox> frame{makeChannelFrame(table, nullptr)};
  ToolSettings settings;

  FilesViewTest() {
    addFileButtons(commands, frame.get(), settings);
    frame->show();
  }
  // Gives null for an unknown name, so a test checks the result before using it where absence is
  // possible.
  QPushButton* button(const char* name) { return frame->findChild<QPushButton*>(QLatin1String(name)); }
};

TEST_F(FilesViewTest, ButtonsStandBeforeQueryAndSetWithTheirShortcuts) {
  QPushButton* query = button("Command16");
  QBoxLayout* line = nullptr;
  // A widget does not tell which layout holds it, so every box layout in the frame is asked.
  // indexOf gives -1 where the button is not a direct item.
  for (QBoxLayout* layout : frame->findChildren<QBoxLayout*>())
    if (layout->indexOf(query) >= 0) line = layout;
  ASSERT_NE(line, nullptr);
  const int at = line->indexOf(query);
  const struct {
    const char* name;
    QString caption;
    QKeySequence keys;
  } expected[] = {{"saveConfigurationButton", QStringLiteral("保存配置…"), QKeySequence(Qt::CTRL | Qt::Key_S)},
                  {"openConfigurationButton", QStringLiteral("打开配置…"), QKeySequence(Qt::CTRL | Qt::Key_O)},
                  {"compareConfigurationButton", QStringLiteral("与模块比较"), QKeySequence()}};
  for (int k = 0; k < 3; ++k) {
    QPushButton* b = button(expected[k].name);
    ASSERT_NE(b, nullptr) << expected[k].name;
    // The three buttons fill the places right before the query button, in table order: with the
    // query button at 3 they would stand at 0, 1 and 2.
    EXPECT_EQ(line->indexOf(b), at - 3 + k);
    EXPECT_EQ(b->text(), expected[k].caption);
    EXPECT_EQ(b->shortcut(), expected[k].keys);
  }
  EXPECT_EQ(line->indexOf(button("Command17")), at + 1);

  // The lock is put on the main window, not on the buttons, so this shows that they take their
  // state from the page.
  main.lockForSequence();
  for (Button* b : {&commands.saveButton, &commands.openButton, &commands.compareButton})
    EXPECT_FALSE(b->usable()) << "a sequence disables them with the page";
  main.unlock();
  EXPECT_TRUE(commands.compareButton.usable());
}

TEST_F(FilesViewTest, AHighlightedFieldStandsOutAndReturnsToItsOwnLook) {
  QLineEdit* count = frame->findChild<QLineEdit*>(QStringLiteral("Text27"));
  // A copy taken before highlighting, to compare with once the highlight is gone.
  const QPalette own = count->palette();
  table.alarmCount.setHighlighted(true);
  EXPECT_NE(count->palette().color(QPalette::Base), own.color(QPalette::Base));
  EXPECT_NE(count->palette().color(QPalette::Base), QColor(255, 0, 0)) << "not the change mark";
  table.alarmCount.setHighlighted(false);
  EXPECT_EQ(count->palette().color(QPalette::Base), own.color(QPalette::Base));
}

TEST(ToolSettings, RememberTheFolderAndPreselectTheLastPortUnlessTheCommandLineNamesOne) {
  QStandardPaths::setTestModeEnabled(true);
  // Values left by an earlier run would otherwise answer for the ones stored below.
  QSettings().clear();
  test::FakePlatform fake;
  {
    // This scope plays the first run: its tool and settings are destroyed before the next ones are
    // made, so only what was stored can carry over.
    Tool tool(fake.platform);
    ToolSettings settings;
    settings.setLastFolder(QStringLiteral("/tmp/modules"));
    // The empty argument means that the command line named no port. Following begins before the
    // connection, so that the port chosen there is remembered.
    settings.followPort(tool, {});
    fake.connect(tool.windows);  // through the port window's only entry, COM1
  }
  ToolSettings next;
  EXPECT_EQ(next.lastFolder(), QStringLiteral("/tmp/modules"));
  Tool again(fake.platform);
  next.followPort(again, {});
  // COM1 comes from the stored settings, since this tool has made no connection.
  EXPECT_EQ(again.windows.portWindow.preferredPort, "COM1");
  Tool named(fake.platform);
  next.followPort(named, QStringLiteral("COM2"));
  // A port from the command line wins over the remembered COM1.
  EXPECT_EQ(named.windows.portWindow.preferredPort, "COM2");
  // Leaves nothing behind for tests that run later in the same program.
  QSettings().clear();
}

}  // namespace
}  // namespace rx::qt
