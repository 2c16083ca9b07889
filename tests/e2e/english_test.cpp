// The tool in English connects, queries and sets as it does in Chinese: the operator
// finds every control by its English caption, while the module sees the same bytes.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTabWidget>
#include <QTest>

#include "qt/traffic_model.h"
#include "qt/traffic_window.h"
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

// Texts built from pieces read whole: the traffic log of a query, and the question
// before a set writes fields nobody has read, which lists each field with its default.
TEST_F(EnglishTest, TrafficLogAndComposedQuestionsReadInEnglish) {
  connectTo(variedChannels());
  retype(*accessible<QLineEdit>("AI1 high Alarm level"), QStringLiteral("4.5"));
  boxes.answerAnyWith(IdNo);
  pressAndWaitFor(QStringLiteral("Set"));
  ASSERT_FALSE(boxes.shown.empty());
  EXPECT_EQ(qt::shown(boxes.shown.back().prompt),
            "These fields were not read from the module or are empty, and will be written as shown in brackets: DI1 Alarm level (High), "
            "DI2 Alarm level (High), DI3 Alarm level (High), DI4 Alarm level (High), AI2 high Alarm level (0.0 V), "
            "AI3 high Alarm level (0.0 V), AI4 high Alarm level (0.0 V), AI1 low Alarm level (0.0 V), "
            "AI2 low Alarm level (0.0 V), AI3 low Alarm level (0.0 V), AI4 low Alarm level (0.0 V). Continue?");

  QPushButton* log = button(QStringLiteral("Traffic log"));
  ASSERT_NE(log, nullptr);
  click(*log);
  QTableView* table = views.traffic().window().findChild<QTableView*>(QStringLiteral("trafficTable"));
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->model()->headerData(4, Qt::Horizontal).toString(), "Meaning");
  pressAndWaitFor(QStringLiteral("Query"));
  QStringList meanings;
  QTest::qWait(2 * qt::TrafficModel::BatchMs);  // the log takes new frames in batches
  for (int row = 0; row < table->model()->rowCount(); ++row) meanings << table->model()->index(row, 4).data().toString();
  EXPECT_TRUE(meanings.contains(QStringLiteral("Alarm Query"))) << meanings.join('\n').toStdString();
  EXPECT_TRUE(meanings.contains(QStringLiteral("MsgSend Query Channel 12"))) << meanings.join('\n').toStdString();
}

}  // namespace
}  // namespace rx::e2e
