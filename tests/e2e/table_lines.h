#pragma once
// The alarm channel table as lines of text, one a channel and one for the common
// settings: as the widgets show it, and as they must show a module's state. Equal
// lists mean the operator sees exactly what the module holds; a difference names the
// channel and the field.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QString>

#include "sim/module_state.h"

class QWidget;

namespace rx::e2e {

using Lines = std::vector<std::string>;

// What the main window's table shows.
Lines shownTable(QWidget& mainWindow);
// What it must show after reading this state.
Lines tableOf(const sim::ModuleState& state);
// Equal, or the lines that differ.
::testing::AssertionResult sameTable(const Lines& shown, const Lines& expected);
// A raw byte as the tool shows volts: b × 10 / 256, one decimal, halves up.
QString volts(std::uint8_t b);

}  // namespace rx::e2e
