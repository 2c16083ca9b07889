/*
 * Carries out one command on one port as a list of asynchronous steps. start() builds the list
 * from the request and runs its first step; a step begins a module operation, and that operation's
 * callback moves on with next() or ends the run through fail() or failOn(). What is read goes to
 * before_, a write sends wanted_, its read-back goes to after_, and compare() sets one of the two
 * readings against the file. A lost line may suspend the list instead: a timer then looks for the
 * device, and the cut step runs again once it is back. Success, failure and stop all meet in
 * end(), which closes the port and raises ended.
 */
#include "batch/port_run.h"

#include <algorithm>

#include "app/open_failure.h"
#include "app/port_list.h"
#include "batch/analog_watch.h"
#include "batch/file_fields.h"
#include "batch/same_module.h"
#include "batch/planned_writes.h"
#include "config/difference.h"
#include "config/file_format.h"
#include "config/message_text.h"
#include "config/read_requests.h"
#include "link/frame.h"
#include "config/write_groups.h"
#include "module/configuration_read.h"
#include "module/configuration_write.h"
#include "module/handshake.h"
#include "module/numbers_read.h"
#include "module/numbers_write.h"
#include "module/repeated_analog_read.h"
#include "module/single_requests.h"
#include "platform/texts.h"

namespace rx::batch {
namespace {

// The separator goes in only once something stands before it: "a" and "b" give "a、b", and an empty
// list gives an empty text.
Text joined(const std::vector<Text>& names) {
  Text all;
  for (const Text& name : names) all += (all.empty() ? u"" : u"、") + name;
  return all;
}

// A watch's read goes up to this often before it fails the port, as a configuration read does.
constexpr int WatchReadSends = 3;

// The numbers of the file that differ from what the module holds.
bool numberDiffers(const config::Configuration& file, const config::Configuration& module, int k) {
  // A number the file leaves out never differs. One the file gives differs from a number the
  // module was not read to hold, since an optional with a value is unequal to an empty one.
  return file.alarmNumbers[k] && file.alarmNumbers[k] != module.alarmNumbers[k];
}

}  // namespace

// A cut write is not counted: the states Sent, Confirmed, Cut and NotSent give 2 of 4, which makes
// the port partly written.
int PortReport::writesSent() const {
  return static_cast<int>(std::count_if(writes.begin(), writes.end(), [](const PlannedWrite& write) {
    return write.state == WriteState::Sent || write.state == WriteState::Confirmed;
  }));
}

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
  // Reached only by a value outside the enum; the switch has no default, so a compiler can warn
  // when an outcome is added without a name.
  return "";
}

// The request is copied, so steps can read it long after the caller's own is gone. The port,
// timers, clock and catalogue are held by reference and have to outlive the run.
PortRun::PortRun(std::string listedName, std::string shownName, const Request& request, PortServices services)
    : portName_(std::move(listedName)),
      request_(request),
      services_(std::move(services)),
      failedConnection_(services_.port.failed.connect([this](const Text& reason) {
        // Kept for lineLost(), which puts it into the error; a later loss overwrites it.
        lineLossReason_ = reason;
      })),
      session_(services_.port, services_.timers, services_.clock) {
  report_.port = std::move(shownName);
}

// The list is never empty, as the handshake heads it. A refused open ends the run before this call
// returns, so listeners for ended have to be connected first.
void PortRun::start() {
  startedAt_ = services_.clock.elapsed();
  steps_ = stepsFor(request_);
  current_ = 0;
  within_ = 0;
  stepped();
  steps_[0].run();
}

