/*
 * Runs the tool against the simulated module and times each task between two stamps. The
 * constructor hooks handlers to the tool's signals; they note when something happened and have
 * wait_ look at its condition again. A task prepares its data, calls press, which clears the old
 * stamps and traffic, and then waits for the stamp that marks its end. Before it returns a
 * measurement it checks for unexpected boxes, the amount of traffic and mostly the data itself, so
 * a fast run that did the wrong work throws. The handshake opens the port and has to come before
 * the other tasks.
 */
#include "bench/session.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "bench/module_log.h"
#include "bench/module_states.h"

namespace rx::bench {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t QueryAllReads = 27;
constexpr std::size_t SetAllWrites = 28;  // count and interval, then one write a step
constexpr std::size_t NumberCount = 5;

sim::SimOptions pacedModule(std::chrono::milliseconds latency, const std::filesystem::path& log) {
  sim::SimOptions options;
  options.latency = latency;
  // Pacing spreads the module's bytes over time as a real line would; the log is what
  // requestsAtModule reads later.
  options.pacing = true;
  options.logPath = log.string();
  return options;
}

[[noreturn]] void fail(const char* task, const std::string& what) {
  throw std::runtime_error(std::string(task) + ": " + what);
}

// Requests, answers and dispatches must each reach the expected count. An answer with a silence of
// more than 50 ms inside is cut in two by replies(), so it fails here instead of distorting the
// figures.
void expectExchanges(const char* task, const Traffic& traffic, std::size_t expected) {
  const std::vector<Reply> replies = traffic.replies();
  if (traffic.requests.size() == expected && replies.size() == expected && traffic.dispatches.size() == expected)
    return;
  // Which answer came in pieces, or not at all: each one's bytes and when it began.
  const Clock::time_point origin = traffic.requests.empty() ? Clock::time_point() : traffic.requests.front().at;
  std::string answers;
  for (const Reply& reply : replies)
    answers += " " + std::to_string(reply.bytes) + "@" +
               std::to_string(static_cast<long>(millisecondsBetween(origin, reply.first)));
  fail(task, std::to_string(traffic.requests.size()) + " requests, " + std::to_string(replies.size()) + " answers, " +
                 std::to_string(traffic.dispatches.size()) + " dispatches; expected " + std::to_string(expected) +
                 " of each; answers (bytes@ms):" + answers);
}

}  // namespace

// moduleLog has been moved from by the time module_ is built, so pacedModule reads the member.
// This relies on moduleLog_ being declared before module_. The handlers are connected before
// tool_.start(), so they see what the tool does from its start on.
Session::Session(std::chrono::milliseconds latency, std::filesystem::path moduleLog, bool trafficWindow)
    : latencyMs_(static_cast<double>(latency.count())),
      moduleLog_(std::move(moduleLog)),
      module_(pacedModule(latency, moduleLog_)) {
  moduleLogStart_ = Clock::now();  // the log counts from the start, a moment later
  module_.start();
  app::MainWindow& main = tool_.windows.main;
  main.viewChanged.connect([this] {
    // The view can change many times; only the first change that finds the window visible after a
    // reset is stamped.
    if (tool_.windows.main.visible() && !mainShownAt_) mainShownAt_ = Clock::now();
    wait_.check();
  });
  main.tabs.viewChanged.connect([this] { sawTabChange(); });
  // Connected after the receiver's own handler: stamps the end of each dispatch.
  tool_.windows.link.frameGapTimer->tick.connect([this] {
    port_.traffic.dispatches.push_back(Clock::now());
    wait_.check();
  });
  for (TextBox* field : tool_.numbers.fields())
    field->change.connect([this] {
      numberChangedAt_ = Clock::now();
      wait_.check();
    });
  tool_.start();
  if (trafficWindow) views_.traffic().window().show();
}

