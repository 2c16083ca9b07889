#include "link/requests.h"

#include "link/frame.h"

namespace rx::link {
namespace {

void sendBare(Transmitter& tx, Command command, std::uint8_t op) {
  tx.TxBuf[CommandIndex] = command;
  tx.TxBuf[OpIndex] = op;
  tx.TxLast = OpIndex;
  tx.UartSend(tx.TxLast);
}

void sendCodeQuery(Transmitter& tx, Command command, const Text& code) {
  tx.TxBuf[CommandIndex] = command;
  tx.TxBuf[OpIndex] = OpQuery;
  tx.TxBuf[PayloadIndex] = code.empty() ? 0 : charByte(code.front());
  tx.TxLast = PayloadIndex;
  tx.UartSend(tx.TxLast);
}

}  // namespace

std::uint8_t charByte(char16_t c) {
  // Payload texts hold ASCII only; anything else has no one-byte form and goes as '?'.
  return c < 0x80 ? static_cast<std::uint8_t>(c) : static_cast<std::uint8_t>('?');
}

void SendFactoryReset(Transmitter& tx) {
  tx.TxBuf[CommandIndex] = FactoryReset;
  tx.TxLast = CommandIndex;
  tx.UartSend(tx.TxLast);
}

void SendPwsQuery(Transmitter& tx) { sendBare(tx, PWS, OpQuery); }
void SendAlarmQuery(Transmitter& tx) { sendBare(tx, Alarm, OpQuery); }
void SendMsgVQuery(Transmitter& tx) { sendBare(tx, MsgV, OpQuery); }
// The analog read carries OpSet although it reads: the module expects it so.
void SendADRead(Transmitter& tx) { sendBare(tx, ADRead, OpSet); }
void SendWndCftQuery(Transmitter& tx) { sendBare(tx, WndCft, OpQuery); }
void SendSoftVerQuery(Transmitter& tx) { sendBare(tx, SoftVer, OpQuery); }

void SendTelNumQuery(Transmitter& tx, const Text& code) { sendCodeQuery(tx, TelNum, code); }
void SendAlarmMsgQuery(Transmitter& tx, const Text& code) { sendCodeQuery(tx, AlarmMsg, code); }
void SendMsgSendQuery(Transmitter& tx, const Text& code) { sendCodeQuery(tx, MsgSend, code); }

}  // namespace rx::link
