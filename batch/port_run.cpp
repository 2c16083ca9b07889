#include "batch/port_run.h"

#include <algorithm>

#include "batch/tool_configuration.h"
#include "config/difference.h"
#include "files/screen_configuration.h"

namespace rx::batch {
namespace {

constexpr int PollMs = 20;
// After a sequence gives the controls back, an answer may still be on its way: the
// line counts as quiet once nothing has arrived for longer than a frame gap.
constexpr std::chrono::milliseconds SettleTime{link::FrameGapMs + 50};

std::size_t markedNumbers(Tool& tool) {
  std::size_t marked = 0;
  for (int n = 0; n < static_cast<int>(numbers::NumberCount); ++n)
    if (tool.numbers.marks.marked(config::alarmNumberField(n))) ++marked;
  return marked;
}

std::size_t markedGroups(channels::ChannelTable& table) {
  return (table.groupMarked(table.alarmGroup) ? 1 : 0) +
         static_cast<std::size_t>(std::count_if(table.stepGroups.begin(), table.stepGroups.end(),
                                                [&table](const channels::WriteGroup& g) { return table.groupMarked(g); }));
}

files::Screen screenOf(Tool& tool) { return {tool.channels, tool.numbers}; }

}  // namespace

const char* outcomeName(Outcome outcome) {
  switch (outcome) {
    case Outcome::Running:
      return "running";
    case Outcome::Succeeded:
      return "ok";
    case Outcome::Failed:
      return "failed";
    case Outcome::Stopped:
      return "stopped";
  }
  return "";
}

PortRun::PortRun(std::string listedName, std::string shownName, const Request& request, PortServices services)
    : portName_(std::move(listedName)),
      request_(request),
      shown_(std::move(services.shown)),
      timers_(services.timers),
      platform_{timers_, services.port, boxes_, services.shell, services.clock, services.program, services.ports},
      pollTimer_(timers_.createTimer(PollMs, false)),
      // A single request is sent once: it gets as long as the handshake.
      answerTimeout_(timers_.createTimer(app::HandshakeTimeoutMs, false)) {
  report_.port = std::move(shownName);
  pollTimer_->tick.connect([this] { poll(); });
  answerTimeout_->tick.connect([this] { fail("no answer from the module"); });
  toldConnection_ = boxes_.told.connect([this](const Text& prompt) {
    if (prompt == FactoryResetPrompt) return;
    if (prompt == PowerCyclePrompt)
      notes_.push_back(prompt);
    else
      fail(shown_(prompt));
  });
  sentConnection_ = tool_.windows.link.observers.sent.connect([this](const link::SentFrame&) {
    if (writing_) ++report_.writesSent;
  });
  failedConnection_ = services.port.failed.connect([this](const Text& reason) { fail("the line failed: " + shown_(reason)); });
}

void PortRun::start() {
  startedAt_ = platform_.clock.elapsed();
  steps_ = stepsFor(request_);
  current_ = 0;
  tool_.windows.portWindow.preferredPort = portName_;
  tool_.start();
  pollTimer_->setEnabled(true);
  begin();
}

std::vector<PortRun::Step> PortRun::stepsFor(const Request& request) {
  channels::ChannelTable& table = tool_.channels;
  numbers::Numbers& numbers = tool_.numbers;
  maintenance::Maintenance& maintenance = tool_.maintenance;
  std::vector<Step> steps{connect()};
  const auto readAll = [&](const std::string& what) {
    steps.push_back(sequence(what + " channels", table.queryAllButton));
    steps.push_back(sequence(what + " numbers", numbers.queryNumbersButton));
  };
  switch (request.command) {
    case Command::Read:
      readAll("reading");
      break;
    case Command::Diff:
      readAll("comparing");
      break;
    case Command::Write:
      if (!coversChannelTable(request.file)) steps.push_back(sequence("reading channels", table.queryAllButton));
      steps.push_back(write());
      steps.push_back(sequence("writing numbers", numbers.setNumbersButton));
      steps.back().writes = true;
      if (request.verify) readAll("checking");
      break;
    case Command::Version:
      steps.push_back(answer("version", maintenance.version.readButton,
                             [&maintenance] { return !maintenance.version.versionField.text().empty(); }));
      break;
    case Command::Analog:
      steps.push_back(answer("analog inputs", maintenance.analogInputs.readButton, [&maintenance] {
        return maintenance.analogInputs.reading4.caption() != maintenance::NoReading;
      }));
      break;
    case Command::Relay:
      steps.push_back(relay());
      break;
    case Command::Reset:
      steps.push_back(reset());
      break;
  }
  return steps;
}

PortRun::Step PortRun::connect() {
  app::PortWindow& portWindow = tool_.windows.portWindow;
  return {"handshake",
          [&portWindow, this] {
            portWindow.portList.setText(asciiText(portName_));
            portWindow.connectButton.press();
          },
          [this] { return tool_.windows.main.visible(); }};
}

PortRun::Step PortRun::sequence(std::string caption, Button& button) {
  return {std::move(caption), [&button] { button.press(); },
          [this] {
            if (!tool_.windows.main.tabs.enabled() || !lineQuiet()) {
              quietSince_ = std::chrono::milliseconds(-1);
              return false;
            }
            const std::chrono::milliseconds now = platform_.clock.elapsed();
            if (quietSince_.count() < 0) quietSince_ = now;
            return now - quietSince_ >= SettleTime;
          }};
}

PortRun::Step PortRun::write() {
  Step step = sequence("writing channels", tool_.channels.setAllButton);
  step.begin = [this, press = step.begin] {
    enterConfiguration(screenOf(tool_), request_.file);
    report_.writesPlanned = static_cast<int>(markedGroups(tool_.channels) + markedNumbers(tool_));
    press();
  };
  step.writes = true;
  return step;
}

PortRun::Step PortRun::answer(std::string caption, Button& button, std::function<bool()> answered) {
  return {std::move(caption),
          [this, &button] {
            button.press();
            answerTimeout_->setEnabled(true);
          },
          [this, answered = std::move(answered)] {
            if (!answered()) return false;
            answerTimeout_->setEnabled(false);
            return true;
          }};
}

PortRun::Step PortRun::relay() {
  maintenance::Relays& relays = tool_.maintenance.relays;
  Button* const buttons[] = {&relays.relay1OnButton, &relays.relay1OffButton, &relays.relay2OnButton,
                             &relays.relay2OffButton, &relays.relay3OnButton, &relays.relay3OffButton};
  Button& button = *buttons[(request_.relay - 1) * 2 + (request_.relayOn ? 0 : 1)];
  Step step = sequence("relay", button);
  step.done = [this] { return tool_.windows.main.tabs.enabled(); };
  return step;
}

PortRun::Step PortRun::reset() {
  return {"factory reset", [this] { tool_.maintenance.factoryReset.resetButton.press(); },
          [this] { return !notes_.empty(); }};
}

bool PortRun::lineQuiet() const {
  const link::Link& link = tool_.windows.link;
  return link.receiver.pendingCount() == 0 && !link.frameGapTimer->enabled();
}

void PortRun::poll() {
  if (finished() || !steps_[current_].done()) return;
  next();
}

void PortRun::next() {
  if (current_ + 1 == steps_.size()) {
    conclude();
    return;
  }
  ++current_;
  begin();
}

void PortRun::begin() {
  quietSince_ = std::chrono::milliseconds(-1);
  writing_ = steps_[current_].writes;
  stepped();
  steps_[current_].begin();
}

void PortRun::conclude() {
  writing_ = false;
  switch (request_.command) {
    case Command::Read:
      report_.configuration = shownConfiguration(screenOf(tool_));
      break;
    case Command::Write:
    case Command::Diff:
      if (request_.command == Command::Write && !request_.verify) break;
      report_.differences = config::difference(request_.file, knownIn(request_.file, shownConfiguration(screenOf(tool_))));
      for (config::FieldDifference& d : report_.differences)
        for (Text* text : {&d.name, &d.inA, &d.inB}) *text = fromUtf8(shown_(*text));
      if (!report_.differences.empty()) {
        fail(request_.command == Command::Write ? "fields did not take" : "the module differs from the file");
        return;
      }
      break;
    case Command::Version:
      report_.reading = utf8(tool_.maintenance.version.versionField.text());
      break;
    case Command::Analog: {
      std::string readings;
      for (const Label* reading : tool_.maintenance.analogInputs.readings())
        readings += (readings.empty() ? "" : " ") + utf8(reading->caption());
      report_.reading = readings;
      break;
    }
    case Command::Relay:
      break;
    case Command::Reset:
      report_.reading = shown_(notes_.front());
      break;
  }
  end(Outcome::Succeeded);
}

void PortRun::fail(const std::string& error) {
  if (finished()) return;
  report_.error = error;
  if (writing_ || report_.partWritten())
    report_.error += "; " + std::to_string(report_.writesSent) + " of " + std::to_string(report_.writesPlanned) +
                     " write requests sent";
  end(Outcome::Failed);
}

void PortRun::stop(const std::string& why) {
  if (finished()) return;
  report_.error = why;
  end(Outcome::Stopped);
}

void PortRun::end(Outcome outcome) {
  writing_ = false;
  timers_.stopAll();
  platform_.port.closePort();
  report_.duration = platform_.clock.elapsed() - startedAt_;
  endPercent_ = outcome == Outcome::Succeeded ? 100 : percent();
  report_.outcome = outcome;
  ended();
}

std::string PortRun::stepCaption() const { return current_ < steps_.size() ? steps_[current_].caption : ""; }

int PortRun::percent() const {
  if (finished()) return endPercent_;
  const int within = std::min<int>(tool_.windows.wait.progress(), 100);
  return static_cast<int>((current_ * 100 + static_cast<std::size_t>(within)) / steps_.size());
}

}  // namespace rx::batch