// Closes the tool's port before the module stops. An exception must not leave a destructor, as
// that would end the program.
Session::~Session() {
  services_.port.closePort();
  try {
    module_.stop();
  } catch (...) {
    // The measurements are taken; a line that failed on the way out changes none.
  }
}

// Stamps only the step from disabled to enabled, so other changes of the tabs do not count as an
// unlock. If a task locks and unlocks more than once, the last unlock stands.
void Session::sawTabChange() {
  const bool enabled = tool_.windows.main.tabs.enabled();
  if (enabled && !tabEnabled_) unlockedAt_ = Clock::now();
  tabEnabled_ = enabled;
  wait_.check();
}

Measurement Session::handshake() {
  app::PortWindow& portWindow = tool_.windows.portWindow;
  portWindow.portList.setText(asciiText(module_.portName()));
  // Both stamps must be empty before the press, or those of an earlier handshake would be taken
  // for this one's.
  mainShownAt_.reset();
  boxes_.confirmedAt.reset();
  press(portWindow.connectButton);  // the time counts from the OK on its box
  expectNoBoxes("handshake");
  // The box is answered inside press, so its stamp is there by now if the tool got as far as
  // showing it.
  if (!boxes_.confirmedAt) fail("handshake", "the port did not open");
  if (!wait_.until([this] { return mainShownAt_.has_value(); }, 5s)) fail("handshake", "no main window");
  expectExchanges("handshake", port_.traffic, 1);
  return exchanges(*boxes_.confirmedAt, *mainShownAt_, 0);
}

Measurement Session::queryAll(const sim::ModuleState& state) {
  // The module has to hold the state before the press, since the answers are compared with it
  // below.
  module_.setState(state);
  const Clock::time_point start = press(tool_.channels.queryAllButton);
  const Clock::time_point end = waitForUnlock("query-all", 20s);
  expectNoBoxes("query-all");
  expectExchanges("query-all", port_.traffic, QueryAllReads);
  // Compares what the table shows with what the module held, so lost or misplaced messages stop
  // the run.
  for (std::size_t i = 0; i < state.channels.size(); ++i)
    if (tool_.channels.messageFields[i].text() != state.channels[i].message)
      fail("query-all", "message " + std::to_string(i) + " reads \"" + utf8(tool_.channels.messageFields[i].text()) + "\"");
  return exchanges(start, end, QueryStepMs);
}

Measurement Session::setAll() {
  for (std::size_t i = 0; i < tool_.channels.messageFields.size(); ++i)
    tool_.channels.messageFields[i].setText(messageToWrite(i));
  tool_.channels.markAll(true);
  // Everything is marked, so the count and interval go first and the first step waits
  // at least their pause.
  const double firstIntervalMs =
      std::max(tool_.windows.session.firstStepMs, config::sendDelayMs(config::WriteRequest::Alarm));
  const Clock::time_point start = press(tool_.channels.setAllButton);
  const Clock::time_point end = waitForUnlock("set-all", 20s);
  expectNoBoxes("set-all");
  // Counts the writes alone and takes no count of answers; whether the writes arrived is read from
  // the module's state below.
  if (port_.traffic.requests.size() != SetAllWrites)
    fail("set-all", std::to_string(port_.traffic.requests.size()) + " writes");
  const sim::ModuleState written = module_.state();
  for (std::size_t i = 0; i < written.channels.size(); ++i)
    if (written.channels[i].message != messageToWrite(i))
      fail("set-all",
           "the module holds \"" + utf8(written.channels[i].message) + "\" for message " + std::to_string(i));
  return {millisecondsBetween(start, end), setAllFloor(port_.traffic, firstIntervalMs), std::nullopt};
}

