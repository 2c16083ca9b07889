/*
 * Builds the port-selection window from the core's controls and keeps the list's tool tips in step
 * with the core's port entries. The tips are filled in once during construction and again whenever
 * the core reports that the list's view has changed. Both paths use the same function, which
 * matches rows to entries by index.
 */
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
void showDevicesAsTips(const app::PortWindow& portWindow, QComboBox& list) {
  // Row i belongs to portEntries[i]. A row beyond the entries gets an empty tip, which also clears
  // one left from an earlier filling.
  for (int i = 0; i < list.count(); ++i) {
    const auto index = static_cast<std::size_t>(i);
    const QString tip = index < portWindow.portEntries.size() ? shown(app::PortTip(portWindow.portEntries[index])) : QString();
    list.setItemData(i, tip, Qt::ToolTipRole);
  }
}

}  // namespace

PortWindowView::PortWindowView(app::PortWindow& portWindow)
    : WindowView(portWindow, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                            Qt::WindowTitleHint | Qt::WindowCloseButtonHint,
                 Placement::CentreOnScreen) {
  setObjectName(QStringLiteral("portWindow"));
  QLabel* caption = makeLabel(portWindow.portLabel, this);
  QComboBox* list = makeComboBox(portWindow.portList, this);
  QPushButton* connectButton = makeButton(portWindow.connectButton, this);
  QPushButton* exitButton = makeButton(portWindow.exitButton, this);
  QPushButton* findButton = makeButton(portWindow.findButton, this);
  findButton->setObjectName(QStringLiteral("findModuleButton"));
  list->setObjectName(QStringLiteral("portList"));
  connectButton->setObjectName(QStringLiteral("connectButton"));
  exitButton->setObjectName(QStringLiteral("portWindowExitButton"));
  list->setAccessibleDescription(shown(RX_TR("rx", "串口号")));
  list->setMinimumContentsLength(12);
  // Makes the caption the list's label: a mnemonic in its text moves the focus to the list.
  caption->setBuddy(list);

  // The connection names no receiver that would end it with the view, so the handler checks this
  // pointer, which becomes null once the list is deleted. A raw pointer would dangle there.
  const QPointer<QComboBox> alive(list);
  portWindow.portList.viewChanged.connect([&portWindow, alive] {
    if (alive) showDevicesAsTips(portWindow, *alive);
  });
  // The signal reports later changes only, so the entries already in the list get their tips here.
  showDevicesAsTips(portWindow, *list);

  auto* layout = new QGridLayout(this);
  // Ties the window to the size its layout asks for.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->setContentsMargins(18, 18, 18, 18);
  layout->setVerticalSpacing(16);
  layout->addWidget(caption, 0, 0);
  layout->addWidget(list, 0, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(findButton);
  buttons->addStretch();
  buttons->addWidget(connectButton);
  buttons->addWidget(exitButton);
  QLabel* missing = makeLabel(portWindow.missingPortNote, this);
  missing->setObjectName(QStringLiteral("missingPortNote"));
  // The note has a row of its own across both columns, between the list and the buttons.
  layout->addWidget(missing, 1, 0, 1, 2);
  layout->addLayout(buttons, 2, 0, 1, 2);
  followWindow();
}

}  // namespace rx::qt
