#include "channels/query_all.h"

#include "channels/channel_table.h"
#include "link/request_queue.h"
#include "link/requests.h"
#include "platform/texts.h"

namespace rx::channels {
namespace {

constexpr std::uint8_t AlarmStep = link::QueryAllFirstStep;  // 100
constexpr std::uint8_t FirstMessageStep = 99;                // channel 0; 88 is channel 11
constexpr std::uint8_t FirstRoutingStep = 87;                // channel 0; 76 is channel 11
constexpr std::uint8_t LevelsStep = 75;
constexpr std::uint8_t CoefficientStep = link::QueryAllLastStep;  // 74
constexpr std::uint8_t StepProgress = 3;
constexpr std::uint8_t FullProgress = 100;

// The read of one step: count and interval, the twelve messages, the twelve enable,
// relay and number bytes, levels and thresholds, the window coefficient.
void sendRead(link::Transmitter& tx, std::uint8_t step) {
  if (step == AlarmStep)
    link::sendAlarmQuery(tx);
  else if (step > FirstRoutingStep)
    link::sendMessageQuery(tx, config::ChannelCode(FirstMessageStep - step));
  else if (step > LevelsStep)
    link::sendRoutingQuery(tx, config::ChannelCode(FirstRoutingStep - step));
  else if (step == LevelsStep)
    link::sendLevelsQuery(tx);
  else
    link::sendCoefficientQuery(tx);
}


}  // namespace

QueryAll::QueryAll(ChannelTable& table)
    : table_(table),
      main_(table.windows.main),
      wait_(table.windows.wait),
      link_(table.windows.link),
      lineGuard_(main_.platform.timers.createTimer(link::FrameGapMs, false)) {
  link_.queryStepTimer->tick.connect([this] { stepElapsed(); });
  link_.answerTimeout->tick.connect([this] { answerTimedOut(); });
  lineGuard_->tick.connect([this] { guardElapsed(); });
}

void QueryAll::start() {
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
  wait_.showOver(main_);
  table_.packLevelBits();
  main_.lockForSequence();
  link_.sequence.step = AlarmStep;
  link_.sequence.retries = 3;
  readWaiting_ = false;
  gaveUp_ = false;
  link::sendAlarmQuery(link_.transmitter);
  if (main_.lineLoss.lost()) return;
  lineGuard_->setInterval(link::quietLineMs(link_.transmitter.lastRequest().size()));
  lineGuard_->setEnabled(true);
  wait_.setProgress(0);
  link_.answerTimeout->setEnabled(true);
}

// An answer in hand is no longer missing, so the time-out ends as it arrives rather
// than after its fields are set. Setting them may open a field rule's message box, and
// the operator may keep it open for longer than 1600 ms: a time-out running meanwhile
// would send the answered read again, and the second answer would then move the query
// one step too far, or after three time-outs end a query whose module answered
// everything.
void QueryAll::answerArrived() {
  if (link_.sequence.queryAllWaiting()) link_.answerTimeout->setEnabled(false);
}

void QueryAll::answerHandled() { link_.sequence.advance(); }

void QueryAll::stop() {
  lineGuard_->setEnabled(false);
  readWaiting_ = false;
}

void QueryAll::stepElapsed() {
  link_.queryStepTimer->setEnabled(false);
  const std::uint8_t step = link_.sequence.step;
  if (!link_.sequence.queryAllWaiting()) {
    finish();
    return;
  }
  // A late answer that moves the query on just after a resend would otherwise send the
  // next read into the resend's frame.
  if (lineGuard_->enabled()) {
    readWaiting_ = true;
    return;
  }
  sendStep(step);
}

void QueryAll::sendStep(std::uint8_t step) {
  sendRead(link_.transmitter, step);
  if (main_.lineLoss.lost()) return;
  lineGuard_->setInterval(link::quietLineMs(link_.transmitter.lastRequest().size()));
  lineGuard_->setEnabled(true);
  // Resends add their step's share again; the bar shows at most 100 and the count
  // itself never stops the query.
  if (step == CoefficientStep)
    wait_.setProgress(FullProgress);
  else
    wait_.addProgress(StepProgress);
  link_.answerTimeout->setEnabled(true);
}

void QueryAll::guardElapsed() {
  lineGuard_->setEnabled(false);
  if (!readWaiting_) return;
  readWaiting_ = false;
  stepElapsed();
}

void QueryAll::answerTimedOut() {
  link_.answerTimeout->setEnabled(false);
  --link_.sequence.retries;
  if (link_.sequence.retries == 0) {
    msgBox(main_.platform.boxes, RX_TR("rx", "无正确的返回信息，请确认连接及模块正确后，重新点“查询”按钮。"));
    link_.sequence.step = 0;
    gaveUp_ = true;
  } else {
    wait_.noteResend();
  }
  link_.queryStepTimer->setEnabled(true);
}

void QueryAll::finish() {
  // Nothing is awaited any more. An answer that came while the give-up message was open
  // may have sent one more read; its time-out must not tick into a later sequence.
  link_.answerTimeout->setEnabled(false);
  readWaiting_ = false;
  main_.unlock();
  wait_.hideAfterSequence();
  ended(!gaveUp_);
}

}  // namespace rx::channels
