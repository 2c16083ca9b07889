#pragma once
// Every text the traffic log shows, in the window and in trace files, in one place so
// that a translation can key them. Command names stay as the module's catalogue has them.

#include "platform/texts.h"

namespace rx::traffic {

inline constexpr const char16_t* TrafficLogTitle = RX_TR("rx", "通信记录");
inline constexpr const char16_t* SentText = RX_TR("rx", "发送");
inline constexpr const char16_t* ReceivedText = RX_TR("rx", "接收");

// What a frame carries. The pieces of a description are joined by patterns (see
// describe.cpp), so the binding shows each piece in the operator's language.
inline constexpr const char16_t* QueryText = RX_TR("rx", "查询");
inline constexpr const char16_t* ChannelPattern = RX_TR("rx", "通道%1");
inline constexpr const char16_t* ChannelCodePattern = RX_TR("rx", "通道 (%1)");  // no channel code
inline constexpr const char16_t* NumberPattern = RX_TR("rx", "号码%1");
inline constexpr const char16_t* NumberCodePattern = RX_TR("rx", "号码 (%1)");  // no number code
inline constexpr const char16_t* NumbersPattern = RX_TR("rx", "号码 %1");
inline constexpr const char16_t* NoNumbersText = RX_TR("rx", "无号码");
inline constexpr const char16_t* PasswordText = RX_TR("rx", "密码");
inline constexpr const char16_t* CountText = RX_TR("rx", "次数");
inline constexpr const char16_t* IntervalText = RX_TR("rx", "间隔");
inline constexpr const char16_t* EnabledText = RX_TR("rx", "启用");
inline constexpr const char16_t* DisabledText = RX_TR("rx", "不启用");
inline constexpr const char16_t* ChannelsEnabledPattern = RX_TR("rx", "启用 通道%1");
inline constexpr const char16_t* NoChannelsEnabledText = RX_TR("rx", "启用 无通道");
inline constexpr const char16_t* NoRelayText = RX_TR("rx", "无");
inline constexpr const char16_t* RelayPattern = RX_TR("rx", "继电器%1");
inline constexpr const char16_t* RelayOnText = RX_TR("rx", "开");
inline constexpr const char16_t* RelayOffText = RX_TR("rx", "关");
inline constexpr const char16_t* CoefficientText = RX_TR("rx", "窗口系数");
inline constexpr const char16_t* AnalogPattern = RX_TR("rx", "模拟量%1");
inline constexpr const char16_t* VersionPattern = RX_TR("rx", "版本 %1");
inline constexpr const char16_t* FactoryResetText = RX_TR("rx", "恢复出厂设置");
inline constexpr const char16_t* ShortFrameText = RX_TR("rx", "帧不完整");
inline constexpr const char16_t* UnknownCommandName = RX_TR("rx", "未知命令");
// The levels of DI1..DI4, high then low, and the analog thresholds in the order of MsgV.
inline constexpr const char16_t* DigitalLevelNames[2][4] = {
    {RX_TR("rx", "DI1高"), RX_TR("rx", "DI2高"), RX_TR("rx", "DI3高"), RX_TR("rx", "DI4高")},
    {RX_TR("rx", "DI1低"), RX_TR("rx", "DI2低"), RX_TR("rx", "DI3低"), RX_TR("rx", "DI4低")}};
inline constexpr const char16_t* ThresholdNames[8] = {RX_TR("rx", "AI1高"), RX_TR("rx", "AI2高"), RX_TR("rx", "AI3高"),
                                                      RX_TR("rx", "AI4高"), RX_TR("rx", "AI1低"), RX_TR("rx", "AI2低"),
                                                      RX_TR("rx", "AI3低"), RX_TR("rx", "AI4低")};

// Why the envelope check dropped a received frame, and what else stands out.
inline constexpr const char16_t* WrongPreambleText = RX_TR("rx", "丢弃：帧头不符");
inline constexpr const char16_t* WrongOpText = RX_TR("rx", "丢弃：操作字节不是 03");
inline constexpr const char16_t* UnknownCommandText = RX_TR("rx", "丢弃：不处理的命令");
inline constexpr const char16_t* SeveralAnswersText = RX_TR("rx", "含多个应答");
inline constexpr const char16_t* CutText = RX_TR("rx", "超过 101 字节");

// The window.
inline constexpr const char16_t* TimeHeading = RX_TR("rx", "时间");
inline constexpr const char16_t* GapHeading = RX_TR("rx", "间隔 ms");
inline constexpr const char16_t* DirectionHeading = RX_TR("rx", "方向");
inline constexpr const char16_t* BytesHeading = RX_TR("rx", "字节");
inline constexpr const char16_t* MeaningHeading = RX_TR("rx", "内容");
inline constexpr const char16_t* NoteHeading = RX_TR("rx", "备注");
inline constexpr const char16_t* PauseText = RX_TR("rx", "暂停");
inline constexpr const char16_t* ClearText = RX_TR("rx", "清除");
inline constexpr const char16_t* CopyText = RX_TR("rx", "复制");
inline constexpr const char16_t* SaveText = RX_TR("rx", "保存");
inline constexpr const char16_t* AllDirectionsText = RX_TR("rx", "全部");
inline constexpr const char16_t* SaveTitle = RX_TR("rx", "保存通信记录");
inline constexpr const char16_t* TextFilesFilter = RX_TR("rx", "文本文件 (*.txt)");
inline constexpr const char16_t* SaveFailedText = RX_TR("rx", "无法保存通信记录：%1");  // %1: why

}  // namespace rx::traffic
