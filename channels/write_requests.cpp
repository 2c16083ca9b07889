#include "channels/write_requests.h"

#include <vector>

#include "config/channel_rows.h"
#include "link/frame.h"
#include "link/requests.h"
#include "platform/texts.h"

namespace rx::channels {
namespace {

// One byte a character. A text of another length than the layout's is never read past
// its end nor sent short; the payload builders always give the layout's length.
void sendAscii(link::Transmitter& tx, link::Command command, const Text& text, std::size_t length) {
  if (text.size() != length) return;
  std::vector<std::uint8_t> body{command, link::OpSet};
  for (std::size_t k = 0; k < length; ++k) body.push_back(link::charByte(text[k]));
  tx.send(body);
}

}  // namespace

void sendAlarmWrite(link::Transmitter& tx, MessageBox& boxes, const Text& text) {
  if (text.size() != 3) {
    msgBox(boxes, RX_TR("rx", "未正确输入报警次数及时间！"));
    return;
  }
  sendAscii(tx, link::Alarm, text, 3);
}

void sendMessageWrite(link::Transmitter& tx, const Text& text) {
  // A request has room for the eight code units a message may hold, and no more.
  if (text.size() < 2 || text[1] < u'0' || text[1] > u'0' + config::MessageMaxLength) return;
  const std::size_t n = text[1] - u'0';
  if (text.size() != 2 + n) return;
  std::vector<std::uint8_t> body{link::AlarmMsg, link::OpSet, link::charByte(text[0]),
                                 static_cast<std::uint8_t>(n)};
  for (std::size_t k = 0; k < n; ++k) {
    const char16_t unit = text[2 + k];
    body.push_back(static_cast<std::uint8_t>(unit >> 8));
    body.push_back(static_cast<std::uint8_t>(unit & 0xFF));
  }
  tx.send(body);
}

void sendRoutingWrite(link::Transmitter& tx, const Text& text) {
  sendAscii(tx, link::MsgSend, text, 3);
}

void sendLevelsWrite(link::Transmitter& tx, const Text& text) { sendAscii(tx, link::MsgV, text, 18); }

void sendEnableWrite(link::Transmitter& tx, const Text& text) {
  if (text.size() != 4) return;
  sendAscii(tx, link::ChannelMask, text.substr(2, 2) + text.substr(0, 2), 4);
}

void sendCoefficientWrite(link::Transmitter& tx, std::uint8_t b) {
  tx.send({link::WndCft, link::OpSet, b});
}

}  // namespace rx::channels
