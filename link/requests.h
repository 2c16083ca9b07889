#pragma once
// Request builders without a payload of their own, and the queries that carry one
// code character. Each fills its indexes of TxBuf, sets TxLast and sends.

#include "link/transmitter.h"
#include "platform/text.h"

namespace rx::link {

void SendFactoryReset(Transmitter& tx);
void SendPwsQuery(Transmitter& tx);
void SendAlarmQuery(Transmitter& tx);
void SendMsgVQuery(Transmitter& tx);
void SendADRead(Transmitter& tx);
void SendWndCftQuery(Transmitter& tx);
void SendSoftVerQuery(Transmitter& tx);

// The first character of code (a channel or number code) goes out as one byte.
void SendTelNumQuery(Transmitter& tx, const Text& code);
void SendAlarmMsgQuery(Transmitter& tx, const Text& code);
void SendMsgSendQuery(Transmitter& tx, const Text& code);

// The byte a character of an ASCII payload text goes out as.
std::uint8_t charByte(char16_t c);

}  // namespace rx::link