// The handshake stays at index 0, which resume() relies on to tell that nothing was read before
// the cut. A verified Write that also reads the firmware makes nine steps: handshake, two reads,
// two writes, two checks, firmware, comparison.
std::vector<PortRun::Step> PortRun::stepsFor(const Request& request) {
  std::vector<Step> steps{connect()};
  switch (request.command) {
    case Command::Read:
      steps.push_back(readChannels("reading channels", before_));
      steps.push_back(readNumbers("reading numbers", before_));
      break;
    case Command::Diff:
      steps.push_back(readChannels("comparing channels", before_));
      steps.push_back(readNumbers("comparing numbers", before_));
      if (request.readFirmware) steps.push_back(firmware());
      steps.push_back(compare());
      break;
    case Command::Write:
      // What the module holds decides what goes: a group equal to it is not sent again.
      steps.push_back(readChannels("reading channels", before_));
      steps.push_back(readNumbers("reading numbers", before_));
      // Has to come before writeNumbers(): this step sets wanted_, which the numbers are taken
      // from, and plans the writes of both steps.
      steps.push_back(writeChannels());
      steps.push_back(writeNumbers());
      if (request.verify) {
        steps.push_back(readChannels("checking channels", after_));
        steps.push_back(readNumbers("checking numbers", after_));
        if (request.readFirmware) steps.push_back(firmware());
        steps.push_back(compare());
      }
      break;
    case Command::Version:
      steps.push_back({"version", [this] {
                         module::readVersion(session_, [this](const module::Answer<Text>& answer) {
                           if (!answer.value) return failOn(answer.failure, RX_TR("rx", "软件版本"));
                           // The version is both the command's result and the firmware on record,
                           // so no firmware step is added for this command.
                           report_.reading = utf8(*answer.value);
                           report_.firmware = report_.reading;
                           next();
                         });
                       }});
      break;
    case Command::Analog:
      steps.push_back({"analog inputs", [this] { readAnalog(); }});
      break;
    case Command::Relay:
      steps.push_back({"relay", [this] {
                         module::switchRelay(session_, request_.relay, request_.relayOn, [this](module::Failure failure) {
                           if (failure != module::Failure::None) return failOn(failure, {});
                           next();
                         });
                       }});
      break;
    case Command::Reset:
      steps.push_back({"factory reset", [this] {
                         module::restoreFactorySettings(session_, [this](module::Failure failure) {
                           if (failure != module::Failure::None) return failOn(failure, {});
                           report_.reading = services_.shown(RX_TR("rx", "请重新给短信报警模块上电！"));
                           next();
                         });
                       }});
      break;
    // The handshake heading the list is the whole probe; openRefusal, answeredMalformed and the
    // outcome carry its answer.
    case Command::Probe:
      break;
  }
  // A comparison fails the port on a difference, so the version is read before it.
  const bool readLast = request.command != Command::Version && request.command != Command::Diff &&
                        !(request.command == Command::Write && request.verify);
  if (request.readFirmware && readLast) steps.push_back(firmware());
  return steps;
}

void PortRun::readAnalog() {
  if (!request_.watch) {
    module::readAnalogInputs(session_, [this](const module::Answer<std::array<Text, 4>>& answer) {
      if (!answer.value) return failOn(answer.failure, RX_TR("rx", "模拟量"));
      taken(*answer.value);
      // A listener told of the reading may have stopped the run meanwhile.
      if (!finished()) next();
    });
    return;
  }
  // Held by a member because the readings go on after this function returns. After a reconnection
  // the step makes a new one while readings_ keeps its count: with a watchCount of 5 and 3
  // readings before the loss, 2 more are taken.
  watch_ = std::make_unique<module::RepeatedAnalogRead>(session_);
  watchReading_ = watch_->reading.connect([this](const module::AnalogBytes& raw) {
    taken(module::analogVolts(raw));
    if (finished()) return;
    // A count of 0 goes on until the run is stopped. With 3, the third reading raises readings_ to
    // 3, ends the watch and moves on.
    if (request_.watchCount > 0 && readings_ >= request_.watchCount) {
      watch_->stop();
      next();
    }
  });
  watchEnded_ = watch_->ended.connect([this](module::Failure failure) { failOn(failure, RX_TR("rx", "模拟量")); });
  watch_->start(request_.watchIntervalMs, WatchReadSends);
}

