/*
 * Builds the operator's messages about file problems from fixed templates. An errno value first
 * becomes a reason, the reason is wrapped in a cannot-read or cannot-save rule, and the rule then
 * goes into a sentence that names the file. Reading has a mapping of its own, which hands the
 * errors it does not word differently to the general one.
 */
#include "config/config_texts.h"
#include "platform/texts.h"

#include <cerrno>
#include <cstring>

namespace rx::config {
namespace {

// glibc names every error number; elsewhere those a file operation can give are named here.
const char* errorSymbol(int error) {
#ifdef __GLIBC__
  // Null for a number glibc does not know, just as the table in the other branch gives null for
  // one it does not list.
  return ::strerrorname_np(error);
#else
  static constexpr struct {
    int error;
    const char* symbol;
  } Symbols[] = {
      {EPERM, "EPERM"},   {ENOENT, "ENOENT"}, {EINTR, "EINTR"},   {EIO, "EIO"},       {ENXIO, "ENXIO"},
      {EBADF, "EBADF"},   {EAGAIN, "EAGAIN"}, {ENOMEM, "ENOMEM"}, {EACCES, "EACCES"}, {EBUSY, "EBUSY"},
      {EEXIST, "EEXIST"}, {EXDEV, "EXDEV"},   {ENODEV, "ENODEV"}, {ENOTDIR, "ENOTDIR"}, {EISDIR, "EISDIR"},
      {EINVAL, "EINVAL"}, {ENFILE, "ENFILE"}, {EMFILE, "EMFILE"}, {EFBIG, "EFBIG"},   {ENOSPC, "ENOSPC"},
      {ESPIPE, "ESPIPE"}, {EROFS, "EROFS"},   {EPIPE, "EPIPE"},   {ENAMETOOLONG, "ENAMETOOLONG"},
      {ENOTEMPTY, "ENOTEMPTY"}, {EILSEQ, "EILSEQ"},
  };
  for (const auto& known : Symbols)
    if (known.error == error) return known.symbol;
  return nullptr;
#endif
}

}  // namespace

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
    // Here the file itself is what is missing. systemErrorReason words the same two numbers as a
    // missing folder, so they must be caught before the default.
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
#ifdef EDQUOT  // no quotas in Windows' C library
    // A used-up quota is told to the operator as a full disk.
    case EDQUOT:
#endif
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
      // The symbol may be null, and the number is then shown with "?" in its place.
      const char* symbol = errorSymbol(error);
      return fillIn(RX_TR("rx", "系统错误 %1（%2）"),
                    {asciiText(std::to_string(error)), asciiText(symbol != nullptr ? symbol : "?")});
    }
  }
}

}  // namespace rx::config