// Two things end this task in no fixed order: the window is given back, and the last number
// reaches its field. It waits for both and takes the later one.
Measurement Session::numberQuery() {
  const sim::ModuleState state = module_.state();
  const numbers::NumberFields fields = tool_.numbers.fields();
  // Compares with the module's own numbers, so the wait ends on the right contents and not just on
  // some change.
  const auto allIn = [&] {
    for (std::size_t i = 0; i < NumberCount; ++i)
      if (utf8(fields[i]->text()) != state.phoneNumbers[i]) return false;
    return true;
  };
  const Clock::time_point start = press(tool_.numbers.queryNumbersButton);
  waitForUnlock("number query", 5s);
  if (!wait_.until(allIn, 1s)) fail("number query", "the numbers did not all come");
  expectNoBoxes("number query");
  if (port_.traffic.requests.size() != NumberCount || port_.traffic.replies().size() != NumberCount)
    fail("number query", std::to_string(port_.traffic.replies().size()) + " answers");
  // With the unlock at 900 ms and the last field change at 950 ms, the task ends at 950 ms.
  const Clock::time_point end = std::max(*unlockedAt_, *numberChangedAt_);
  return {millisecondsBetween(start, end), numberQueryFloor(port_.traffic, latencyMs_), std::nullopt};
}

Measurement Session::numberSet(const std::array<Text, 5>& numbers) {
  const numbers::NumberFields fields = tool_.numbers.fields();
  for (std::size_t i = 0; i < NumberCount; ++i) {
    fields[i]->setText(numbers[i]);
    // Marks each field after its text is entered, so that all five are due to be written.
    tool_.numbers.marks.setMarked(config::alarmNumberField(static_cast<int>(i)), true);
  }
  const Clock::time_point start = press(tool_.numbers.setNumbersButton);
  const Clock::time_point end = waitForUnlock("number set", 5s);
  expectNoBoxes("number set");
  if (port_.traffic.requests.size() != NumberCount)
    fail("number set", std::to_string(port_.traffic.requests.size()) + " writes");
  // The module takes the last number a gap after it arrived.
  const auto stored = [&] {
    // Fetches the state afresh on every call, so the second check can see what the module took in
    // the meantime.
    const sim::ModuleState state = module_.state();
    for (std::size_t i = 0; i < NumberCount; ++i)
      if (state.phoneNumbers[i] != utf8(numbers[i])) return false;
    return true;
  };
  // The condition is never true, so this just lets the event loop run for up to 300 ms. The end is
  // already stamped, so the pause does not enter the measurement.
  if (!stored()) wait_.until([] { return false; }, 300ms);
  if (!stored()) fail("number set", "the module does not hold the numbers");
  return {millisecondsBetween(start, end), numberSetFloor(port_.traffic), std::nullopt};
}

Measurement Session::exchanges(Clock::time_point start, Clock::time_point end, double stepMs) {
  // Read once the task is over. It takes every rx line of the log so far, those of earlier tasks
  // included, so atModule can hold more entries than requests.
  port_.traffic.atModule = requestsAtModule(moduleLog_, moduleLogStart_);
  return {millisecondsBetween(start, end), exchangesFloor(port_.traffic, latencyMs_, stepMs),
          exchangesBreakdown(port_.traffic, start, end, latencyMs_, stepMs)};
}

Clock::time_point Session::press(Button& button) {
  // Everything is cleared before the press because the button's handler may write or change fields
  // at once. The start is taken before the press too, so the handler's own work is counted.
  port_.traffic.clear();
  unlockedAt_.reset();
  numberChangedAt_.reset();
  const Clock::time_point start = Clock::now();
  button.press();
  return start;
}

// Relies on press having cleared unlockedAt_; a stamp left from the task before would end the wait
// at once.
Clock::time_point Session::waitForUnlock(const char* task, std::chrono::milliseconds timeout) {
  if (!wait_.until([this] { return unlockedAt_.has_value(); }, timeout)) fail(task, "the window stayed locked");
  return *unlockedAt_;
}

void Session::expectNoBoxes(const char* task) {
  if (!boxes_.unexpected.empty()) fail(task, "message box \"" + utf8(boxes_.unexpected.front()) + "\"");
}

}  // namespace rx::bench
