/*
 * Lays out the progress dialog from the labels and the bar of the core's wait window, then hands
 * over to the base class, which shows and hides it along with that window.
 */
#include "qt/wait_view.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "app/wait.h"
#include "platform/texts.h"
#include "qt/controls_view.h"
#include "qt/translation.h"

namespace rx::qt {

// The last argument makes the view refuse to be closed by the operator.
WaitView::WaitView(app::Wait& wait)
    : WindowView(wait, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint,
                 Placement::CentreOnOwner, false) {
  setObjectName(QStringLiteral("Wait"));
  QLabel* caption = makeLabel(wait.animatedCaption, this);
  QProgressBar* bar = makeProgressBar(wait.progressBar, this);
  QLabel* retry = makeLabel(wait.retryNote, this);
  retry->setObjectName(QStringLiteral("retryNote"));
  caption->setObjectName(QStringLiteral("progressCaption"));
  bar->setObjectName(QStringLiteral("progressBar"));
  bar->setAccessibleName(shown(RX_TR("rx", "进度")));
  // Room for the longest caption, so the dialog does not change size as it animates.
  caption->setMinimumWidth(caption->fontMetrics().horizontalAdvance(shown(RX_TR("rx", "请等待")) + QStringLiteral(">>>>>>>>")));
  caption->setMinimumHeight(caption->fontMetrics().height());
  bar->setMinimumWidth(caption->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 36);

  auto* layout = new QVBoxLayout(this);
  // Holds the dialog at the size its layout asks for, so the minimum sizes set above decide how
  // large it is.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->setContentsMargins(20, 16, 20, 20);
  layout->setSpacing(12);
  layout->addWidget(caption);
  layout->addWidget(bar);
  layout->addWidget(retry);
  // Must stay last: it can show the dialog at once, which needs the finished layout for its size.
  followWindow();
}

}  // namespace rx::qt
