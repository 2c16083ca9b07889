#pragma once
// Answers the next message box as an operator would, from the event loop it runs.

#include <functional>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace rx::qt::test {

// Waits for the next box, lets the test look at it, and presses one of its buttons.
inline void answerNextBox(QMessageBox::StandardButton press, std::function<void(QMessageBox&)> look = {}) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, press, look] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    if (look) look(*box);
    box->button(press)->click();
  });
  poll->start(10);
}

}  // namespace rx::qt::test
