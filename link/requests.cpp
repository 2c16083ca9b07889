#include "link/requests.h"

#include "link/frame.h"

namespace rx::link {
namespace {

void sendCodeQuery(Transmitter& tx, Command command, const Text& code) {
  tx.send({command, OpQuery, code.empty() ? std::uint8_t{0} : charByte(code.front())});
}

}  // namespace

std::uint8_t charByte(char16_t c) {
  // Payload texts hold ASCII only; anything else has no one-byte form and goes as '?'.
  return c < 0x80 ? static_cast<std::uint8_t>(c) : static_cast<std::uint8_t>('?');
}

void sendFactoryReset(Transmitter& tx) { tx.send({FactoryReset}); }
void sendPasswordQuery(Transmitter& tx) { tx.send({PWS, OpQuery}); }
void sendAlarmQuery(Transmitter& tx) { tx.send({Alarm, OpQuery}); }
void sendLevelsQuery(Transmitter& tx) { tx.send({MsgV, OpQuery}); }
// The analog read carries OpSet although it reads: the module expects it so.
void sendAnalogRead(Transmitter& tx) { tx.send({ADRead, OpSet}); }
void sendCoefficientQuery(Transmitter& tx) { tx.send({WndCft, OpQuery}); }
void sendVersionQuery(Transmitter& tx) { tx.send({SoftVer, OpQuery}); }

void sendNumberQuery(Transmitter& tx, const Text& code) { sendCodeQuery(tx, TelNum, code); }
void sendMessageQuery(Transmitter& tx, const Text& code) { sendCodeQuery(tx, AlarmMsg, code); }
void sendRoutingQuery(Transmitter& tx, const Text& code) { sendCodeQuery(tx, MsgSend, code); }

}  // namespace rx::link
