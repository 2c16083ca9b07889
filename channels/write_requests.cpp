#include "channels/write_requests.h"

#include "channels/channel_rows.h"
#include "link/frame.h"
#include "link/requests.h"

namespace rx::channels {
namespace {

void beginSet(link::Transmitter& tx, link::Command command) {
  tx.TxBuf[link::CommandIndex] = command;
  tx.TxBuf[link::OpIndex] = link::OpSet;
}

void finish(link::Transmitter& tx, std::size_t lastIndex) {
  tx.TxLast = static_cast<std::uint8_t>(lastIndex);
  tx.UartSend(tx.TxLast);
}

// One byte a character. A text of another length than the layout's is never read past
// its end nor sent short; the payload builders always give the layout's length.
void sendAscii(link::Transmitter& tx, link::Command command, const Text& text, std::size_t length) {
  if (text.size() != length) return;
  beginSet(tx, command);
  for (std::size_t k = 0; k < length; ++k)
    tx.TxBuf[link::PayloadIndex + k] = link::charByte(text[k]);
  finish(tx, link::PayloadIndex + length - 1);
}

}  // namespace

void SendAlarmSet(link::Transmitter& tx, MessageBox& boxes, const Text& text) {
  if (text.size() != 3) {
    msgBox(boxes, u"未正确输入报警次数及时间！");
    return;
  }
  sendAscii(tx, link::Alarm, text, 3);
}

void SendAlarmMsgSet(link::Transmitter& tx, const Text& text) {
  // TxBuf has room for the eight code units a message may hold, and no more.
  if (text.size() < 2 || text[1] < u'0' || text[1] > u'0' + MessageMaxLength) return;
  const std::size_t n = text[1] - u'0';
  if (text.size() != 2 + n) return;
  beginSet(tx, link::AlarmMsg);
  tx.TxBuf[link::PayloadIndex] = link::charByte(text[0]);
  tx.TxBuf[link::PayloadIndex + 1] = static_cast<std::uint8_t>(n);
  for (std::size_t k = 0; k < n; ++k) {
    const char16_t unit = text[2 + k];
    tx.TxBuf[12 + 2 * k] = static_cast<std::uint8_t>(unit >> 8);
    tx.TxBuf[13 + 2 * k] = static_cast<std::uint8_t>(unit & 0xFF);
  }
  finish(tx, 11 + 2 * n);
}

void SendMsgSendSet(link::Transmitter& tx, const Text& text) {
  sendAscii(tx, link::MsgSend, text, 3);
}

void SendMsgVSet(link::Transmitter& tx, const Text& text) { sendAscii(tx, link::MsgV, text, 18); }

void SendChannelMaskSet(link::Transmitter& tx, const Text& text) {
  if (text.size() != 4) return;
  sendAscii(tx, link::ChannelMask, text.substr(2, 2) + text.substr(0, 2), 4);
}

void SendWndCftSet(link::Transmitter& tx, std::uint8_t b) {
  beginSet(tx, link::WndCft);
  tx.TxBuf[link::PayloadIndex] = b;
  finish(tx, link::PayloadIndex);
}

}  // namespace rx::channels
