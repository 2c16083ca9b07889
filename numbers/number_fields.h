#pragma once
// The five alarm numbers as the frame holds them: one field each, named on the line by
// its number code, the ASCII digit "1" to "5".

#include <array>
#include <cstddef>

#include "config/field_id.h"
#include "platform/controls.h"
#include "platform/field_marks.h"
#include "platform/text.h"

namespace rx::numbers {

inline constexpr std::size_t NumberCount = 5;
inline constexpr std::size_t NumberDigits = 11;
// What an emptied changed field is set to when the operator accepts it.
inline const Text DefaultNumber = u"13500000000";

// In number order; index 0 is number 1.
using NumberFields = std::array<TextBox*, NumberCount>;
// By config::alarmNumberField(index).
using NumberMarks = FieldMarks<config::FieldId>;

inline Text numberCode(std::size_t index) { return Text(1, static_cast<char16_t>(u'1' + index)); }

}  // namespace rx::numbers
