#pragma once
// The controls the logic works on. They are the data: the logic reads and writes their
// text, value and colour; a view (the Qt binding, or a test) draws them and feeds the
// operator's actions in through the operator-side members, which act only while the
// control is usable (enabled, and inside enabled containers).

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/colour.h"
#include "platform/event.h"
#include "platform/text.h"

namespace rx {

// Character codes of the key event.
inline constexpr int KeyBackspace = 8;
inline constexpr int KeyEnter = 13;

class Control {
 public:
  explicit Control(Control* container = nullptr) : container_(container) {}
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control() = default;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // The operator can reach the control: it and every container around it are enabled.
  bool usable() const;

  const Text& toolTip() const { return toolTip_; }
  void setToolTip(Text tip);

  // Drawn apart from its neighbours to point the operator at it; no change mark.
  bool highlighted() const { return highlighted_; }
  void setHighlighted(bool highlighted);

  // Raised after any property a view shows has changed.
  Event<> viewChanged;

 protected:
  void refreshView() { viewChanged(); }

 private:
  Control* container_;
  bool enabled_ = true;
  bool highlighted_ = false;
  Text toolTip_;
};

// A frame or tab control: groups controls; disabling it makes all of them unusable.
class Container : public Control {
 public:
  explicit Container(Control* container = nullptr, Text caption = {})
      : Control(container), caption_(std::move(caption)) {}
  const Text& caption() const { return caption_; }

 private:
  Text caption_;
};

class Label : public Control {
 public:
  explicit Label(Control* container = nullptr, Text caption = {})
      : Control(container), caption_(std::move(caption)) {}
  const Text& caption() const { return caption_; }
  void setCaption(Text caption);

 private:
  Text caption_;
};

class Button : public Control {
 public:
  explicit Button(Control* container = nullptr, Text caption = {})
      : Control(container), caption_(std::move(caption)) {}
  const Text& caption() const { return caption_; }
  // A cancel button also fires on the Esc key.
  bool isCancel() const { return cancel_; }
  void setCancel(bool cancel) { cancel_ = cancel; }
  // A button offered only now and then is hidden the rest of the time.
  bool visible() const { return visible_; }
  void setVisible(bool visible);

  Event<> click;
  void press();  // operator: a click or Esc on a cancel button; nothing while hidden

 private:
  Text caption_;
  bool cancel_ = false;
  bool visible_ = true;
};

// A picture that opens something when clicked.
class Picture : public Control {
 public:
  using Control::Control;
  Event<> click;
  void press();
};

class TextBox : public Control {
 public:
  using Control::Control;

  const Text& text() const { return text_; }
  // Raises change when the text differs from what it holds; a change handler may set
  // the text again, and that nested change runs to its end first.
  void setText(Text text);
  Colour colour() const { return colour_; }
  void setColour(Colour colour);
  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool readOnly);
  // Shows the text centred instead of from the left.
  bool centred() const { return centred_; }
  void setCentred(bool centred);

  // Raised for every typed character before it reaches the text; a handler swallows
  // the key by setting the code to 0.
  Event<int&> keyPress;
  Event<> change;

  // Operator: the key event, then, unless swallowed, the edit at the end of the text
  // (Backspace removes the last code unit). Returns the code after the handlers.
  int typeKey(int code);
  void typeText(const Text& text);  // one key a code unit, as an input method commits
  // Operator: text inserted without a key (the context menu's paste).
  void paste(const Text& text);

 private:
  Text text_;
  Colour colour_ = DefaultTextColour;
  bool readOnly_ = false;
  bool centred_ = false;
};

class CheckBox : public Control {
 public:
  explicit CheckBox(Control* container = nullptr, Text caption = {})
      : Control(container), caption_(std::move(caption)) {}

  const Text& caption() const { return caption_; }
  int value() const { return value_; }
  // Raises click when the value changes, whoever changes it.
  void setValue(int value);
  Colour colour() const { return colour_; }
  void setColour(Colour colour);

  Event<> mouseDown;  // any mouse button going down on the box
  Event<> click;      // the value changed

  // Operator actions.
  void pressMouse();       // press and release outside: no value change
  void clickWithMouse();   // press, then the value toggles
  void pressSpace();       // the value toggles, no mouse event

 private:
  Text caption_;
  int value_ = 0;
  Colour colour_ = DefaultTextColour;
};

class ComboBox : public Control {
 public:
  using Control::Control;

  const Text& text() const { return text_; }
  // The program's write: raises change when the text differs, never choice. The text of
  // an item selects that item; any other text selects none.
  void setText(Text text);
  const std::vector<Text>& items() const { return items_; }
  void clear();
  void addItem(Text item);
  // The item shown, whatever its text reads in the operator's language; none while the
  // box shows a text that is none of its items.
  std::optional<std::size_t> selectedIndex() const { return selected_; }
  // The program's selection: the item's text through setText.
  void setSelectedIndex(std::size_t index);
  Colour colour() const { return colour_; }
  void setColour(Colour colour);

  Event<int&> keyPress;  // a handler swallows the key by setting the code to 0
  Event<> change;        // the program set a different text
  Event<> choice;        // the operator picked a list entry
  Event<> dropDown;      // the operator opens the list, before it shows

  // Operator: picks entry index from the list; the text takes it without change.
  void choose(std::size_t index);
  // Operator: a typed key; a list box takes no typed text, so only the event is raised.
  int typeKey(int code);

 private:
  // The text shown, set to that of item `selected` (none: any text).
  void show(Text text, std::optional<std::size_t> selected);

  Text text_;
  std::vector<Text> items_;
  std::optional<std::size_t> selected_;
  Colour colour_ = DefaultTextColour;
};

class ProgressBar : public Control {
 public:
  using Control::Control;
  int value() const { return value_; }
  // Shows at most 100 and at least 0, whatever the count behind it holds.
  void setValue(int value);

 private:
  int value_ = 0;
};

class StatusBar : public Control {
 public:
  explicit StatusBar(std::size_t panels, Control* container = nullptr)
      : Control(container), panels_(panels) {}
  std::size_t panelCount() const { return panels_.size(); }
  // Panels count from 1.
  const Text& panel(std::size_t n) const { return panels_.at(n - 1); }
  void setPanel(std::size_t n, Text text);

  Event<std::size_t> panelClick;
  void pressPanel(std::size_t n);

 private:
  std::vector<Text> panels_;
};

}  // namespace rx
