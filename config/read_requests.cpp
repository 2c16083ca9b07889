/*
 * Turns a position in the configuration sequence, or a number's index, into a request for the
 * link's queue. query sets the command and op bytes, the answer to wait for and replyFits as the
 * length check; keyedQuery adds a key to that, and the public functions put sends, pacing and
 * varying length on top. configurationReadName splits the index at the same bounds as
 * configurationRead, so the two must change together.
 */
#include "config/read_requests.h"

#include "config/channel_rows.h"
#include "link/frame.h"

namespace rx::config {
namespace {

constexpr int AlarmRead = 0;
// Each start follows from the block before it: with twelve channels the messages take 1 to 12, the
// routing bytes 13 to 24, the levels 25 and the window coefficient 26.
constexpr int FirstMessageRead = 1;
constexpr int FirstRoutingRead = FirstMessageRead + ChannelCount;
constexpr int LevelsRead = FirstRoutingRead + ChannelCount;
constexpr int ConfigurationReadSends = 3;

link::Request query(std::uint8_t command, std::uint8_t op = link::OpQuery) {
  link::Request request;
  request.body = {command, op};
  request.answer = link::AnswerKey{command, std::nullopt};
  request.fits = replyFits;
  return request;
}

link::Request keyedQuery(std::uint8_t command, std::uint8_t key) {
  link::Request request = query(command);
  request.body.push_back(key);
  // The key goes into the awaited answer as well as the body, so that the reply for one channel or
  // number does not stand for another's.
  request.answer->key = key;
  return request;
}

std::uint8_t channelKey(int channel) { return link::charByte(ChannelCode(channel).front()); }

}  // namespace

link::Request configurationRead(int index) {
  link::Request request = index == AlarmRead          ? query(link::Alarm)
                          : index < FirstRoutingRead  ? keyedQuery(link::AlarmMsg, channelKey(index - FirstMessageRead))
                          : index < LevelsRead        ? keyedQuery(link::MsgSend, channelKey(index - FirstRoutingRead))
                          : index == LevelsRead       ? query(link::MsgV)
                                                      : query(link::WndCft);
  request.sends = ConfigurationReadSends;
  // A message's text runs to the end of its frame.
  request.lengthVaries = index >= FirstMessageRead && index < FirstRoutingRead;
  return request;
}

Text configurationReadName(int index) {
  if (index == AlarmRead) return RX_TR("rx", "报警次数");
  if (index < FirstRoutingRead) return rowFieldName(index - FirstMessageRead, MessageHeading);
  if (index < LevelsRead) return rowFieldName(index - FirstRoutingRead, NumbersHeading);
  if (index == LevelsRead) return LevelHeading;
  return RX_TR("rx", "窗口系数");
}

link::Request numberRead(int index) {
  link::Request request = keyedQuery(link::TelNum, static_cast<std::uint8_t>('1' + index));
  request.holdMs = NumberPaceMs;
  request.sends = ConfigurationReadSends;
  return request;
}

link::Request versionRead() { return query(link::SoftVer); }
// The analog read carries the write op although it reads: the module expects it so.
link::Request analogRead() {
  link::Request request = query(link::ADRead, link::OpSet);
  return request;
}
link::Request passwordRead() { return query(link::PWS); }

bool replyFits(const link::Frame& frame) {
  const std::size_t count = frame.count;
  switch (frame[link::CommandIndex]) {
    // Eleven bytes come before the text, so n characters make 11 + 2n bytes: none gives 11, eight
    // give 27, and an even count means half a character.
    case link::AlarmMsg:
      // Code, then up to eight characters of two bytes each.
      return count >= 11 && count <= 27 && count % 2 == 1;
    case link::PWS:
      return count >= 14;
    case link::TelNum:
      return count >= 17;
    case link::Alarm:
    case link::MsgSend:
      return count >= 12;
    // The level byte is at 10 and the eight thresholds at 11 to 18, hence 19 bytes.
    case link::MsgV:
      return count >= 19;
    case link::ADRead:
      return count >= 14;
    case link::WndCft:
      return count >= 11;
    case link::SoftVer:
      return count >= 16;
    default:
      return false;
  }
}

}  // namespace rx::config
