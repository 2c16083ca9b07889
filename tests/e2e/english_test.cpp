// The tool in English connects, queries and sets as it does in Chinese: the operator
// finds every control by its English caption, while the module sees the same bytes.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "qt/translation.h"
#include "tests/e2e/channel_page.h"
#include "tests/e2e/channel_states.h"
#include "tests/e2e/operator.h"
#include "tests/e2e/table_lines.h"

namespace rx::e2e {
namespace {

// A base before the tool's, so its windows are built in English.
struct EnglishFirst {
  EnglishFirst() { qt::useLanguage(qt::Language::English); }
  ~EnglishFirst() { qt::useLanguage(qt::Language::Chinese); }
};

class EnglishTest : private EnglishFirst, public ChannelPage {
 protected:
  // Presses the button with this caption and waits until the window is given back.
  void pressAndWaitFor(const QString& caption) {
    QPushButton* b = button(caption);
    ASSERT_NE(b, nullptr);
    click(*b);
    ASSERT_TRUE(waitUnlocked(SequenceMs)) << caption.toStdString() << " never gave the window back";
  }
};

TEST_F(EnglishTest, ConnectsQueriesAndSetsThroughEnglishCaptions) {
  const sim::ModuleState before = variedChannels();
  connectTo(before);
  EXPECT_EQ(views.main().findChild<QLabel*>("Panel1")->text(), "Serial port: COM5");
  EXPECT_EQ(named<QTabWidget>("tabs")->tabText(ChannelPageIndex), "Alarm channels");
  EXPECT_NE(accessible<QLineEdit>("AI2 low Alarm level"), nullptr);

  pressAndWaitFor(QStringLiteral("Query"));
  EXPECT_TRUE(sameTable(shownTable(views.main()), tableOf(before)));
  QComboBox& relay = list("relayBox", 3);
  EXPECT_EQ(relay.itemText(0), "None");
  EXPECT_EQ(relay.itemText(2), "Relay 2");

  sim::ModuleState after = before;
  after.alarmCount = before.alarmCount == 9 ? 8 : 9;
  retype(field("alarmCountField"), QString::number(after.alarmCount));
  after.channels[3].relay = before.channels[3].relay == 2 ? 3 : 2;
  pick(relay, after.channels[3].relay == 2 ? QStringLiteral("Relay 2") : QStringLiteral("Relay 3"));
  pressAndWaitFor(QStringLiteral("Set"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return module().state() == after; }, SequenceMs));

  pressAndWaitFor(QStringLiteral("Query"));
  EXPECT_TRUE(sameTable(shownTable(views.main()), tableOf(after)));
}

}  // namespace
}  // namespace rx::e2e
