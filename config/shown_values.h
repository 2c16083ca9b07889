#pragma once
// Values as the screen shows them, for messages that name a field's value.

#include <cstdint>
#include <optional>
#include <string>

#include "config/configuration.h"
#include "platform/text.h"

namespace rx::config {

Text shownEnabled(const std::optional<bool>& checked);
Text shownLevel(const std::optional<Level>& level);
Text shownVolts(const std::optional<std::uint8_t>& tenths);
Text shownRelay(const std::optional<std::uint8_t>& relay);
Text shownWhole(const std::optional<std::uint8_t>& value);
Text shownMinutes(const std::optional<std::uint8_t>& minutes);
Text shownMessage(const std::optional<std::u16string>& message);
Text shownNumber(const std::optional<std::string>& digits);

}  // namespace rx::config