// The report is updated before the event goes out, so a listener finds the new reading there. Each
// reading replaces the one before, and the report ends with the last.
void PortRun::taken(const std::array<Text, 4>& volts) {
  report_.reading = voltsText(volts);
  ++readings_;
  readingTaken(volts);
}

// Goes on whatever the answer was. Failures here bypass failOn(), so a line lost during this read
// does not start a wait for the device.
PortRun::Step PortRun::firmware() {
  return {"firmware version", [this] {
            module::readVersion(session_, [this](const module::Answer<Text>& answer) {
              if (answer.value) report_.firmware = utf8(*answer.value);
              next();
            });
          }};
}

PortRun::Step PortRun::connect() {
  return {"handshake", [this] {
            // A port the catalogue does not list is still tried under its given name. A listed one
            // brings its full entry, which a later search compares with what is plugged in.
            device_ = PortEntry(fromUtf8(portName_), portName_);
            for (const PortEntry& entry : services_.ports.enumerate())
              if (utf8(entry.name) == portName_) device_ = entry;
            const int refusal = app::openForModule(services_.port, device_.name);
            if (refusal != 0) return failOpen(refusal);
            handshake([this] { next(); });
          }};
}

// Each case sets the short reason before fail(), because fail() raises ended and a listener may
// read the report at once.
void PortRun::failOpen(int refusal) {
  switch (refusal) {
    case ErrPortInUse:
      report_.openRefusal = "in use";
      return fail(services_.shown(RX_TR("rx", "串口已经打开，请关闭其它程序重试")));
    case ErrNoSuchPort:
      report_.openRefusal = "no such port";
      return fail(services_.shown(RX_TR("rx", "本机没有这个串口，请选择其它串口重试")));
    case ErrPermission:
      report_.openRefusal = "permission";
      return fail(services_.shown(app::permissionMessage(device_.device, services_.ports.accessOf(device_.device))));
    default:
      report_.openRefusal = "cannot open";
      return fail(services_.shown(app::openFailureMessage(device_.device, services_.port.openFailure())));
  }
}

// Shared by the first connection and by resume(); then says how the run goes on. Silence has its
// own message here, while other failures go to failOn(), where a lost line can begin another wait.
void PortRun::handshake(std::function<void()> then) {
  module::handshake(session_, [this, then = std::move(then)](module::Failure failure) {
    if (failure == module::Failure::NoAnswer)
      return fail(services_.shown(RX_TR("rx", "请确认连接的端口是否正确，模块是否进入正常工作模式？")));
    if (failure != module::Failure::None) return failOn(failure, RX_TR("rx", "握手"));
    then();
  });
}

// The enabled timer is itself the state of waiting, so no separate flag has to be kept in step
// with it.
bool PortRun::awaitingDevice() const { return deviceWatch_ && deviceWatch_->enabled(); }

void PortRun::awaitDevice() {
  // A second report of the same loss must not restart the time allowed.
  if (awaitingDevice()) return;
  if (watch_) watch_->stop();
  // A line that failed another way than by its port closing is let go too, to be opened afresh.
  if (services_.port.portOpen()) services_.port.closePort();
  // Each loss is timed afresh, also one that comes during the handshake after the device was
  // found, so the device gets the full time again.
  lostAt_ = services_.clock.elapsed();
  if (!deviceWatch_) {
    deviceWatch_ = services_.timers.createTimer(app::DeviceWatchMs, false);
    deviceWatchTick_ = deviceWatch_->tick.connect([this] { lookForDevice(); });
  }
  // The step index has not moved, but stepCaption() now tells of the wait, so listeners are told
  // to look again.
  deviceWatch_->setEnabled(true);
  stepped();
}

