// A line edit bound to a TextBox. Every typed character goes through the control's key
// event before it reaches the text, and every change of the text, however made, goes
// to the control, whose change handlers may rewrite it at once.
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/controls.h"
#include "qt/controls_view.h"
#include "qt/follow.h"
#include "qt/text_colour.h"
#include "qt/typed_keys.h"

namespace rx::qt {
namespace {

class TextBoxEdit : public QLineEdit {
 public:
  TextBoxEdit(TextBox& box, QWidget* parent) : QLineEdit(parent), box_(box) {
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { pushText(text); });
    follow(box_, this, [](TextBoxEdit& edit) { edit.show(); });
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const QString typed = typedCharacters(*event);
    if (typed.isEmpty() || box_.readOnly()) {
      QLineEdit::keyPressEvent(event);
      return;
    }
    if (typed.size() == 1) {
      const int original = typed.front().unicode();
      int code = original;
      box_.keyPress(code);
      if (code == original) {
        QLineEdit::keyPressEvent(event);  // as typed: editing keys, Ctrl+V and the rest
        return;
      }
      type(code);
    } else {
      typeEach(typed);
    }
    event->accept();
  }

  // An input method's commit string is typed one character at a time.
  void inputMethodEvent(QInputMethodEvent* event) override {
    if (event->commitString().isEmpty() || box_.readOnly()) {
      QLineEdit::inputMethodEvent(event);
      return;
    }
    QInputMethodEvent endComposition;
    endComposition.setCommitString(QString(), event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&endComposition);
    typeEach(event->commitString());
    if (!event->preeditString().isEmpty()) {
      QInputMethodEvent nextComposition(event->preeditString(), event->attributes());
      QLineEdit::inputMethodEvent(&nextComposition);
    }
    event->accept();
  }

 private:
  void typeEach(const QString& units) {
    for (QChar unit : units) {
      int code = unit.unicode();
      box_.keyPress(code);
      type(code);
    }
  }

  // What a key code left by the key event does to the text at the cursor.
  void type(int code) {
    if (code == KeyBackspace)
      backspace();
    else if (code >= 32 && code != 127 && code <= 0xFFFF)
      insert(QString(QChar(static_cast<char16_t>(code))));
  }

  void pushText(const QString& text) {
    pushing_ = true;
    box_.setText(toText(text));
    pushing_ = false;
    showText();  // a change handler may have rewritten it
  }

  void show() {
    setReadOnly(box_.readOnly());
    setAlignment(box_.centred() ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    showTextColour(*this, box_.colour(), {QPalette::Text});
    if (!pushing_) showText();
  }

  void showText() {
    const QString text = toQString(box_.text());
    if (this->text() != text) setText(text);
  }

  TextBox& box_;
  bool pushing_ = false;
};

}  // namespace

QLineEdit* makeTextBox(TextBox& box, QWidget* parent) { return new TextBoxEdit(box, parent); }

}  // namespace rx::qt
