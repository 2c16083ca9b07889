/*
 * Shows a message box and waits for the answer, translating the caller's flags into QMessageBox
 * buttons and an icon, and the pressed button back into an Id value. A prompt with many lines is
 * first rearranged into a scroll area with a copy button. That happens before the box runs, and
 * the box's own buttons and result are left as they were.
 */
#include "qt/qt_message_box.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "platform/texts.h"
#include "qt/translation.h"

namespace rx::qt {
namespace {

QMessageBox::StandardButtons buttonsOf(int flags) {
  // Only these bits choose the buttons; the icon bits are masked off so that they do not disturb
  // the match. Values without a case get a lone OK button.
  switch (flags & 0x0F) {
    case MbOkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case MbYesNo:
      return QMessageBox::Yes | QMessageBox::No;
    default:
      return QMessageBox::Ok;
  }
}

QMessageBox::Icon iconOf(int flags) {
  switch (flags & 0x70) {
    case MbQuestion:
      return QMessageBox::Question;
    case MbExclamation:
      return QMessageBox::Warning;
    default:
      return QMessageBox::NoIcon;
  }
}

// Cancel has no case of its own: it falls to the default together with any other result.
int resultOf(int button) {
  switch (button) {
    case QMessageBox::Ok:
      return IdOk;
    case QMessageBox::Yes:
      return IdYes;
    case QMessageBox::No:
      return IdNo;
    default:
      return IdCancel;
  }
}

// Moves the box's text into a scroll area no taller than half the screen, with a copy
// button under it; the box keeps its text, buttons and answers.
void scrollText(QMessageBox& box) {
  // Depends on how QMessageBox is built inside: a grid layout and a label of this name. If either
  // is not found, the box is left as it is and shows its text without scrolling.
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (grid == nullptr || label == nullptr) return;
  int row = 0, column = 0, rows = 0, columns = 0;
  // The cell must be read before the label leaves the grid, because the scroll area goes into the
  // same place at the end.
  grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
  grid->removeWidget(label);
  auto* area = new QScrollArea(&box);
  area->setObjectName(QStringLiteral("messageScroll"));
  area->setWidgetResizable(true);
  area->setFrameShape(QFrame::NoFrame);
  // Without wrapping, each line keeps its full width, and the size hint used below measures the
  // whole text.
  label->setWordWrap(false);
  area->setWidget(label);
  const QScreen* screen = box.screen() != nullptr ? box.screen() : QGuiApplication::primaryScreen();
  // The fallback height serves when Qt reports no screen at all.
  const int screenHeight = screen != nullptr ? screen->availableGeometry().height() : 600;
  // On a screen 1000 high, a label of 300 gives an area of 304, while one of 1200 is held to 500
  // and scrolls.
  area->setFixedHeight(std::min(label->sizeHint().height() + 4, screenHeight / 2));
  // Leaves room for the vertical scroll bar, which would otherwise cover part of the width and
  // bring up a horizontal one.
  area->setMinimumWidth(label->sizeHint().width() + area->verticalScrollBar()->sizeHint().width() + 4);
  auto* copy = new QPushButton(shown(RX_TR("rx", "复制")), &box);
  copy->setObjectName(QStringLiteral("copyMessage"));
  // Keeps Enter for the box's own buttons. As a plain child not added through addButton, this one
  // does not close the box when clicked.
  copy->setAutoDefault(false);
  const QString text = box.text();
  QObject::connect(copy, &QPushButton::clicked, [text] { QGuiApplication::clipboard()->setText(text); });
  auto* listAndCopy = new QVBoxLayout;
  listAndCopy->addWidget(area);
  listAndCopy->addWidget(copy, 0, Qt::AlignLeft);
  grid->addLayout(listAndCopy, row, column, rows, columns);
}

}  // namespace

int QtMessageBox::show(const Text& prompt, int flags, const Text& title) {
  QMessageBox box(iconOf(flags), shown(title), shown(prompt), buttonsOf(flags),
                  QApplication::activeWindow());
  box.setObjectName(QStringLiteral("MessageBox"));
  // Line breaks are counted, not lines: 20 breaks make 21 lines, the first length that scrolls.
  if (box.text().count(QLatin1Char('\n')) >= ScrolledLines) scrollText(box);
  return resultOf(box.exec());
}

}  // namespace rx::qt
