// Every command's request and answer in words, and each reason a received frame stands out.
#include <gtest/gtest.h>

#include "link/frame.h"
#include "platform/text.h"
#include "tests/support/fake_serial_port.h"
#include "traffic/describe.h"

namespace rx::test {
namespace {

using traffic::Direction;
using link::Verdict;

// Adds no op of its own, unlike replyFrame: where a command has one, rest starts with it. The
// factory reset passes an empty rest, and the relay requests have the relay's digit in that place.
Bytes request(std::uint8_t command, const Bytes& rest) {
  Bytes frame(link::FramePreamble.begin(), link::FramePreamble.end());
  frame.push_back(command);
  append(frame, rest);
  return frame;
}

// The op goes in as a raw byte and the text as character codes, so ascii(3, "2") gives 0x03 0x32.
Bytes ascii(std::uint8_t op, const std::string& text) {
  Bytes bytes{op};
  append(bytes, text);
  return bytes;
}

// The verdict and cut are handed in, not worked out from the bytes, so each case has to pass ones
// that suit its frame.
traffic::FrameRecord record(Direction direction, const Bytes& bytes, Verdict verdict = Verdict::Accepted,
                            bool cut = false) {
  traffic::FrameRecord r;
  r.direction = direction;
  // Bytes past the record's fixed array are left out, and the copy below uses the same count to
  // stay inside it. Clipping here does not set cut.
  r.count = static_cast<std::uint8_t>(std::min(bytes.size(), r.bytes.size()));
  std::copy_n(bytes.begin(), r.count, r.bytes.begin());
  r.verdict = verdict;
  r.cut = cut;
  return r;
}

// A case without a note still checks one: the default demands that frameNote returns nothing.
struct Case {
  const char* name;
  traffic::FrameRecord frame;
  const char* meaning;
  const char* note = "";
};

// Uses EXPECT, so one wrong wording does not hide the cases after it; the name tells which one
// failed.
void expectCases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(utf8(traffic::describeFrame(c.frame)), c.meaning) << c.name;
    EXPECT_EQ(utf8(traffic::frameNote(c.frame)), c.note) << c.name;
  }
}

TEST(DescribeFrame, Requests) {
  const auto sent = [](std::uint8_t command, const Bytes& rest) { return record(Direction::Sent, request(command, rest)); };
  // In "C1E" the hex digit C is the count, 12, and 1E the interval, 30. The last digit of "545" is
  // 5, bits 0 and 2, hence numbers 1 and 3. In "0301" the first pair gives channels 1 and 2, and
  // the second pair begins at channel 9. The levels start with 0B, bits 0, 1 and 3, so only DI3 is
  // low; the pairs after it are decimal tenths of a volt, "15" being 1.5 V.
  expectCases({
      {"factory reset", sent(link::FactoryReset, {}), "FactoryReset 恢复出厂设置"},
      {"password query", sent(link::PWS, {3}), "PWS 查询"},
      {"password set", sent(link::PWS, {1, 0x00, 0x41, 0x4E, 0x2D}), "PWS 密码: A中"},
      {"number query", sent(link::TelNum, ascii(3, "2")), "TelNum 查询 号码2"},
      {"number set", sent(link::TelNum, ascii(1, "213500000000")), "TelNum 号码2: 13500000000"},
      {"number set cut short", sent(link::TelNum, ascii(1, "21350")), "TelNum 帧不完整"},
      {"alarm query", sent(link::Alarm, {3}), "Alarm 查询"},
      {"alarm set", sent(link::Alarm, ascii(1, "C1E")), "Alarm 次数 12, 间隔 30"},
      {"message query", sent(link::AlarmMsg, ascii(3, "5")), "AlarmMsg 查询 通道5"},
      {"message set", sent(link::AlarmMsg, {1, '1', 2, 0x62, 0xA5, 0x8B, 0x66}), "AlarmMsg 通道1: 报警"},
      {"empty message set", sent(link::AlarmMsg, {1, 'C', 0}), "AlarmMsg 通道12:"},
      {"routing query", sent(link::MsgSend, ascii(3, "A")), "MsgSend 查询 通道10"},
      {"routing set", sent(link::MsgSend, ascii(1, "545")), "MsgSend 通道5: 继电器2, 号码 1 3"},
      {"routing set relay 3", sent(link::MsgSend, ascii(1, "180")), "MsgSend 通道1: 继电器3, 无号码"},
      {"levels query", sent(link::MsgV, {3}), "MsgV 查询"},
      {"levels set", sent(link::MsgV, ascii(1, "0B1505000000000099")),
       "MsgV DI1高 DI2高 DI3低 DI4高, AI1高 1.5 V, AI2高 0.5 V, AI3高 0.0 V, AI4高 0.0 V, AI1低 0.0 V, "
       "AI2低 0.0 V, AI3低 0.0 V, AI4低 9.9 V"},
      {"enable set", sent(link::ChannelMask, ascii(1, "0301")), "ChannelMask 启用 通道1 2 9"},
      {"none enabled", sent(link::ChannelMask, ascii(1, "0000")), "ChannelMask 启用 无通道"},
      {"relay on", sent(link::Relay, ascii('1', "_")), "Relay 继电器1 开"},
      {"relay off", sent(link::Relay, ascii('3', "Q")), "Relay 继电器3 关"},
      {"analog read", sent(link::ADRead, {1}), "ADRead 查询"},
      {"coefficient query", sent(link::WndCft, {3}), "WndCft 查询"},
      {"coefficient set", sent(link::WndCft, {1, 26}), "WndCft 窗口系数 1.02 V"},
      {"version query", sent(link::SoftVer, {3}), "SoftVer 查询"},
  });
}

