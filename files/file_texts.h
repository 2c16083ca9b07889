#pragma once
// Every text the configuration file commands show the operator, in one place so that a
// translation can key them.

#include <string>
#include <vector>

#include "config/difference.h"
#include "platform/text.h"
#include "platform/texts.h"

namespace rx::files {

inline constexpr const char16_t* SaveCaption = RX_TR("rx", "保存配置…");
inline constexpr const char16_t* OpenCaption = RX_TR("rx", "打开配置…");
inline constexpr const char16_t* CompareCaption = RX_TR("rx", "与模块比较");
inline constexpr const char16_t* SameAsFile = RX_TR("rx", "与文件一致");
inline constexpr const char16_t* SaveTitle = RX_TR("rx", "保存配置");
inline constexpr const char16_t* OpenTitle = RX_TR("rx", "打开配置");
inline constexpr const char16_t* FileFilter = RX_TR("rx", "配置文件 (*.json)");
// A message the file gives as code units, some of which no field can show.
inline constexpr const char16_t* UnshowableMessageRule =
    RX_TR("rx", "报警信息含有窗口无法显示的字符，请用命令行工具写入或比较");

// "模块与配置文件“a.json”不同：" and one line a field, "AI2高 报警电平: 文件 8.0 V, 模块 7.5 V".
Text differencesMessage(const std::string& file, const std::vector<config::FieldDifference>& fields);

}  // namespace rx::files