void PortRun::lookForDevice() {
  const std::vector<PortEntry> listed = services_.portsNow ? services_.portsNow() : services_.ports.enumerate();
  for (const PortEntry& entry : listed) {
    const app::DeviceMatch match = app::deviceMatch(device_, entry);
    // A device listed but not yet ready to open is looked at again on the next tick.
    if (match != app::DeviceMatch::Other && app::openForModule(services_.port, entry.name) == 0)
      return resume(entry, match);
  }
  // Checked after the search, so a device that is back on the very tick the time runs out is still
  // taken.
  if (services_.clock.elapsed() - lostAt_ < std::chrono::milliseconds(request_.reconnectWithinMs)) return;
  deviceWatch_->setEnabled(false);
  // Rounded up to whole seconds: 1500 ms reads as 2 and 1000 ms as 1, so a short limit never reads
  // as 0.
  const Text seconds = asciiText(std::to_string((request_.reconnectWithinMs + 999) / 1000));
  fail(lineLost() + " " + services_.shown(fillIn(RX_TR("rx", "该设备在 %1 秒内没有再出现。"), {seconds})));
}

// The device may be back under another name, so device_ takes the new entry for later messages and
// searches. The match is captured by value because the entry belongs to the caller's list, which
// is gone when the handshake answers.
void PortRun::resume(const PortEntry& device, app::DeviceMatch match) {
  deviceWatch_->setEnabled(false);
  device_ = device;
  handshake([this, match] {
    // The handshake was the step cut: it is done now, and nothing was read before it.
    if (current_ == 0) {
      noteReconnected();
      return next();
    }
    // The same path does not prove the same module, as another may have been plugged in there. The
    // check may put steps in at current_, and then the run below starts with them instead of the
    // cut step.
    if (match == app::DeviceMatch::SamePath) {
      if (!checkModuleFirst()) return;
    } else {
      noteReconnected();
    }
    within_ = 0;
    stepped();
    steps_[current_].run();
  });
}

// The note is kept once even if the same port comes back several times, while the event is raised
// at each return.
void PortRun::noteReconnected() {
  const std::string told =
      services_.shown(fillIn(RX_TR("rx", "线路断开后已在 %1 上重新连接，并从中断的步骤继续"), {device_.name}));
  note(told);
  reconnected(told);
}

bool PortRun::checkModuleFirst() {
  // A check that was itself cut starts over from its first read, so the comparison never mixes
  // readings from two connections. If it began at step 3 and the line went at step 4, the run goes
  // back to 3.
  if (checkFrom_) {
    current_ = *checkFrom_;
    return true;
  }
  // Nothing read of the module yet: the run begins on the module there now.
  if (untouchedFields(before_, nullptr).empty()) {
    noteReconnected();
    return true;
  }
  // A write may already have changed the fields it sends, so those cannot tell one module from
  // another; the fields it leaves alone can.
  std::vector<config::FieldId> fields =
      untouchedFields(before_, request_.command == Command::Write ? &request_.file : nullptr);
  if (fields.empty()) {
    fail(services_.shown(fillIn(RX_TR("rx", "无法确认 %1（%2）上的是断开前的模块：本次读到的参数都要写入，没有可比较的内容。"),
                                {device_.name, fromUtf8(device_.device)})));
    return false;
  }
  // Only the reads that the compared fields need are made.
  const bool channels = std::any_of(fields.begin(), fields.end(),
                                    [](const config::FieldId& id) { return id.field != config::Field::AlarmNumber; });
  const bool numbers = std::any_of(fields.begin(), fields.end(),
                                   [](const config::FieldId& id) { return id.field == config::Field::AlarmNumber; });
  std::vector<Step> check;
  if (channels) check.push_back(readChannels("checking the module", readBack_));
  if (numbers) check.push_back(readNumbers("checking the module's numbers", readBack_));
  check.push_back(sameModule(std::move(fields)));
  // Inserted in front of the cut step, which then follows by plain next(). Cut at step 3 with both
  // reads needed, the check takes 3, 4 and 5 and the cut step moves to 6. The added steps stay in
  // the list.
  steps_.insert(steps_.begin() + static_cast<std::ptrdiff_t>(current_), check.begin(), check.end());
  checkFrom_ = current_;
  return true;
}

