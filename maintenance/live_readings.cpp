/*
 * Feeds the readings of a repeated read to the labels of AnalogInputs and to samples. start and
 * stop drive read_; its two events bring back either a reading, handled in taken, or the reason
 * for the end, shown in state. After each of these, showButtons derives the buttons from read_ and
 * samples, so no separate running flag has to be kept in step.
 */
#include "maintenance/live_readings.h"

#include "config/configuration_file.h"
#include "module/analog_csv.h"
#include "platform/message_box.h"

namespace rx::maintenance {
namespace {

Text whyEnded(module::Failure failure) {
  switch (failure) {
    case module::Failure::NoAnswer:
      return RX_TR("rx", "模块没有回答，实时读取已停止。");
    case module::Failure::Malformed:
      return RX_TR("rx", "模块的回答格式不正确，实时读取已停止。");
    case module::Failure::Late:
      return RX_TR("rx", "模块回答得太晚，实时读取已停止。");
    case module::Failure::LineLost:
      return RX_TR("rx", "与串口的连接已断开，实时读取已停止。");
    // Neither of these needs explaining to the operator: the empty text leaves the state label
    // blank.
    case module::Failure::None:
    case module::Failure::Stopped:
      break;
  }
  return {};
}

}  // namespace

LiveReadings::LiveReadings(app::Windows& windows, AnalogInputs& inputs)
    : main(windows.main), inputs_(inputs), read_(windows.session) {
  // The items must keep the order of SpanMinutes, because span uses the selected index there:
  // index 1 gives 5 minutes.
  spanBox.addItem(RX_TR("rx", "1 分钟"));
  spanBox.addItem(RX_TR("rx", "5 分钟"));
  spanBox.addItem(RX_TR("rx", "15 分钟"));
  spanBox.setSelectedIndex(0);
  liveButton.click.connect([this] { start(); });
  pauseButton.click.connect([this] { stop(); });
  reading_ = read_.reading.connect([this](const module::AnalogBytes& raw) { taken(raw); });
  ended_ = read_.ended.connect([this](module::Failure failure) {
    state.setCaption(whyEnded(failure));
    showButtons();
  });
  pageChanged_ = main.pageChanged.connect([this] {
    if (main.page() != app::MainWindow::DebugPage) stop();
  });
  sequenceStarting_ = main.sequenceStarting.connect([this] { stop(); });
  // Re-selecting the port hides the window and closes the line under it.
  windowChanged_ = main.viewChanged.connect([this] {
    if (!main.visible()) stop();
  });
  showButtons();
}

std::chrono::milliseconds LiveReadings::span() const {
  const std::size_t chosen = spanBox.selectedIndex().value_or(0);
  return std::chrono::minutes(SpanMinutes.at(chosen));
}

// Earlier samples stay, so a reading started again after a pause continues the same chart and
// file.
void LiveReadings::start() {
  if (!main.lineLoss.lineReady()) return;
  state.setCaption({});
  read_.start(IntervalMs);
  showButtons();
}

void LiveReadings::stop() {
  read_.stop();
  showButtons();
}

void LiveReadings::taken(const module::AnalogBytes& raw) {
  const std::array<Text, 4> volts = module::analogVolts(raw);
  const std::array<Label*, 4> labels = inputs_.readings();
  for (std::size_t i = 0; i < labels.size(); ++i) labels[i]->setCaption(volts[i]);
  // The elapsed time places the point on the chart and the wall time stamps the file, so setting
  // the computer's clock moves no point.
  samples.add({main.platform.clock.elapsed(), fromUtf8(module::analogTime(wallTime())), raw});
  showButtons();
}

void LiveReadings::showButtons() {
  liveButton.setEnabled(!reading());
  pauseButton.setEnabled(reading());
  saveButton.setEnabled(!samples.empty());
}

void LiveReadings::save(const std::filesystem::path& file) {
  // Not the configuration file's message: this file holds readings.
  if (const auto problem = config::saveTextFile(file, samples.csv()))
    msgBox(main.platform.boxes, fillIn(RX_TR("rx", "文件“%1”：%2"), {fromUtf8(file.string()), problem->rule}),
           MbExclamation);
}

}  // namespace rx::maintenance
