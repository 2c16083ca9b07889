#pragma once
// The twelve alarm channels as the module numbers them, and the texts the table shows
// for them: captions, codes, column headings and the choices of the list boxes.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/text.h"

namespace rx::channels {

inline constexpr int ChannelCount = 12;
inline constexpr int DigitalInputCount = 4;
inline constexpr int ThresholdCount = 8;
inline constexpr int NumberCount = 5;  // phone numbers 1..5 a channel may alarm
inline constexpr std::size_t MessageMaxLength = 8;

enum class ChannelKind { DigitalInput, AnalogHigh, AnalogLow };

struct ChannelRow {
  const char16_t* caption;
  ChannelKind kind;
  int screenRow;  // 1 is the top row
};

// By channel index: DI1..DI4, then the four high thresholds, then the four low ones.
inline constexpr std::array<ChannelRow, ChannelCount> ChannelRows{{
    {u"DI1", ChannelKind::DigitalInput, 1},
    {u"DI2", ChannelKind::DigitalInput, 2},
    {u"DI3", ChannelKind::DigitalInput, 3},
    {u"DI4", ChannelKind::DigitalInput, 4},
    {u"AI1高", ChannelKind::AnalogHigh, 5},
    {u"AI2高", ChannelKind::AnalogHigh, 7},
    {u"AI3高", ChannelKind::AnalogHigh, 9},
    {u"AI4高", ChannelKind::AnalogHigh, 11},
    {u"AI1低", ChannelKind::AnalogLow, 6},
    {u"AI2低", ChannelKind::AnalogLow, 8},
    {u"AI3低", ChannelKind::AnalogLow, 10},
    {u"AI4低", ChannelKind::AnalogLow, 12},
}};

// Channel indexes from the top row down: each analog input's high row sits directly
// above its low row.
std::array<int, ChannelCount> screenOrder();

// The character that names channel index in messages: "1".."9", "A", "B", "C".
Text ChannelCode(int index);
// The channel a code byte of a reply names, if any.
std::optional<int> channelOfCode(std::uint8_t code);

// Column headings, left to right.
inline constexpr const char16_t* EnabledHeading = u"通道有效";
inline constexpr const char16_t* LevelHeading = u"报警电平";
inline constexpr const char16_t* RelayHeading = u"报警继电器";
inline constexpr const char16_t* NumbersHeading = u"报警号码";
inline constexpr const char16_t* MessageHeading = u"报警信息";
inline constexpr std::array<const char16_t*, 5> ColumnHeadings{
    EnabledHeading, LevelHeading, RelayHeading, NumbersHeading, MessageHeading};

// The name of a row's control: the row's caption, a space and the column's heading
// (for a number box "号码k"), as a person reading the table would call it.
Text rowFieldName(int channel, std::u16string_view heading);
// "号码1".."号码5".
Text numberCaption(int number);

inline constexpr const char16_t* LevelHigh = u"高";
inline constexpr const char16_t* LevelLow = u"低";
inline constexpr std::array<const char16_t*, 2> LevelChoices{LevelHigh, LevelLow};
inline constexpr const char16_t* NoRelay = u"无";
inline constexpr std::array<const char16_t*, 4> RelayChoices{NoRelay, u"继电器1", u"继电器2",
                                                             u"继电器3"};

}  // namespace rx::channels