PortRun::Step PortRun::sameModule(std::vector<config::FieldId> fields) {
  return {"checking the module", [this, fields = std::move(fields)] {
            // Cleared before the verdict, so a loss after this check begins a new one instead of
            // jumping back to these steps.
            checkFrom_.reset();
            // A mismatch fails the port before the cut step can run, so no write request goes to
            // the module now connected.
            if (const std::optional<config::FieldDifference> change = firstChange(before_, readBack_, fields))
              return fail(services_.shown(
                  fillIn(RX_TR("rx", "%1（%2）上现在是另一个模块：%3 断开前为 %4，现在为 %5。没有向它写入任何内容。"),
                         {device_.name, fromUtf8(device_.device), change->name, change->inA, change->inB})));
            noteReconnected();
            next();
          }};
}

// The target is captured by reference and used when the answer comes, so it has to be a member of
// the run. Its address also tells the read-back after a write from the other reads.
PortRun::Step PortRun::readChannels(std::string caption, config::Configuration& into) {
  return {std::move(caption), [this, &into] {
            module::readConfiguration(session_, {.progress = [this](int within) { progress(within); }, .sent = {}, .answered = {}},
                                      [this, &into](const module::ConfigurationRead& read) {
                                        if (read.failure != module::Failure::None)
                                          return failOn(read.failure, config::configurationReadName(read.failedRead));
                                        // Values out of range do not fail the read here; they are
                                        // gathered for conclude() and writeChannels() to judge.
                                        // The search keeps a value met again, in a repeated step
                                        // or a read-back, from being listed twice.
                                        for (const config::RefusedValue& value : read.refused) {
                                          const std::string told = config::fieldKey(value.id) + " " + value.raw;
                                          if (std::find(refused_.begin(), refused_.end(), told) == refused_.end())
                                            refused_.push_back(told);
                                        }
                                        // This read replaces the whole configuration, but the
                                        // phone numbers come from readNumbers(), so those already
                                        // there are put back.
                                        const auto numbers = into.alarmNumbers;
                                        into = read.configuration;
                                        into.alarmNumbers = numbers;
                                        noteUnshowableMessages(into);
                                        // Both reads do this, since each fills only its own part
                                        // of after_.
                                        if (&into == &after_) confirmWrites(report_.writes, request_.file, after_);
                                        next();
                                      });
          }};
}

PortRun::Step PortRun::readNumbers(std::string caption, config::Configuration& into) {
  return {std::move(caption), [this, &into] {
            module::readNumbers(session_, {}, [this, &into](const module::NumbersRead& read) {
              if (read.failure != module::Failure::None) {
                std::vector<Text> names;
                // Numbers are counted from 0 in the arrays and from 1 in captions, so index 0 is
                // shown as 1.
                for (int k : read.missing) names.push_back(config::numberCaption(k + 1));
                return failOn(read.failure, joined(names));
              }
              // Copied only after a read without failure, so a failed one leaves the earlier
              // numbers as they were.
              for (int k = 0; k < config::NumberCount; ++k) into.alarmNumbers[k] = read.numbers[k];
              if (&into == &after_) confirmWrites(report_.writes, request_.file, after_);
              next();
            });
          }};
}

