// The five alarm numbers read from the module, changed on screen, written back and
// read again.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "tests/e2e/operator.h"
#include "tests/e2e/tool_on_line.h"

namespace rx::e2e {
namespace {

constexpr int ChannelPage = 1;
constexpr int SequenceMs = 4000;  // about a second, with room for a busy machine

struct NumbersTest : ToolOnLine {
  std::array<QLineEdit*, 5> fields{};

  void SetUp() override {
    sim::ModuleState state = sim::factoryDefaults();
    state.phoneNumbers = {"13812345678", "15900001111", "18622223333", "13500000000", "15055556666"};
    start({}, state);
    connect();
    showPage(ChannelPage);
    for (int k = 0; k < 5; ++k) {
      fields[static_cast<std::size_t>(k)] = named<QLineEdit>(QStringLiteral("numberField(%1)").arg(k));
      ASSERT_NE(fields[static_cast<std::size_t>(k)], nullptr);
    }
  }

  QStringList shown() const {
    QStringList texts;
    for (QLineEdit* f : fields) texts << f->text();
    return texts;
  }
  static QStringList held(const sim::ModuleState& s) {
    QStringList texts;
    for (const std::string& number : s.phoneNumbers) texts << QString::fromStdString(number);
    return texts;
  }
  // Queries and waits until the fields show what the module holds.
  void queryAll() {
    click(*named<QPushButton>("numberQueryButton"));
    ASSERT_TRUE(waitUnlocked(SequenceMs));
    const QStringList expected = held(module().state());
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown() == expected; }, SequenceMs))
        << shown().join(' ').toStdString() << " instead of " << expected.join(' ').toStdString();
  }
};

TEST_F(NumbersTest, NumbersChangedOnScreenAndTheDefaultForAnEmptiedOneReachTheModuleAndComeBack) {
  queryAll();

  retype(*fields[0], "18899990000");
  retype(*fields[2], "");  // emptied: the default number goes instead
  retype(*fields[4], "13011112222");
  boxes.expect(u"号码存在未设定的电话号码，若采用默认的电话号码“13500000000”。", IdYes);
  click(*named<QPushButton>("numberSetButton"));
  ASSERT_TRUE(waitUnlocked(SequenceMs));
  EXPECT_EQ(fields[2]->text(), "13500000000");

  const QStringList expected{"18899990000", "15900001111", "13500000000", "13500000000", "13011112222"};
  EXPECT_TRUE(QTest::qWaitFor([&] { return held(module().state()) == expected; }, SequenceMs))
      << held(module().state()).join(' ').toStdString();
  // Only the three changed numbers went out.
  EXPECT_EQ(traffic().requests(2, 1).size(), 3u);

  for (QLineEdit* f : fields) retype(*f, "");
  queryAll();
}

}  // namespace
}  // namespace rx::e2e
