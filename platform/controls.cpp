/*
 * Holds the state of the controls and reports changes to it. Where a setter compares first, an
 * equal value raises nothing; otherwise the value is stored, viewChanged is raised, and then the
 * control's own event if it has one, so handlers meet the new state. Operator actions check
 * usable() first, then go through the setters or raise their event directly.
 */
#include "platform/controls.h"

#include <algorithm>
#include <utility>

namespace rx {

void Control::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  refreshView();
}

bool Control::usable() const {
  for (const Control* c = this; c != nullptr; c = c->container_)
    if (!c->enabled_) return false;
  return true;
}

void Control::setToolTip(Text tip) {
  toolTip_ = std::move(tip);
  refreshView();
}

void Control::setHighlighted(bool highlighted) {
  if (highlighted_ == highlighted) return;
  highlighted_ = highlighted;
  refreshView();
}

void Label::setCaption(Text caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  refreshView();
}

void Button::setVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  refreshView();
}

void Button::press() {
  if (usable() && visible_) click();
}

void Picture::press() {
  if (usable()) click();
}

void TextBox::setText(Text text) {
  // This also ends the recursion when a change handler sets the text to what it already holds.
  if (text_ == text) return;
  text_ = std::move(text);
  refreshView();
  change();
}

void TextBox::setColour(Colour colour) {
  if (colour_ == colour) return;
  colour_ = colour;
  refreshView();
}

void TextBox::setReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  refreshView();
}

void TextBox::setCentred(bool centred) {
  centred_ = centred;
  refreshView();
}

int TextBox::typeKey(int code) {
  if (!usable() || readOnly_) return 0;
  keyPress(code);
  // keyPress takes code by reference, so these tests see what the handlers left: 0 edits nothing,
  // and a replaced code is the one appended.
  if (code == KeyBackspace) {
    if (!text_.empty()) setText(text_.substr(0, text_.size() - 1));
  } else if (code != 0 && code != KeyEnter) {
    setText(text_ + static_cast<char16_t>(code));
  }
  return code;
}

void TextBox::typeText(const Text& text) {
  for (char16_t unit : text) typeKey(unit);
}

void TextBox::paste(const Text& text) {
  if (!usable() || readOnly_) return;
  // The whole insertion raises one change and no keyPress, so a handler that filters keys does not
  // see pasted text.
  setText(text_ + text);
}

void CheckBox::setValue(int value) {
  if (value_ == value) return;
  value_ = value;
  refreshView();
  click();
}

void CheckBox::setColour(Colour colour) {
  if (colour_ == colour) return;
  colour_ = colour;
  refreshView();
}

void CheckBox::pressMouse() {
  if (usable()) mouseDown();
}

void CheckBox::clickWithMouse() {
  if (!usable()) return;
  mouseDown();
  setValue(value_ == 0 ? 1 : 0);
}

void CheckBox::pressSpace() {
  if (usable()) setValue(value_ == 0 ? 1 : 0);
}

void ComboBox::setText(Text text) {
  const auto item = std::find(items_.begin(), items_.end(), text);
  show(std::move(text), item == items_.end() ? std::nullopt
                                             : std::optional<std::size_t>(item - items_.begin()));
}

void ComboBox::show(Text text, std::optional<std::size_t> selected) {
  const bool textChanged = text_ != text;
  // With the same text the selection can still move, between items that read alike; the view is
  // then refreshed without raising change.
  if (!textChanged && selected_ == selected) return;
  text_ = std::move(text);
  selected_ = selected;
  refreshView();
  if (textChanged) change();
}

// The text shown is kept, so addItem can select it again while the list is refilled.
void ComboBox::clear() {
  items_.clear();
  selected_.reset();
  refreshView();
}

void ComboBox::addItem(Text item) {
  if (!selected_ && item == text_) selected_ = items_.size();
  items_.push_back(std::move(item));
  refreshView();
}

void ComboBox::setSelectedIndex(std::size_t index) {
  // Passing the index itself selects the item asked for, where setText would take the first of two
  // equal texts.
  if (index < items_.size()) show(items_[index], index);
}

void ComboBox::setColour(Colour colour) {
  if (colour_ == colour) return;
  colour_ = colour;
  refreshView();
}

void ComboBox::choose(std::size_t index) {
  if (!usable() || index >= items_.size()) return;
  if (text_ != items_[index] || selected_ != index) {
    text_ = items_[index];
    selected_ = index;
    refreshView();
  }
  // Raised even when the entry picked is the one already shown.
  choice();
}

int ComboBox::typeKey(int code) {
  if (!usable()) return 0;
  keyPress(code);
  return code;
}

void ProgressBar::setValue(int value) {
  value = std::clamp(value, 0, 100);
  if (value_ == value) return;
  value_ = value;
  refreshView();
}

void StatusBar::setPanel(std::size_t n, Text text) {
  // Panel 1 is element 0; an n of 0 wraps to a huge index, and at() throws for it as for an n past
  // the end.
  Text& panel = panels_.at(n - 1);
  if (panel == text) return;
  panel = std::move(text);
  refreshView();
}

void StatusBar::pressPanel(std::size_t n) {
  if (usable() && n >= 1 && n <= panels_.size()) panelClick(n);
}

}  // namespace rx
