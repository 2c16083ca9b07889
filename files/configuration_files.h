#pragma once
// The three file commands of the page "报警通道设置": save what the screen shows, open a
// file onto the screen, compare a file with the module. The file is chosen by the
// binding (its dialog) and handed in by path; the buttons sit beside "查  询" and
// "设  置", so every sequence disables them with the rest of the page.

#include <filesystem>
#include <memory>
#include <optional>

#include "config/configuration.h"
#include "files/screen_configuration.h"
#include "platform/controls.h"
#include "platform/event.h"
#include "platform/message_box.h"
#include "platform/timer.h"

namespace rx::channels {
class TableExchange;
}

namespace rx::files {

class ConfigurationFiles {
 public:
  ConfigurationFiles(channels::ChannelTable& table, channels::TableExchange& exchange,
                     numbers::Numbers& numbers);
  ConfigurationFiles(const ConfigurationFiles&) = delete;
  ConfigurationFiles& operator=(const ConfigurationFiles&) = delete;

  Button saveButton;     // "保存配置…"
  Button openButton;     // "打开配置…"
  Button compareButton;  // "与模块比较"

  // Whole or not at all; a failure names the file and the reason.
  void save(const std::filesystem::path& file);
  // Checked whole before the screen is touched; a bad file leaves the screen as it was.
  void open(const std::filesystem::path& file);
  // Reads the module as "查  询" and "查询号码" do, then highlights and lists every field
  // the file holds with another value. Nothing is written to the module.
  void compare(const std::filesystem::path& file);

 private:
  void channelsRead(bool complete);
  void numbersRead();
  void showDifferences();
  std::optional<config::Configuration> loaded(const std::filesystem::path& file);

  Screen screen_;
  MessageBox& boxes_;
  FieldHighlight highlight_;
  // Set while a compare reads the module.
  std::optional<config::Configuration> comparedFile_;
  std::filesystem::path comparedPath_;
  ScopedConnection channelsRead_;
  ScopedConnection numbersRead_;
  // The last number's answer comes after its query has given the window back: the
  // compare waits for it, at most as long as the query-all waits for an answer.
  std::unique_ptr<Timer> lastNumberWait_;
  ScopedConnection lastNumberShown_;
};

}  // namespace rx::files
