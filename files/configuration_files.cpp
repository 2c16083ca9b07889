/*
 * Saves the screen's values to a file, enters a file's values on the screen, and compares a file
 * with the module. A compare runs through signals: compare keeps the file and starts the channel
 * query, channelsRead starts the number query, numbersRead waits for the last number if it is not
 * there yet, and showDifferences reports. comparedFile_ is the state they share: it is set while a
 * compare is pending, and the handlers do nothing when it is empty.
 */
#include "files/configuration_files.h"

#include <utility>
#include <variant>
#include <vector>

#include "channels/channel_table.h"
#include "channels/table_exchange.h"
#include "config/config_texts.h"
#include "config/configuration_file.h"
#include "config/difference.h"
#include "config/file_format.h"
#include "config/message_text.h"
#include "files/file_texts.h"
#include "link/link.h"
#include "numbers/numbers.h"
#include "platform/message_box.h"

namespace rx::files {

ConfigurationFiles::ConfigurationFiles(channels::ChannelTable& table, channels::TableExchange& exchange,
                                       numbers::Numbers& numbers)
    : saveButton(&table.channelFrame, SaveCaption),
      openButton(&table.channelFrame, OpenCaption),
      compareButton(&table.channelFrame, CompareCaption),
      screen_{table, numbers},
      boxes_(table.windows.main.platform.boxes),
      highlight_(screen_),
      channelsRead_(exchange.queryAll.ended.connect([this](bool complete) { channelsRead(complete); })),
      numbersRead_(numbers.queryEnded.connect([this] { numbersRead(); })),
      lastNumberWait_(table.windows.main.platform.timers.createTimer(link::AnswerTimeoutMs, false)) {
  // The wait for the last number ends in one of two ways, by this timeout or by the number
  // changing on screen; both lead to showDifferences.
  lastNumberWait_->tick.connect([this] { showDifferences(); });
  lastNumberShown_ = onNumberChange(screen_, config::NumberCount - 1, [this] {
    // Numbers also change outside a compare, so a change counts just while the wait is running.
    if (lastNumberWait_->enabled()) showDifferences();
  });
}

void ConfigurationFiles::save(const std::filesystem::path& file) {
  const config::ConfigurationDocument document{shownConfiguration(screen_), std::nullopt};
  if (const auto problem = config::saveConfigurationFile(file, document))
    msgBox(boxes_, problem->message(), MbExclamation);
}

std::optional<config::Configuration> ConfigurationFiles::loaded(const std::filesystem::path& file) {
  auto result = config::loadConfigurationFile(file);
  if (const auto* problem = std::get_if<config::FileProblem>(&result)) {
    msgBox(boxes_, problem->message(), MbExclamation);
    return std::nullopt;
  }
  config::Configuration configuration = std::get<config::ConfigurationDocument>(std::move(result)).configuration;
  // A message in code units no field can show would reach the module as U+FFFD.
  for (int i = 0; i < config::ChannelCount; ++i) {
    const std::optional<std::u16string>& message = configuration.channels[i].message;
    // An unknown message passes. The first message that cannot be shown refuses the whole file, so
    // nothing of it reaches the screen or a compare.
    if (message && !config::isShowableMessage(*message)) {
      const std::string key = config::fieldKey({config::Field::Message, i});
      msgBox(boxes_, config::fileProblemText(file.string(), 0, key, UnshowableMessageRule), MbExclamation);
      return std::nullopt;
    }
  }
  return configuration;
}

void ConfigurationFiles::open(const std::filesystem::path& file) {
  // A refused file leaves the screen as it was; loaded has already told why.
  if (const auto configuration = loaded(file)) enterConfiguration(screen_, *configuration);
}

void ConfigurationFiles::compare(const std::filesystem::path& file) {
  // This replaces a compare still pending, and a file that fails to load cancels it.
  comparedFile_ = loaded(file);
  if (!comparedFile_) return;
  comparedPath_ = file;
  // Pressed last, because the handlers that follow the query need the file and its path in place.
  screen_.table.queryAllButton.press();
}

void ConfigurationFiles::channelsRead(bool complete) {
  if (!comparedFile_) return;
  // The query's own message has told why it stopped.
  if (!complete) {
    // Without this the next complete query would carry on the abandoned compare.
    comparedFile_.reset();
    return;
  }
  screen_.numbers.queryNumbersButton.press();
}

void ConfigurationFiles::numbersRead() {
  if (!comparedFile_) return;
  // The query can end before the answer to its last number is on screen. Comparing at once would
  // then take that number as unknown, so an empty last entry starts the wait.
  if (shownConfiguration(screen_).alarmNumbers.back())
    showDifferences();
  else
    lastNumberWait_->setEnabled(true);
}

void ConfigurationFiles::showDifferences() {
  lastNumberWait_->setEnabled(false);
  if (!comparedFile_) return;
  // Emptied before a message box opens, so a later tick or number change finds no compare and does
  // not report twice.
  const config::Configuration file = *std::exchange(comparedFile_, std::nullopt);
  // The file is the first argument, so inA below is the file's value.
  std::vector<config::FieldDifference> differences = difference(file, shownConfiguration(screen_));
  // A field the file leaves out is not compared.
  std::erase_if(differences, [](const config::FieldDifference& d) { return d.inA == config::UnknownValue; });
  if (differences.empty()) {
    msgBox(boxes_, SameAsFile);
    return;
  }
  std::vector<config::FieldId> fields;
  for (const config::FieldDifference& d : differences) fields.push_back(d.id);
  highlight_.show(fields);
  msgBox(boxes_, differencesMessage(comparedPath_.string(), differences));
}

}  // namespace rx::files
