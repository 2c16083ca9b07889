/*
 * Runs the query as a chain of callbacks. start() clears the table, shows the progress dialog,
 * locks the main window and hands the reads to module::readConfiguration, whose callbacks move the
 * bar and show each answer. When the reads end, finish() waits for the line to be free before it
 * gives the window back and raises ended. The callbacks hold this, so the object must live until
 * the chain is over.
 */
#include "channels/query_all.h"

#include "channels/channel_table.h"
#include "channels/module_change.h"
#include "channels/shown_answer.h"
#include "config/read_requests.h"
#include "module/configuration_read.h"
#include "platform/texts.h"

namespace rx::channels {
namespace {

constexpr std::uint8_t StepProgress = 3;
constexpr std::uint8_t FullProgress = 100;
constexpr int CoefficientRead = config::ConfigurationReadCount - 1;

}  // namespace

QueryAll::QueryAll(ChannelTable& table)
    : table_(table), main_(table.windows.main), wait_(table.windows.wait), session_(table.windows.session) {}

// Zeros, empty texts and first choices are placeholders, not values of the module, so the known
// state is dropped along with the change marks.
void QueryAll::reset() {
  table_.markAll(false);
  table_.marks.forgetAll();
  for (int i = 0; i < config::ChannelCount; ++i) {
    table_.enabledBoxes[i].setValue(0);
    for (auto* column :
         {&table_.number5Boxes, &table_.number4Boxes, &table_.number3Boxes, &table_.number2Boxes, &table_.number1Boxes})
      (*column)[i].setValue(0);
    table_.relayBoxes[i].setSelectedIndex(0);
  }
  for (TextBox& threshold : table_.thresholdFields) threshold.setText({});
  for (TextBox& message : table_.messageFields) message.setText({});
  for (TextBox* common : {&table_.alarmCount, &table_.alarmInterval, &table_.windowCoefficient}) common->setText({});
  for (ComboBox& level : table_.levelBoxes) level.setSelectedIndex(0);
}

void QueryAll::start() {
  reset();
  wait_.showOver(main_);
  wait_.setProgress(0);
  main_.lockForSequence();
  module::ReadWatch watch;
  watch.sent = [this](int read, int send) { sent(read, send); };
  // An answer is shown before the next read goes: a field rule's box may hold the query.
  watch.answered = [this](int, const link::Frame& answer) { showAnswer(table_, answer); };
  module::readConfiguration(session_, std::move(watch), [this](const module::ConfigurationRead& read) {
    if (read.failure == module::Failure::LineLost) return;  // the line loss gives the window back
    const bool answered = read.failure == module::Failure::None;
    if (!answered && read.failure != module::Failure::Stopped)
      msgBox(main_.platform.boxes, RX_TR("rx", "无正确的返回信息，请确认连接及模块正确后，重新点“查询”按钮。"));
    // answered is captured by value because read belongs to the callback that is about to return.
    module::whenLineFree(session_, [this, answered](module::Failure failure) {
      if (failure != module::Failure::LineLost) finish(answered);
    });
  });
}

// Each read adds its share as it goes, a resend again; the bar shows at most 100.
void QueryAll::sent(int read, int send) {
  if (send > 1) wait_.noteResend();
  if (read == CoefficientRead)
    wait_.setProgress(FullProgress);
  else if (read > 0 || send > 1)
    wait_.addProgress(StepProgress);
}

// ended comes last, so its listeners find the window unlocked and the dialog dismissed.
void QueryAll::finish(bool answered) {
  moduleKnown(table_);
  main_.unlock();
  wait_.hideAfterSequence();
  ended(answered);
}

}  // namespace rx::channels