PortRun::Step PortRun::writeChannels() {
  return {"writing channels", [this] {
            const config::Configuration& file = request_.file;
            // Set before any early return, because writeNumbers() reads it even when no channel
            // group has to go.
            wanted_ = overlaid(before_, file);
            std::vector<config::WriteGroup> chosen;
            if (config::groupDiffers(file, before_, config::makeAlarmGroup())) chosen.push_back(config::makeAlarmGroup());
            for (const config::WriteGroup& group : config::makeStepGroups())
              if (config::groupDiffers(file, before_, group)) chosen.push_back(group);
            // Planned here although the next step sends them, so that "sent of planned" covers the
            // whole write from the start.
            std::vector<int> numbers;
            for (int k = 0; k < config::NumberCount; ++k)
              if (numberDiffers(file, before_, k)) numbers.push_back(k);
            // A step run again after a reconnection plans the same writes and keeps how far they got.
            if (report_.writes.empty()) report_.writes = planWrites(chosen, numbers);
            if (report_.writes.empty())
              note(services_.shown(RX_TR("rx", "模块已与文件一致，没有写入任何内容")));
            // The thresholds the file leaves as they are go again with the ones it changes,
            // rounded to 0.1 V: said once the group has gone.
            std::vector<Text> resent;
            // A threshold counts as sent again when the file omits it or gives the value already
            // held: 50 in both is listed, 60 in the file against 50 in the module is not.
            for (const config::WriteGroup& group : chosen)
              if (group.request == config::WriteRequest::MsgV)
                for (const config::FieldId& id : group.fields)
                  if (id.field == config::Field::Threshold &&
                      !(file.channels[id.channel].thresholdTenths &&
                        file.channels[id.channel].thresholdTenths != before_.channels[id.channel].thresholdTenths))
                    resent.push_back(config::ChannelRows[id.channel].caption);
            // A group goes whole: a field of it that neither the file nor the module gives
            // would be invented.
            for (const config::WriteGroup& group : chosen)
              for (const config::FieldId& id : group.fields)
                if (id.field != config::Field::Number && !config::known(wanted_, id) && !refused_.empty())
                  return failRefused();
            // Phone numbers may still differ when no group does, so the run goes on to the next
            // step and does not end here.
            if (chosen.empty()) return next();
            // The list is copied into the predicate, since this step returns before the write has
            // finished. Groups are matched by request and channel.
            const auto isChosen = [chosen](const config::WriteGroup& group) {
              return std::any_of(chosen.begin(), chosen.end(), [&group](const config::WriteGroup& c) {
                return c.request == group.request && c.channel == group.channel;
              });
            };
            module::writeConfiguration(session_, wanted_, isChosen, {.progress = [this](int within) { progress(within); }, .stepEnded = {}},
                                       [this, resent](const module::ConfigurationWrite& written) {
                                         // Recorded before the failure is looked at, so that the
                                         // error and the report count what went out. After a
                                         // reconnection the choice is made again from the same
                                         // before_, so groups already sent go again.
                                         recordWrite(report_.writes, written);
                                         if (!resent.empty() && std::any_of(written.written.begin(), written.written.end(),
                                                                            [](const config::WriteGroup& group) {
                                                                              return group.request == config::WriteRequest::MsgV;
                                                                            }))
                                           note(services_.shown(fillIn(RX_TR("rx", "以 0.1 V 的精度重新写入：%1"), {joined(resent)})));
                                         if (written.failure != module::Failure::None) return failOn(written.failure, {});
                                         next();
                                       });
          }};
}

PortRun::Step PortRun::writeNumbers() {
  return {"writing numbers", [this] {
            // The same test that planned the numbers, so the plan and what is sent agree.
            const auto chosen = [this](int k) { return numberDiffers(request_.file, before_, k); };
            bool any = false;
            for (int k = 0; k < config::NumberCount; ++k) any = any || chosen(k);
            if (!any) return next();
            const auto turn = [this, chosen](int k) {
              if (!chosen(k)) return module::NumberTurn{};
              return module::NumberTurn{module::NumberTurn::Write, wanted_.alarmNumbers[k].value_or("")};
            };
            module::writeNumbers(session_, turn, [this](const module::NumbersWrite& written) {
              recordWrite(report_.writes, written);
              if (written.failure != module::Failure::None) return failOn(written.failure, {});
              // The operation itself went through but the module refused some numbers. That fails
              // the port here, and the read-back that would follow is not made.
              if (!written.notWritten.empty()) {
                std::vector<Text> names;
                for (int k : written.notWritten) names.push_back(config::numberCaption(k + 1));
                return fail(services_.shown(fillIn(RX_TR("rx", "模块不接受这些号码：%1"), {joined(names)})));
              }
              next();
            });
          }};
}

