/*
 * Drives the channel page through its widgets and works out, edit by edit, what the module should
 * hold afterwards. Widgets are found by object name, with the channel's index in brackets for
 * those that repeat on each row. editEveryKind() changes the screen and a copy of the given state
 * side by side but writes nothing; the caller presses the set-all button and compares the module
 * with the returned state.
 */
#include "tests/e2e/channel_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "tests/e2e/operator.h"

namespace rx::e2e {
namespace {

QString indexed(const char* name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

struct Variant {
  const char* count;
  std::uint8_t countValue;
  const char* interval;
  std::uint8_t intervalValue;
  const char* coefficient;
  std::uint8_t coefficientByte;  // 255 counts for 10 V, as the tool writes it
  const char* ai3High;
  std::uint8_t ai3HighByte;  // 256 counts for 10 V, as the module keeps it
  const char* ai4Low;
  std::uint8_t ai4LowByte;
  const char16_t* di1Message;
  const char16_t* ai2HighMessage;
};

// The two scales round differently: 7.5 V is 192 at 256 counts for 10 V but would be 191 at 255.
const Variant Variants[] = {
    {"12", 12, "200", 200, "1.5", 38, "7.5", 192, "0.5", 13, u"前门报警", u"ABCDEFGH"},
    {"4", 4, "45", 45, "0.2", 5, "2.5", 64, "6.0", 154, u"后门", u"abc"},
};

}  // namespace

void ChannelPage::connectTo(const sim::ModuleState& state, const sim::FaultOptions& faults) {
  start(faults, state);
  connect();
  showPage(ChannelPageIndex);
}

void ChannelPage::pressAndWait(const char* objectName, int timeoutMs) {
  pressAndWaitFor(named<QPushButton>(objectName), timeoutMs);
}

sim::ModuleState ChannelPage::editEveryKind(const sim::ModuleState& before, int variant) {
  // The table must already show the given state, because the ticks below flip whatever the boxes
  // hold.
  const Variant& v = Variants[variant % 2];
  sim::ModuleState after = before;
  retype(field("alarmCountField"), v.count);
  after.alarmCount = v.countValue;
  retype(field("alarmIntervalField"), v.interval);
  after.alarmIntervalMinutes = v.intervalValue;
  retype(field("windowCoefficientField"), v.coefficient);
  after.windowCoefficient = v.coefficientByte;
  retype(field("thresholdField", 6), v.ai3High);
  // The thresholds start at channel 4, so field 6 is entry 2 and field 11 is entry 7.
  after.thresholds[2] = v.ai3HighByte;
  retype(field("thresholdField", 11), v.ai4Low);
  after.thresholds[7] = v.ai4LowByte;
  retype(field("messageField", 0), QString::fromUtf16(v.di1Message));
  after.channels[0].message = v.di1Message;
  retype(field("messageField", 5), QString::fromUtf16(v.ai2HighMessage));
  after.channels[5].message = v.ai2HighMessage;
  retype(field("messageField", 11), "");
  after.channels[11].message.clear();
  // An emptied field is named before the write that empties it in the module too.
  boxes.expect(u"以下字段未从模块读取或为空，将按括号中的值写入模块：AI4低 报警信息 (“”) 是否继续？", IdYes);
  // DI2 and DI3 the other way round.
  for (int k : {1, 2}) {
    // The shift binds before the mask. With levels 0x05, DI2 is low and DI3 high; flipping both
    // gives 0x03.
    const bool high = before.diLevels >> k & 1;
    pick(list("levelBox", k), high ? "低" : "高");
    after.diLevels ^= static_cast<std::uint8_t>(1 << k);
  }
  const char* relays[] = {"无", "继电器1", "继电器2", "继电器3"};
  // Moving on by one always changes the relay, and relay 3 wraps round to none.
  after.channels[3].relay = static_cast<std::uint8_t>((before.channels[3].relay + 1) % 4);
  pick(list("relayBox", 3), relays[after.channels[3].relay]);
  tick(box("enabledBox", 0));
  after.channels[0].enabled = !before.channels[0].enabled;
  tick(box("enabledBox", 7));
  after.channels[7].enabled = !before.channels[7].enabled;
  tick(box("number3Box", 5));  // number 3
  // Number n is bit n - 1, so number 3 is 0x04 and number 5 is 0x10.
  after.channels[5].numbers ^= 0x04;
  tick(box("number5Box", 10));  // number 5
  after.channels[10].numbers ^= 0x10;
  return after;
}

QLineEdit& ChannelPage::field(const char* name) { return *named<QLineEdit>(name); }
QLineEdit& ChannelPage::field(const char* name, int index) { return *named<QLineEdit>(indexed(name, index)); }
QComboBox& ChannelPage::list(const char* name, int index) { return *named<QComboBox>(indexed(name, index)); }
QCheckBox& ChannelPage::box(const char* name, int index) { return *named<QCheckBox>(indexed(name, index)); }

}  // namespace rx::e2e
