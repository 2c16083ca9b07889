#pragma once
// The twelve alarm channels as the module numbers them, and the texts the table shows
// for them: captions, codes, column headings and the choices of the list boxes.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/text.h"
#include "platform/texts.h"

namespace rx::config {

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
    {RX_TR("rx", "AI1高"), ChannelKind::AnalogHigh, 5},
    {RX_TR("rx", "AI2高"), ChannelKind::AnalogHigh, 7},
    {RX_TR("rx", "AI3高"), ChannelKind::AnalogHigh, 9},
    {RX_TR("rx", "AI4高"), ChannelKind::AnalogHigh, 11},
    {RX_TR("rx", "AI1低"), ChannelKind::AnalogLow, 6},
    {RX_TR("rx", "AI2低"), ChannelKind::AnalogLow, 8},
    {RX_TR("rx", "AI3低"), ChannelKind::AnalogLow, 10},
    {RX_TR("rx", "AI4低"), ChannelKind::AnalogLow, 12},
}};

// Channel indexes from the top row down: each analog input's high row sits directly
// above its low row.
std::array<int, ChannelCount> screenOrder();

// The character that names channel index in messages: "1".."9", "A", "B", "C".
Text ChannelCode(int index);
// The channel a code byte of a reply names, if any.
std::optional<int> channelOfCode(std::uint8_t code);

// Column headings, left to right.
inline constexpr const char16_t* EnabledHeading = RX_TR("rx", "通道有效");
inline constexpr const char16_t* LevelHeading = RX_TR("rx", "报警电平");
inline constexpr const char16_t* RelayHeading = RX_TR("rx", "报警继电器");
inline constexpr const char16_t* NumbersHeading = RX_TR("rx", "报警号码");
inline constexpr const char16_t* MessageHeading = RX_TR("rx", "报警信息");
inline constexpr std::array<const char16_t*, 5> ColumnHeadings{
    EnabledHeading, LevelHeading, RelayHeading, NumbersHeading, MessageHeading};

// The name of a row's control: the row's caption, a space and the column's heading
// (for a number box "号码k"), as a person reading the table would call it.
Text rowFieldName(int channel, std::u16string_view heading);
// "号码1".."号码5".
Text numberCaption(int number);

inline constexpr const char16_t* LevelHigh = RX_TR("rx", "高");
inline constexpr const char16_t* LevelLow = RX_TR("rx", "低");
inline constexpr std::array<const char16_t*, 2> LevelChoices{LevelHigh, LevelLow};
inline constexpr const char16_t* NoRelay = RX_TR("rx", "无");
inline constexpr std::array<const char16_t*, 4> RelayChoices{NoRelay, RX_TR("rx", "继电器1"), RX_TR("rx", "继电器2"),
                                                             RX_TR("rx", "继电器3")};

}  // namespace rx::config
