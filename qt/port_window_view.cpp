#include "qt/port_window_view.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "app/port_list.h"
#include "app/port_window.h"
#include "qt/controls_view.h"
#include "platform/texts.h"
#include "qt/translation.h"

namespace rx::qt {
namespace {

// Each entry of the list shows the device it reaches and its adapter as its tool tip.
void showDevicesAsTips(const app::Form1& form1, QComboBox& list) {
  for (int i = 0; i < list.count(); ++i) {
    const auto index = static_cast<std::size_t>(i);
    const QString tip = index < form1.portEntries.size() ? shown(app::PortTip(form1.portEntries[index])) : QString();
    list.setItemData(i, tip, Qt::ToolTipRole);
  }
}

}  // namespace

PortWindowView::PortWindowView(app::Form1& form1)
    : WindowView(form1, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                            Qt::WindowTitleHint | Qt::WindowCloseButtonHint,
                 Placement::CentreOnScreen) {
  setObjectName(QStringLiteral("Form1"));
  QLabel* caption = makeLabel(form1.Label1, this);
  QComboBox* list = makeComboBox(form1.Combo1, this);
  QPushButton* connectButton = makeButton(form1.Command1, this);
  QPushButton* exitButton = makeButton(form1.Command2, this);
  list->setObjectName(QStringLiteral("Combo1"));
  connectButton->setObjectName(QStringLiteral("Command1"));
  exitButton->setObjectName(QStringLiteral("Command2"));
  list->setAccessibleDescription(shown(RX_TR("rx", "串口号")));
  list->setMinimumContentsLength(12);
  caption->setBuddy(list);

  const QPointer<QComboBox> alive(list);
  form1.Combo1.viewChanged.connect([&form1, alive] {
    if (alive) showDevicesAsTips(form1, *alive);
  });
  showDevicesAsTips(form1, *list);

  auto* layout = new QGridLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->setContentsMargins(18, 18, 18, 18);
  layout->setVerticalSpacing(16);
  layout->addWidget(caption, 0, 0);
  layout->addWidget(list, 0, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(connectButton);
  buttons->addWidget(exitButton);
  layout->addLayout(buttons, 1, 0, 1, 2);
  followWindow();
}

}  // namespace rx::qt
