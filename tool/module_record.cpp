/*
 * Keeps a log of the module's reads and writes: when a query or a write of the whole table ends,
 * one record goes to the open file. The two ended signals lead to add, which gathers time, port,
 * firmware and table digest around the result. An open file is the only sign that recording is on,
 * so each change of it is followed by showState to keep the button's tip true.
 */
#include "tool/module_record.h"

#include "platform/message_box.h"

namespace rx {

ModuleRecord::ModuleRecord(app::Windows& windows, channels::ChannelTable& table, channels::TableExchange& exchange,
                           maintenance::Version& version)
    : windows_(windows), table_(table), version_(version) {
  recordButton.click.connect([this] { recordClicked(); });
  queryEnded_ = exchange.queryAll.ended.connect([this](bool answered) {
    add("read", answered ? "ok" : "failed", answered ? Text{} : Text(RX_TR("rx", "查询未完成")), {});
  });
  setEnded_ = exchange.setAll.ended.connect([this](const module::ConfigurationWrite& write) {
    // Collected before the outcome is looked at, so a stopped or failed write still records the
    // fields in its written groups.
    std::vector<std::string> keys;
    for (const config::WriteGroup& group : write.written)
      for (const config::FieldId& id : group.fields) records::addFieldKey(keys, id);
    switch (write.failure) {
      case module::Failure::None:
        return add("write", "ok", {}, std::move(keys));
      case module::Failure::Stopped:
        return add("write", "stopped", {}, std::move(keys));
      case module::Failure::LineLost:
        return add("write", "failed", RX_TR("rx", "与串口的连接已断开"), std::move(keys));
      case module::Failure::NoAnswer:
      case module::Failure::Malformed:
      case module::Failure::Late:
        return add("write", "failed", RX_TR("rx", "写入未完成"), std::move(keys));
    }
  });
  showState();
}

// The new file is opened before the old one is let go: if opening fails, a recording already
// running goes on.
bool ModuleRecord::recordTo(const std::filesystem::path& file) {
  std::unique_ptr<records::RecordFile> opened = records::RecordFile::open(file);
  if (!opened) {
    msgBox(windows_.main.platform.boxes,
           fillIn(RX_TR("rx", "无法打开记录文件 %1"), {Text(file.u16string())}), MbExclamation);
    return false;
  }
  file_ = std::move(opened);
  showState();
  return true;
}

void ModuleRecord::stop() {
  file_.reset();
  showState();
}

void ModuleRecord::recordClicked() {
  // With no file open the click only raises fileWanted; recording starts when recordTo is called.
  if (!file_) {
    fileWanted();
    return;
  }
  if (msgBox(windows_.main.platform.boxes,
             fillIn(RX_TR("rx", "正在记录到 %1\n是否停止记录？"), {Text(file_->path().u16string())}),
             MbYesNo | MbQuestion, RX_TR("rx", "记录文件")) == IdYes)
    stop();
}

void ModuleRecord::add(const char* command, const char* result, const Text& error, std::vector<std::string> written) {
  // Lets the signal handlers call this whether or not recording is on.
  if (!file_) return;
  records::RunRecord record;
  record.time = now();
  const std::optional<PortEntry> port = windows_.portWindow.selectedEntry();
  if (port) {
    record.port = utf8(port->name);
    record.serialNumber = port->serialNumber;
  }
  record.firmware = utf8(version_.versionField.text());
  record.command = command;
  record.result = result;
  if (!error.empty()) record.error = shown(error);
  record.differences = std::move(written);
  // Digests the table as it stands when the run ends, whatever the result.
  record.digest = records::configurationDigest(table_.shown());
  if (!file_->add(record)) {
    // Copied first, because stop destroys the file that holds the path. Stopping before the
    // message means that no run ending while it is up tries the failed file again.
    const Text path = file_->path().u16string();
    stop();
    msgBox(windows_.main.platform.boxes, fillIn(RX_TR("rx", "无法写入记录文件 %1，记录已停止"), {path}), MbExclamation);
  }
}

// The button's tip names the file lines go to.
void ModuleRecord::showState() {
  recordButton.setToolTip(file_ ? fillIn(RX_TR("rx", "正在记录到 %1"), {Text(file_->path().u16string())})
                                : Text(RX_TR("rx", "未记录")));
}

}  // namespace rx