PortRun::Step PortRun::compare() {
  return {"comparing", [this] {
            const bool written = request_.command == Command::Write;
            const config::Configuration& file = request_.file;
            // Only a file that gives a window coefficient or a threshold has volts to compare;
            // otherwise the note on precision would be out of place.
            const bool holdsVolts = file.windowCoefficientTenths ||
                                    std::any_of(file.channels.begin(), file.channels.end(),
                                                [](const config::ChannelSettings& c) { return c.thresholdTenths.has_value(); });
            if (holdsVolts)
              note(services_.shown(RX_TR("rx", "电压按线路传送的精度（0.1 V）比较")));
            // A write is judged by what was read after it, a Diff by its only reading. The result
            // is stored before fail(), which raises ended.
            report_.differences = config::difference(request_.file, knownIn(request_.file, written ? after_ : before_));
            // Names and values are replaced in place by their wording for the report, so later
            // readers need no translation.
            for (config::FieldDifference& d : report_.differences)
              for (Text* text : {&d.name, &d.inA, &d.inB}) *text = fromUtf8(services_.shown(*text));
            if (!report_.differences.empty())
              return fail(written ? "fields did not take" : "the module differs from the file");
            next();
          }};
}

// A callback that comes after a failure or stop has no effect here, so steps need not check for it
// themselves.
void PortRun::next() {
  if (finished()) return;
  if (current_ + 1 == steps_.size()) {
    conclude();
    return;
  }
  ++current_;
  // Without this the finished step's progress would be added to the new step's share.
  within_ = 0;
  stepped();
  steps_[current_].run();
}

// Kept within one step's share, so a step cannot push percent() past the start of the next.
void PortRun::progress(int within) { within_ = std::clamp(within, 0, 100); }

void PortRun::conclude() {
  if (request_.command == Command::Read) {
    // Set before keepReading, which is handed the report and takes the reading from it.
    report_.configuration = before_;
    // A reading that cannot be kept fails its port: the verdict told is the last word.
    const bool complete = refused_.empty();
    if (services_.keepReading)
      if (const std::optional<std::string> problem = services_.keepReading(report_, complete)) return fail(*problem);
    // For a Read, only keepReading can have filled in reading, so the note appears just when it
    // named where the values went.
    if (!complete && !report_.reading.empty()) note("incomplete reading saved as " + report_.reading);
  }
  // A Write is exempt: its refused values matter only where a group to be sent needs them, and
  // writeChannels() has judged that already.
  if (!refused_.empty() && request_.command != Command::Write) return failRefused();
  end(Outcome::Succeeded);
}

void PortRun::failRefused() {
  std::string named;
  for (const std::string& told : refused_) named += (named.empty() ? "" : ", ") + told;
  fail(services_.shown(fillIn(RX_TR("rx", "模块中的值超出范围：%1"), {fromUtf8(named)})));
}

