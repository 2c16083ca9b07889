#pragma once
// Whether the operator changed each field of a screen and whether its value is known,
// kept as state beside the controls. The text colour shows the change mark and is set
// whenever the mark is; nothing reads a colour to learn a mark.

#include <algorithm>
#include <map>
#include <variant>
#include <vector>

#include "platform/controls.h"

namespace rx {

// A control that shows its field's change mark in its text colour.
using MarkedControl = std::variant<TextBox*, CheckBox*, ComboBox*>;

template <class Key>
class FieldMarks {
 public:
  // markAll sets the marks in the order the fields were added.
  void add(const Key& key, MarkedControl control) {
    if (fields_.insert_or_assign(key, Field{control}).second) order_.push_back(key);
  }

  bool marked(const Key& key) const { return fields_.at(key).marked; }
  void setMarked(const Key& key, bool marked) { setMark(fields_.at(key), marked); }
  void markAll(bool marked) {
    for (const Key& key : order_) setMarked(key, marked);
  }

  // Known: read from the module or written to it since the last forgetAll, or marked
  // by the operator (an emptied field included).
  bool known(const Key& key) const {
    const Field& field = fields_.at(key);
    return field.learned || field.marked;
  }
  void learn(const Key& key) { fields_.at(key).learned = true; }
  bool anyKnown() const {
    return std::any_of(order_.begin(), order_.end(), [this](const Key& key) { return known(key); });
  }
  bool allKnown() const {
    return std::all_of(order_.begin(), order_.end(), [this](const Key& key) { return known(key); });
  }
  void forgetAll() {
    for (auto& entry : fields_) entry.second.learned = false;
  }

 private:
  struct Field {
    MarkedControl control;
    bool marked = false;
    bool learned = false;
  };

  static void setMark(Field& field, bool marked) {
    field.marked = marked;
    const Colour colour = marked ? ChangedColour : UnchangedColour;
    std::visit([colour](auto* control) { control->setColour(colour); }, field.control);
  }

  std::map<Key, Field> fields_;
  std::vector<Key> order_;
};

}  // namespace rx
