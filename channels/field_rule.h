#pragma once
// What the change rules of the table's text fields share: the messages, and the way a
// rejected text goes (emptied first, so the emptying's own rule run ends before the
// operator sees why).

#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/texts.h"

namespace rx::channels {

inline constexpr const char16_t* RangeMessage = RX_TR("rx", "输入数据超出范围！");
inline constexpr const char16_t* FormatMessage = RX_TR("rx", "输入数据格式错误！");
inline constexpr const char16_t* MessageLengthMessage = RX_TR("rx", "请输入8位汉字！");
inline constexpr const char16_t* CoefficientRangeMessage = RX_TR("rx", "请输入0到2.0V之间的数值！");
inline constexpr const char16_t* OneDecimalMessage = RX_TR("rx", "小数位数最大为1！");

inline void emptyWithMessage(TextBox& field, MessageBox& boxes, const char16_t* message) {
  field.setText({});
  msgBox(boxes, message);
}

}  // namespace rx::channels
