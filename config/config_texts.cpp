#include "config/config_texts.h"

#include <cerrno>
#include <system_error>

namespace rx::config {

Text filePlace(const std::string& file, int line, const std::string& key) {
  Text place = u"配置文件“";
  place += fromUtf8(file);
  place += u"”";
  if (line > 0) place += u"第 " + asciiText(std::to_string(line)) + u" 行";
  if (!key.empty()) place += u"，“" + fromUtf8(key) + u"”";
  place += u"：";
  return place;
}

Text newerVersionRule(long long version, int known) {
  Text rule = u"文件的版本为 ";
  rule += asciiText(std::to_string(version));
  rule += u"，比本工具新；本工具只认识版本 ";
  rule += asciiText(std::to_string(known));
  return rule;
}

Text cannotReadRule(const Text& reason) { return u"无法读取：" + reason; }

Text cannotSaveRule(const Text& reason) { return u"无法保存：" + reason; }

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
    default:
      return u"系统错误 " + asciiText(std::to_string(error)) + u"（" +
             fromUtf8(std::generic_category().message(error)) + u"）";
  }
}

}  // namespace rx::config
