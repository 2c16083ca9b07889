#pragma once
// Every text the configuration model and its file show the operator, in one place so
// that a translation can key them.

#include <string>

#include "platform/text.h"
#include "platform/texts.h"

namespace rx::config {

// Values as shown.
inline constexpr const char16_t* UnknownValue = RX_TR("rx", "（空）");
inline constexpr const char16_t* CheckedValue = RX_TR("rx", "选中");
inline constexpr const char16_t* UncheckedValue = RX_TR("rx", "未选中");

// A problem of a file, where it is and which rule it breaks:
// "配置文件“a.json”第 3 行，“channels.DI1.relay”：应为 0 到 3 的整数（0 为无继电器）".
Text fileProblemText(const std::string& file, int line, const std::string& key, const Text& rule);

// Reading.
inline constexpr const char16_t* TooLargeRule = RX_TR("rx", "文件大于 1 MiB，不是配置文件");
inline constexpr const char16_t* NotJsonRule = RX_TR("rx", "不是有效的 JSON（UTF-8）");
inline constexpr const char16_t* OtherFormatRule =
    RX_TR("rx", "不是本工具的配置文件：“format”应为“rx58l0103-configuration”");
inline constexpr const char16_t* VersionRule = RX_TR("rx", "“version”应为正整数");
Text newerVersionRule(long long version, int known);
inline constexpr const char16_t* UnknownKeyRule = RX_TR("rx", "未知的键（请检查拼写）");
inline constexpr const char16_t* DuplicateKeyRule = RX_TR("rx", "键重复出现");
inline constexpr const char16_t* ObjectRule = RX_TR("rx", "应为对象 { … }");
inline constexpr const char16_t* TextRule = RX_TR("rx", "应为文本");
inline constexpr const char16_t* BooleanRule = RX_TR("rx", "应为 true 或 false");
inline constexpr const char16_t* LevelRule = RX_TR("rx", "应为 \"high\" 或 \"low\"");
inline constexpr const char16_t* ThresholdRule = RX_TR("rx", "应为 0 到 9.9 之间、最多一位小数的伏数");
inline constexpr const char16_t* RelayRule = RX_TR("rx", "应为 0 到 3 的整数（0 为无继电器）");
inline constexpr const char16_t* NumbersRule = RX_TR("rx", "应为号码 1 到 5 的列表，每个号码最多一次");
inline constexpr const char16_t* MessageRule =
    RX_TR("rx", "报警信息最多 8 个字符（UTF-16 码元），且不能含控制字符");
inline constexpr const char16_t* CountRule = RX_TR("rx", "应为 1 到 15 的整数");
inline constexpr const char16_t* IntervalRule = RX_TR("rx", "应为 1 到 255 的整数（分钟）");
inline constexpr const char16_t* CoefficientRule = RX_TR("rx", "应为 0 到 2.0 之间、最多一位小数的伏数");
inline constexpr const char16_t* AlarmNumberRule = RX_TR("rx", "应为以 13、15 或 18 开头的 11 位数字");
Text cannotReadRule(const Text& reason);
inline constexpr const char16_t* FileNotFoundReason = RX_TR("rx", "找不到文件");
inline constexpr const char16_t* NoReadRightsReason = RX_TR("rx", "没有读取权限");
inline constexpr const char16_t* NotRegularFileReason = RX_TR("rx", "不是普通文件");
// Why a file cannot be opened for reading.
Text readErrorReason(int error);

// Writing.
Text cannotSaveRule(const Text& reason);
inline constexpr const char16_t* FolderReason = RX_TR("rx", "所选的是文件夹");
inline constexpr const char16_t* NoRightsReason = RX_TR("rx", "没有写入权限");
inline constexpr const char16_t* DiskFullReason = RX_TR("rx", "磁盘空间不足");
inline constexpr const char16_t* NoSuchFolderReason = RX_TR("rx", "文件夹不存在");
inline constexpr const char16_t* InputOutputReason = RX_TR("rx", "读写出错");
inline constexpr const char16_t* NameTooLongReason = RX_TR("rx", "文件名太长");
inline constexpr const char16_t* TooManyFilesReason = RX_TR("rx", "打开的文件太多");
// Why a file cannot be written, or read once open; an error without words of its own is
// named by its number and symbol ("系统错误 18（EXDEV）"), never by the C library's English.
Text systemErrorReason(int error);

}  // namespace rx::config
