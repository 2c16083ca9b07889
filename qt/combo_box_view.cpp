// A list box bound to a ComboBox: typed keys go through the control's key event first
// (a swallowed key does nothing, not even a search of the list); the operator's pick
// is a choice, and what the program writes is shown without one.
#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>

#include "platform/controls.h"
#include "qt/controls_view.h"
#include "qt/follow.h"
#include "qt/text_colour.h"
#include "qt/translation.h"
#include "qt/typed_keys.h"

namespace rx::qt {
namespace {

class ComboBoxView : public QComboBox {
 public:
  ComboBoxView(ComboBox& box, QWidget* parent) : QComboBox(parent), box_(box) {
    setEditable(false);
    connect(this, &QComboBox::activated, this, [this](int index) {
      if (index >= 0) box_.choose(static_cast<std::size_t>(index));
    });
    view()->installEventFilter(this);  // keys typed into the open list search it too
    follow(box_, this, [](ComboBoxView& view) { view.show(); });
  }

 protected:
  // The handlers may rewrite the list; the view follows before it opens.
  void showPopup() override {
    box_.dropDown();
    QComboBox::showPopup();
  }

  void keyPressEvent(QKeyEvent* event) override {
    if (swallowed(*event, false)) {
      event->accept();
      return;
    }
    QComboBox::keyPressEvent(event);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == view() && event->type() == QEvent::KeyPress &&
        swallowed(static_cast<QKeyEvent&>(*event), true))
      return true;
    return QComboBox::eventFilter(watched, event);
  }

 private:
  // Raises the key event for a key that types; true when a handler swallowed it.
  // In the open list only character keys count: Enter and Esc pick or close it.
  bool swallowed(const QKeyEvent& event, bool inList) {
    const QString typed = typedCharacters(event);
    if (typed.isEmpty() || (inList && typed.front().unicode() < 32)) return false;
    return box_.typeKey(typed.front().unicode()) == 0;
  }

  void show() {
    QStringList items;
    for (const Text& item : box_.items()) items << shown(item);
    if (items != shownItems()) {
      clear();
      addItems(items);
    }
    const std::optional<std::size_t> selected = box_.selectedIndex();
    const int index = selected ? static_cast<int>(*selected) : -1;
    if (currentIndex() != index) setCurrentIndex(index);
    // A text that is not in the list still shows.
    setPlaceholderText(currentIndex() < 0 ? shown(box_.text()) : QString());
    showTextColour(*this, box_.colour(), {QPalette::Text, QPalette::ButtonText, QPalette::WindowText});
  }

  QStringList shownItems() const {
    QStringList items;
    for (int i = 0; i < count(); ++i) items << itemText(i);
    return items;
  }

  ComboBox& box_;
};

}  // namespace

QComboBox* makeComboBox(ComboBox& box, QWidget* parent) { return new ComboBoxView(box, parent); }

}  // namespace rx::qt
