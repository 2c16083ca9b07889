#pragma once
// A label that acts on a left click: a press and a release on it.

#include <functional>
#include <utility>

#include <QLabel>

namespace rx::qt {

class ClickableLabel : public QLabel {
 public:
  ClickableLabel(std::function<void()> clicked, QWidget* parent)
      : QLabel(parent), clicked_(std::move(clicked)) {}

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::function<void()> clicked_;
};

}  // namespace rx::qt
