#include "config/config_texts.h"
#include "platform/texts.h"

#include <cerrno>
#include <cstring>

namespace rx::config {

Text fileProblemText(const std::string& file, int line, const std::string& key, const Text& rule) {
  const Text name = fromUtf8(file);
  const Text lineNumber = asciiText(std::to_string(line));
  const Text keyPath = fromUtf8(key);
  if (line > 0 && !key.empty())
    return fillIn(RX_TR("rx", "配置文件“%1”第 %2 行，“%3”：%4"), {name, lineNumber, keyPath, rule});
  if (line > 0) return fillIn(RX_TR("rx", "配置文件“%1”第 %2 行：%3"), {name, lineNumber, rule});
  if (!key.empty()) return fillIn(RX_TR("rx", "配置文件“%1”，“%2”：%3"), {name, keyPath, rule});
  return fillIn(RX_TR("rx", "配置文件“%1”：%2"), {name, rule});
}

Text newerVersionRule(long long version, int known) {
  return fillIn(RX_TR("rx", "文件的版本为 %1，比本工具新；本工具只认识版本 %2"),
                {asciiText(std::to_string(version)), asciiText(std::to_string(known))});
}

Text cannotReadRule(const Text& reason) { return fillIn(RX_TR("rx", "无法读取：%1"), {reason}); }

Text cannotSaveRule(const Text& reason) { return fillIn(RX_TR("rx", "无法保存：%1"), {reason}); }

Text readErrorReason(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return FileNotFoundReason;
    case EACCES:
    case EPERM:
      return NoReadRightsReason;
    default:
      return systemErrorReason(error);
  }
}

Text systemErrorReason(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
      return NoRightsReason;
    case ENOSPC:
    case EDQUOT:
      return DiskFullReason;
    case EISDIR:
      return FolderReason;
    case ENOENT:
    case ENOTDIR:
      return NoSuchFolderReason;
    case EIO:
      return InputOutputReason;
    case ENAMETOOLONG:
      return NameTooLongReason;
    case EMFILE:
    case ENFILE:
      return TooManyFilesReason;
    default: {
      const char* symbol = ::strerrorname_np(error);
      return fillIn(RX_TR("rx", "系统错误 %1（%2）"),
                    {asciiText(std::to_string(error)), asciiText(symbol != nullptr ? symbol : "?")});
    }
  }
}

}  // namespace rx::config
