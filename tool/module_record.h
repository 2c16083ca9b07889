#pragma once
// 记录文件…: while a record file is chosen, each 查  询 and 设  置 of the window adds a
// line to it, as the command-line tool's --record does: the time, the port and its
// adapter's serial number, the firmware version when it has been read, the command,
// the result, the fields written, and the digest of the configuration the table then
// shows. The file is chosen by the binding (its dialog) and handed in by path.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/windows.h"
#include "channels/channel_table.h"
#include "channels/table_exchange.h"
#include "maintenance/version.h"
#include "platform/controls.h"
#include "platform/texts.h"
#include "records/record_file.h"

namespace rx {

class ModuleRecord {
 public:
  ModuleRecord(app::Windows& windows, channels::ChannelTable& table, channels::TableExchange& exchange,
               maintenance::Version& version);
  ModuleRecord(const ModuleRecord&) = delete;
  ModuleRecord& operator=(const ModuleRecord&) = delete;

  // Pressed while recording: asks whether to stop. Else the binding's dialog chooses.
  Button recordButton{nullptr, RX_TR("rx", "记录文件…")};
  // recordButton was pressed and no file is chosen: the binding asks for one.
  Event<> fileWanted;

  // Lines go to the file from now on. False, after telling the operator, when it cannot
  // be opened for appending.
  bool recordTo(const std::filesystem::path& file);
  void stop();
  // The time a line carries.
  std::function<std::string()> now = [] { return records::isoLocalTime(std::chrono::system_clock::now()); };
  // A text of the tool as a line holds it: the binding gives the operator's language.
  std::function<std::string(const Text&)> shown = [](const Text& text) { return utf8(text); };

  // The file lines go to; none while nothing is recorded.
  const records::RecordFile* file() const { return file_.get(); }

 private:
  void recordClicked();
  void add(const char* command, const char* result, const Text& error, std::vector<std::string> written);
  void showState();

  app::Windows& windows_;
  channels::ChannelTable& table_;
  maintenance::Version& version_;
  std::unique_ptr<records::RecordFile> file_;
  ScopedConnection queryEnded_, setEnded_;
};

}  // namespace rx
