/*
 * Lays out the alarm numbers as a grid with one column for each number, and puts the query and set
 * buttons in a row under them. The number of columns comes from the core's NumberCount, so
 * captions, fields and the button row's span all follow it. The frame becomes a child of the given
 * parent and is returned for the caller to place.
 */
#include "qt/numbers_view.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

#include "numbers/numbers.h"
#include "platform/texts.h"
#include "qt/controls_view.h"
#include "qt/translation.h"

namespace rx::qt {

QGroupBox* makeNumbersFrame(numbers::Numbers& numbers, QWidget* parent) {
  QGroupBox* frame = makeFrame(numbers.numbersFrame, parent);
  frame->setObjectName(QStringLiteral("numbersFrame"));
  auto* layout = new QGridLayout(frame);
  // One column a number: its caption above its field.
  const numbers::NumberFields fields = numbers.fields();
  const int count = static_cast<int>(numbers::NumberCount);
  for (int i = 0; i < count; ++i) {
    layout->addWidget(makeLabel(numbers.captions[static_cast<std::size_t>(i)], frame), 0, i);
    QLineEdit* field = makeTextBox(*fields[static_cast<std::size_t>(i)], frame);
    // Object names count from 0 and the spoken names below from 1: the first field is
    // "numberField(0)" and "号码1".
    field->setObjectName(QStringLiteral("numberField(%1)").arg(i));
    field->setAccessibleName(shown(fillIn(RX_TR("rx", "号码%1"), {asciiText(std::to_string(i + 1))})));
    layout->addWidget(field, 1, i);
  }
  auto* buttons = new QHBoxLayout;
  // The stretch comes first and so pushes both buttons to the right edge.
  buttons->addStretch();
  QPushButton* query = makeButton(numbers.queryNumbersButton, frame);
  query->setObjectName(QStringLiteral("numberQueryButton"));
  buttons->addWidget(query);
  QPushButton* set = makeButton(numbers.setNumbersButton, frame);
  set->setObjectName(QStringLiteral("numberSetButton"));
  buttons->addWidget(set);
  // Spans every number column, so the buttons do not widen any single one.
  layout->addLayout(buttons, 2, 0, 1, count);
  return frame;
}

}  // namespace rx::qt
