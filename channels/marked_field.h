#pragma once
// One control of the channel table seen through its change mark, the text colour:
// text boxes, check boxes and list boxes alike.

#include <variant>

#include "platform/controls.h"

namespace rx::channels {

class MarkedField {
 public:
  MarkedField(TextBox& box) : control_(&box) {}
  MarkedField(CheckBox& box) : control_(&box) {}
  MarkedField(ComboBox& box) : control_(&box) {}

  Colour colour() const {
    return std::visit([](auto* control) { return control->colour(); }, control_);
  }
  void setColour(Colour colour) const {
    std::visit([colour](auto* control) { control->setColour(colour); }, control_);
  }
  bool changed() const { return colour() == ChangedColour; }
  const Control& control() const {
    return *std::visit([](auto* control) -> const Control* { return control; }, control_);
  }

 private:
  std::variant<TextBox*, CheckBox*, ComboBox*> control_;
};

}  // namespace rx::channels