TEST(DescribeFrame, Answers) {
  const auto answer = [](std::uint8_t command, const Bytes& payload) {
    return record(Direction::Received, replyFrame(command, payload));
  };
  // Level bytes span 10 V over 255: 32 is about 1.25 and shows as 1.3 V, 53 is about 2.08 and
  // shows as 2.1 V. A phone number packs two digits in a byte, and its leading 0 is dropped. A
  // code that names no number or channel appears in hex, '6' as (36). Message text is two-byte
  // units, high byte first: 0x0007 becomes the replacement character, and the odd 0x4E at the end
  // is left out.
  expectCases({
      {"password", answer(link::PWS, {0x00, 0x41, 0x4E, 0x2D}), "PWS 密码: A中"},
      {"number", answer(link::TelNum, {'2', 0x01, 0x35, 0x00, 0x00, 0x00, 0x00}), "TelNum 号码2: 13500000000"},
      {"number of no code", answer(link::TelNum, {'6', 0x01, 0x38, 0x12, 0x34, 0x56, 0x78}),
       "TelNum 号码 (36): 13812345678"},
      {"alarm", answer(link::Alarm, {3, 255}), "Alarm 次数 3, 间隔 255"},
      {"handshake without payload", answer(link::Alarm, {}), "Alarm 帧不完整"},
      {"message", answer(link::AlarmMsg, {'5', 0x9A, 0xD8, 0x4E, 0x2D}), "AlarmMsg 通道5: 高中"},
      {"message with a control character", answer(link::AlarmMsg, {'B', 0x00, 0x07, 0x4E}), "AlarmMsg 通道11: \uFFFD"},
      {"message with a C1 control and a line separator", answer(link::AlarmMsg, {'B', 0x00, 0x85, 0x20, 0x28}),
       "AlarmMsg 通道11: \uFFFD\uFFFD"},
      {"routing", answer(link::MsgSend, {'5', 0xE3}), "MsgSend 通道5: 启用, 继电器3, 号码 1 2"},
      {"routing all clear", answer(link::MsgSend, {'D', 0x00}), "MsgSend 通道 (44): 不启用, 无, 无号码"},
      {"levels", answer(link::MsgV, {0x05, 0, 32, 128, 255, 26, 51, 52, 53}),
       "MsgV DI1高 DI2低 DI3高 DI4低, AI1高 0.0 V, AI2高 1.3 V, AI3高 5.0 V, AI4高 10.0 V, AI1低 1.0 V, "
       "AI2低 2.0 V, AI3低 2.0 V, AI4低 2.1 V"},
      {"analog", answer(link::ADRead, {0, 32, 128, 255}), "ADRead 模拟量1 0.0 V, 模拟量2 1.3 V, 模拟量3 5.0 V, 模拟量4 10.0 V"},
      {"coefficient", answer(link::WndCft, {32}), "WndCft 窗口系数 1.3 V"},
      {"version", answer(link::SoftVer, {'V', '1', '.', '0', '.', '2', 'x'}), "SoftVer 版本 V1.0.2"},
  });
}

TEST(DescribeFrame, ReceivedFramesThatStandOut) {
  Bytes wrongPreamble = replyFrame(link::Alarm, {3, 5});
  // With the preamble verdict no meaning is expected at all, only the note.
  wrongPreamble[3] = 0x00;
  // Two whole frames end to end: the words cover the first, and the note tells that more follow.
  Bytes twoAnswers = replyFrame(link::Alarm, {3, 5});
  const Bytes second = replyFrame(link::WndCft, {32});
  append(twoAnswers, second);
  // Of the 140 letters the version shows six, just as the seven-byte version answer loses its
  // last. The length note goes with cut, and joins the verdict's note when a frame has both.
  Bytes overlong = replyFrame(link::SoftVer, Bytes(140, 'A'));
  const auto received = [](const Bytes& bytes, Verdict verdict, bool cut = false) {
    return record(Direction::Received, bytes, verdict, cut);
  };
  expectCases({
      {"preamble", received(wrongPreamble, Verdict::WrongPreamble), "", "丢弃：帧头不符"},
      {"op byte", received(replyFrame(link::SoftVer, {'1'}, link::OpSet), Verdict::WrongOp), "SoftVer",
       "丢弃：操作字节不是 03"},
      {"not handled", received(replyFrame(link::Relay, {}), Verdict::UnknownCommand), "Relay", "丢弃：不处理的命令"},
      {"past the catalogue", received(replyFrame(12, {}), Verdict::UnknownCommand), "未知命令 0C",
       "丢弃：不处理的命令"},
      {"two answers", received(twoAnswers, Verdict::Accepted), "Alarm 次数 3, 间隔 5", "含多个应答"},
      {"over 101 bytes", received(overlong, Verdict::Accepted, true), "SoftVer 版本 AAAAAA", "超过 101 字节"},
      {"dropped and cut", received(Bytes(120, 0x00), Verdict::WrongPreamble, true), "",
       "丢弃：帧头不符；超过 101 字节"},
  });
}

}  // namespace
}  // namespace rx::test