// None and Stopped return without a verdict: a stopped operation belongs to a run whose outcome
// end() has set. The other cases end the run, save a lost line with a wait allowed, which leaves
// it running.
void PortRun::failOn(module::Failure failure, const Text& what) {
  switch (failure) {
    case module::Failure::None:
    case module::Failure::Stopped:
      return;
    case module::Failure::NoAnswer:
      return fail(services_.shown(fillIn(RX_TR("rx", "模块没有回答：%1"), {what})));
    case module::Failure::Malformed:
      // Lets a probe tell a wrong answer from silence.
      report_.answeredMalformed = true;
      return fail(services_.shown(fillIn(RX_TR("rx", "模块的回答格式不正确：%1"), {what})));
    case module::Failure::Late: {
      const Text ms = asciiText(std::to_string(session_.queue.lateBy().count()));
      return fail(services_.shown(fillIn(RX_TR("rx", "模块回答得太晚（%1 ms 之后）：%2"), {ms, what})));
    }
    case module::Failure::LineLost:
      if (request_.reconnectWithinMs > 0) return awaitDevice();
      return fail(lineLost());
  }
}

std::string PortRun::lineLost() const {
  const Text reason = lineLossReason_.empty() ? Text(u"-") : lineLossReason_;
  return services_.shown(fillIn(RX_TR("rx", "与串口的连接已断开（%1）：请检查连接后再次运行该命令。"), {reason}));
}

// The file keeps such a message unit for unit; the window shows U+FFFD in its place.
void PortRun::noteUnshowableMessages(const config::Configuration& read) {
  for (int i = 0; i < config::ChannelCount; ++i) {
    const std::optional<std::u16string>& message = read.channels[i].message;
    if (message && !config::isShowableMessage(*message))
      note(services_.shown(fillIn(RX_TR("rx", "%1含有窗口无法显示的字符：%2"),
                                  {config::rowFieldName(i, config::MessageHeading), config::spelledMessage(*message)})));
  }
}

void PortRun::note(const std::string& text) {
  // A step run again after a reconnection says what it says once.
  if (std::find(report_.notes.begin(), report_.notes.end(), text) == report_.notes.end()) report_.notes.push_back(text);
}

// The first verdict stands; later failures are dropped.
void PortRun::fail(const std::string& error) {
  if (finished()) return;
  report_.error = error;
  const int sent = report_.writesSent();
  const int planned = report_.writesPlanned();
  // The count is added when some requests went but not all, or when a write step failed before any
  // did: with 3 planned and 1 sent, "; 1 of 3 write requests sent". The test reads the caption, so
  // both write steps have to keep names that begin with "writing".
  if (planned > 0 && sent < planned && (sent > 0 || steps_[current_].caption.starts_with("writing")))
    report_.error += "; " + std::to_string(sent) + " of " + std::to_string(planned) + " write requests sent";
  end(Outcome::Failed);
}

void PortRun::stop(const std::string& why) {
  if (finished()) return;
  report_.error = why;
  end(Outcome::Stopped);
}

// The order matters. percent() is taken while the run still counts as running, since afterwards it
// returns endPercent_. The outcome is set before the queue stops, so callbacks set off by the stop
// find the run finished. ended comes last, when the report is complete and the port closed.
void PortRun::end(Outcome outcome) {
  report_.module = request_.command == Command::Write && request_.verify ? after_ : before_;
  endPercent_ = outcome == Outcome::Succeeded ? 100 : percent();
  report_.outcome = outcome;
  if (watch_) watch_->stop();
  if (deviceWatch_) deviceWatch_->setEnabled(false);
  session_.queue.stop();
  services_.port.closePort();
  report_.duration = services_.clock.elapsed() - startedAt_;
  ended();
}

// Empty before start(), when there are no steps yet.
std::string PortRun::stepCaption() const {
  if (awaitingDevice()) return "waiting for the port to come back";
  return current_ < steps_.size() ? steps_[current_].caption : "";
}

// Each step weighs the same: at index 2 of 5 and halfway through, (200 + 50) / 5 gives 50. Check
// steps added after a reconnection lengthen the list, so the figure can fall: index 3 of 9 is 33,
// of 12 it is 25.
int PortRun::percent() const {
  if (finished()) return endPercent_;
  if (steps_.empty()) return 0;
  return static_cast<int>((current_ * 100 + static_cast<std::size_t>(within_)) / steps_.size());
}

}  // namespace rx::batch
