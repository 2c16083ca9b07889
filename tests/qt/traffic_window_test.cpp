// The traffic log window's saved file and copied rows: what the table shows, in the
// operator's language, and a save that fails leaves the file that was there.
#include "qt/traffic_window.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "config/config_texts.h"
#include "link/frame_report.h"
#include "qt/traffic_model.h"
#include "qt/translation.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/not_files.h"
#include "traffic/recorder.h"

namespace rx::qt {
namespace {

using Bytes = std::vector<std::uint8_t>;

const Bytes AlarmQuery{0x1F, 0x2F, 0x3F, 0x4F, 0x5F, 0x6F, 0x7F, 0x8F, 0x03, 0x03};
const Bytes AlarmAnswer{0x1F, 0x2F, 0x3F, 0x4F, 0x5F, 0x6F, 0x7F, 0x8F, 0x03, 0x03, 0x03, 0x05};

struct TrafficWindowTest : ::testing::Test {
  link::FrameObservers observers;
  traffic::Recorder recorder{observers, [] { return std::chrono::system_clock::time_point{}; }};
  traffic::TrafficLog log{recorder};
  TrafficWindow window{log};
  QTemporaryDir folder;

  // A query and its answer 100 ms later, as often as asked.
  void exchange(int times) {
    for (int i = 0; i < times; ++i) {
      observers.sent(link::SentFrame{AlarmQuery, std::chrono::milliseconds(1000 * i)});
      observers.received(link::ReceivedFrame{AlarmAnswer, std::chrono::milliseconds(1000 * i + 100),
                                             std::chrono::milliseconds(1000 * i + 10), link::Verdict::Accepted, false});
    }
    window.model().takeInNewFrames();
  }
  static QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
  }
};

// Every column but the time, which is the local time of day.
std::vector<QStringList> columnsAfterTheTime(const QString& lines) {
  std::vector<QStringList> rows;
  for (const QString& line : lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
    rows.push_back(line.split(QLatin1Char('\t')).mid(1));
  return rows;
}

TEST_F(TrafficWindowTest, SavedAndCopiedRowsReadAsTheTableInTheChosenLanguage) {
  exchange(1);
  const struct {
    Language language;
    std::vector<QStringList> rows;
  } cases[] = {
      {Language::Chinese,
       {{"+0", "发送", "1F 2F 3F 4F 5F 6F 7F 8F 03 03", "Alarm 查询", ""},
        {"+100", "接收", "1F 2F 3F 4F 5F 6F 7F 8F 03 03 03 05", "Alarm 次数 3, 间隔 5", ""}}},
      {Language::English,
       {{"+0", "Sent", "1F 2F 3F 4F 5F 6F 7F 8F 03 03", "Alarm Query", ""},
        {"+100", "Received", "1F 2F 3F 4F 5F 6F 7F 8F 03 03 03 05", "Alarm Count 3, Interval 5", ""}}},
  };
  auto* table = window.findChild<QTableView*>(QStringLiteral("trafficTable"));
  ASSERT_NE(table, nullptr);
  for (const auto& c : cases) {
    useLanguage(c.language);
    const QString path = folder.filePath(QStringLiteral("log.txt"));
    QString problem;
    ASSERT_TRUE(window.saveTo(path, problem)) << problem.toStdString();
    const QString saved = QString::fromUtf8(contents(path));
    EXPECT_EQ(columnsAfterTheTime(saved), c.rows) << saved.toStdString();
    table->selectAll();
    EXPECT_EQ(window.selectedLines(), saved);
  }
  useLanguage(Language::Chinese);
}

// The disk fills up halfway: a file size limit makes the writes past it fail.
TEST_F(TrafficWindowTest, ASaveThatFailsLeavesTheFileThatWasThere) {
  exchange(3);
  const QString path = folder.filePath(QStringLiteral("log.txt"));
  {
    QFile existing(path);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("what was there");
  }
  QString problem;
  const bool saved = [&] {
    const test::FileSizeLimit full(64);
    return window.saveTo(path, problem);
  }();

  EXPECT_FALSE(saved);
  EXPECT_FALSE(problem.isEmpty());
  EXPECT_EQ(contents(path), QByteArray("what was there"));
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"log.txt"}) << "nothing left beside";
}

// The window saves as the configuration files are saved: never onto what is no file, and
// through a link into the file it names.
TEST_F(TrafficWindowTest, ASaveNeverReplacesWhatIsNoFileAndFollowsALink) {
  exchange(1);
  const std::filesystem::path place = folder.path().toStdString();
  const auto notFiles = test::notFilesIn(place);
  ASSERT_GE(notFiles.size(), 2u);
  for (const auto& [what, node] : notFiles) {
    const std::filesystem::file_type before = std::filesystem::symlink_status(node).type();
    QString problem;
    EXPECT_FALSE(window.saveTo(QString::fromStdString(node.string()), problem)) << what;
    EXPECT_EQ(problem, shown(config::NotRegularFileReason)) << what << ": " << problem.toStdString();
    EXPECT_EQ(std::filesystem::symlink_status(node).type(), before) << what;
  }
  std::filesystem::create_directory(place / "logs");
  std::filesystem::create_symlink("logs/today.txt", place / "log.txt");
  QString problem;
  ASSERT_TRUE(window.saveTo(folder.filePath(QStringLiteral("log.txt")), problem)) << problem.toStdString();
  EXPECT_TRUE(std::filesystem::is_symlink(place / "log.txt"));
  EXPECT_EQ(columnsAfterTheTime(QString::fromUtf8(contents(folder.filePath(QStringLiteral("logs/today.txt"))))).size(), 2u);
}

}  // namespace
}  // namespace rx::qt
