#pragma once
// The frame of the alarm phone numbers, drawn from its core controls; the tab's page 1
// takes it.

class QGroupBox;
class QWidget;

namespace rx::numbers {
class Numbers;
}  // namespace rx::numbers

namespace rx::qt {

QGroupBox* makeNumbersFrame(numbers::Numbers& numbers, QWidget* parent);

}  // namespace rx::qt
