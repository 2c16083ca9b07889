/*
 * Calls back when the left button is released inside the label, so dragging off cancels the click.
 */
#include "qt/clickable_label.h"

#include <QMouseEvent>

namespace rx::qt {

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) clicked_();
}

}  // namespace rx::qt
