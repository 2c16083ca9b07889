/*
 * Builds one group box for each maintenance command, filling it with widgets made from the
 * controls of the core object it is given. The functions share no state and can be called in any
 * order. Each frame becomes a child of the given parent and is returned for the caller to put into
 * a layout. Where the visible text does not name a field, an accessible name or description is set
 * for screen readers.
 */
#include "qt/maintenance_view.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <string>

#include "maintenance/analog_inputs.h"
#include "maintenance/factory_reset.h"
#include "maintenance/password.h"
#include "maintenance/relays.h"
#include "maintenance/version.h"
#include "platform/texts.h"
#include "qt/controls_view.h"
#include "qt/translation.h"

namespace rx::qt {

QGroupBox* makeFactoryResetFrame(maintenance::FactoryReset& reset, QWidget* parent) {
  QGroupBox* frame = makeFrame(reset.frame, parent);
  auto* layout = new QVBoxLayout(frame);
  layout->addWidget(makeLabel(reset.Note, frame));
  // Aligned left so that the button keeps its own width and is not stretched across the frame.
  layout->addWidget(makeButton(reset.resetButton, frame), 0, Qt::AlignLeft);
  return frame;
}

QGroupBox* makePasswordFrame(maintenance::Password& password, QWidget* parent) {
  QGroupBox* frame = makeFrame(password.frame, parent);
  auto* layout = new QGridLayout(frame);
  layout->addWidget(makeLabel(password.Caption, frame), 0, 0);
  // Plain characters: the password is shown as the module holds it.
  QLineEdit* field = makeTextBox(password.passwordField, frame);
  // The caption is a separate label that is not tied to the field here, so the field carries its
  // own name.
  field->setAccessibleName(shown(RX_TR("rx", "密码")));
  layout->addWidget(field, 0, 1);
  layout->addWidget(makeButton(password.queryButton, frame), 0, 2);
  layout->addWidget(makeButton(password.setButton, frame), 0, 3);
  // The note runs under all four columns: caption, field, query and set.
  layout->addWidget(makeLabel(password.Note, frame), 1, 0, 1, 4);
  return frame;
}

QGroupBox* makeVersionFrame(maintenance::Version& version, QWidget* parent) {
  QGroupBox* frame = makeFrame(version.frame, parent);
  auto* layout = new QHBoxLayout(frame);
  QLineEdit* field = makeTextBox(version.versionField, frame);
  // No caption label stands beside this field, so its name is given here.
  field->setAccessibleName(shown(RX_TR("rx", "版本号")));
  layout->addWidget(field);
  layout->addWidget(makeButton(version.readButton, frame));
  return frame;
}

QGroupBox* makeRelayFrame(maintenance::Relays& relays, QWidget* parent) {
  QGroupBox* frame = makeFrame(relays.frame, parent);
  auto* layout = new QGridLayout(frame);
  // One row a relay: its on button, then its off button.
  Button* buttons[] = {&relays.relay1OnButton,  &relays.relay1OffButton, &relays.relay2OnButton,
                       &relays.relay2OffButton, &relays.relay3OnButton, &relays.relay3OffButton};
  // The row is i / 2 and the column i % 2: i = 3, the second relay's off button, lands in row 1,
  // column 1. The array must therefore keep its on, off order for each relay.
  for (int i = 0; i < 6; ++i) layout->addWidget(makeButton(*buttons[i], frame), i / 2, i % 2);
  return frame;
}

QGroupBox* makeAnalogFrame(maintenance::AnalogInputs& inputs, QWidget* parent) {
  QGroupBox* frame = makeFrame(inputs.frame, parent);
  auto* layout = new QGridLayout(frame);
  const auto readings = inputs.readings();
  // Captions and readings are paired by index, so both must keep the same order.
  for (int i = 0; i < 4; ++i) {
    layout->addWidget(makeLabel(inputs.Captions[i], frame), i, 0);
    // The reading is the label's text, so its name goes into the description.
    QLabel* reading = makeLabel(*readings[i], frame);
    // Inputs are counted from 1 for the user, so i = 0 gives "模拟量1".
    reading->setAccessibleDescription(shown(fillIn(RX_TR("rx", "模拟量%1"), {asciiText(std::to_string(i + 1))})));
    layout->addWidget(reading, i, 1);
  }
  // Row 4 is the first one below the four readings; a further reading would need this row moved
  // down.
  layout->addWidget(makeButton(inputs.readButton, frame), 4, 0, 1, 2, Qt::AlignLeft);
  return frame;
}

}  // namespace rx::qt
