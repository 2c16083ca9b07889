#pragma once
// Every text the traffic log shows, in the window and in trace files, in one place so
// that a translation can key them. Command names stay as the module's catalogue has them.

namespace rx::traffic {

inline constexpr const char16_t* TrafficLogTitle = u"通信记录";
inline constexpr const char16_t* SentText = u"发送";
inline constexpr const char16_t* ReceivedText = u"接收";

// What a frame carries.
inline constexpr const char16_t* QueryText = u"查询";
inline constexpr const char16_t* ChannelText = u"通道";
inline constexpr const char16_t* NumberText = u"号码";
inline constexpr const char16_t* NoNumbersText = u"无号码";
inline constexpr const char16_t* PasswordText = u"密码";
inline constexpr const char16_t* CountText = u"次数";
inline constexpr const char16_t* IntervalText = u"间隔";
inline constexpr const char16_t* EnabledText = u"启用";
inline constexpr const char16_t* DisabledText = u"不启用";
inline constexpr const char16_t* NoRelayText = u"无";
inline constexpr const char16_t* RelayText = u"继电器";
inline constexpr const char16_t* RelayOnText = u"开";
inline constexpr const char16_t* RelayOffText = u"关";
inline constexpr const char16_t* HighText = u"高";
inline constexpr const char16_t* LowText = u"低";
inline constexpr const char16_t* CoefficientText = u"窗口系数";
inline constexpr const char16_t* AnalogText = u"模拟量";
inline constexpr const char16_t* VersionText = u"版本";
inline constexpr const char16_t* FactoryResetText = u"恢复出厂设置";
inline constexpr const char16_t* NoChannelsText = u"无通道";
inline constexpr const char16_t* ShortFrameText = u"帧不完整";
inline constexpr const char16_t* UnknownCommandName = u"未知命令";

// Why the envelope check dropped a received frame, and what else stands out.
inline constexpr const char16_t* WrongPreambleText = u"丢弃：帧头不符";
inline constexpr const char16_t* WrongOpText = u"丢弃：操作字节不是 03";
inline constexpr const char16_t* UnknownCommandText = u"丢弃：不处理的命令";
inline constexpr const char16_t* SeveralAnswersText = u"含多个应答";
inline constexpr const char16_t* CutText = u"超过 101 字节";

// The window.
inline constexpr const char16_t* TimeHeading = u"时间";
inline constexpr const char16_t* GapHeading = u"间隔 ms";
inline constexpr const char16_t* DirectionHeading = u"方向";
inline constexpr const char16_t* BytesHeading = u"字节";
inline constexpr const char16_t* MeaningHeading = u"内容";
inline constexpr const char16_t* NoteHeading = u"备注";
inline constexpr const char16_t* PauseText = u"暂停";
inline constexpr const char16_t* ClearText = u"清除";
inline constexpr const char16_t* CopyText = u"复制";
inline constexpr const char16_t* SaveText = u"保存";
inline constexpr const char16_t* AllDirectionsText = u"全部";
inline constexpr const char16_t* SaveTitle = u"保存通信记录";
inline constexpr const char16_t* TextFilesFilter = u"文本文件 (*.txt)";
inline constexpr const char16_t* SaveFailedText = u"无法保存通信记录：";

}  // namespace rx::traffic
