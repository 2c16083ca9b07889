#pragma once
// Keeps a widget in step with a core control for as long as the widget lives.

#include <QPointer>

#include "platform/controls.h"
#include "qt/qt_text.h"
#include "qt/translation.h"
#include "qt/text_colour.h"

namespace rx::qt {

// Shows the control's enabled state and tool tip and runs show(widget), now and after
// every change of the control. A widget deleted before its control is left alone.
template <class W, class Show>
void follow(Control& control, W* widget, Show show) {
  const QPointer<W> alive(widget);
  auto update = [&control, alive, show] {
    if (!alive) return;
    alive->setEnabled(control.enabled());
    alive->setToolTip(shown(control.toolTip()));
    showHighlight(*alive, control.highlighted());
    show(*alive);
  };
  control.viewChanged.connect(update);
  update();
}

}  // namespace rx::qt
