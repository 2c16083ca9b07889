// A check box bound to a CheckBox: the mouse going down is an event of its own, before
// the value changes on release; the space bar changes the value without it.
#include <QCheckBox>
#include <QMouseEvent>

#include "platform/controls.h"
#include "qt/controls_view.h"
#include "qt/follow.h"
#include "qt/text_colour.h"
#include "qt/translation.h"

namespace rx::qt {
namespace {

class CheckBoxView : public QCheckBox {
 public:
  CheckBoxView(CheckBox& box, QWidget* parent) : QCheckBox(shown(box.caption()), parent), box_(box) {
    connect(this, &QCheckBox::toggled, this, [this](bool ticked) { box_.setValue(ticked ? 1 : 0); });
    follow(box_, this, [](CheckBoxView& view) { view.show(); });
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    box_.pressMouse();  // any button
    QCheckBox::mousePressEvent(event);
  }

 private:
  void show() {
    setChecked(box_.value() != 0);
    showTextColour(*this, box_.colour(), {QPalette::WindowText, QPalette::ButtonText});
  }

  CheckBox& box_;
};

}  // namespace

QCheckBox* makeCheckBox(CheckBox& box, QWidget* parent) { return new CheckBoxView(box, parent); }

}  // namespace rx::qt
