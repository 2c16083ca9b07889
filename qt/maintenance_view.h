#pragma once
// The frames of the maintenance commands, drawn from their core controls. The tab's
// pages take them: page 0 the factory reset and password frames, page 1 the version
// frame, page 2 the relay and analog frames.

class QGroupBox;
class QWidget;

namespace rx::maintenance {
class AnalogInputs;
class FactoryReset;
class Password;
class Relays;
class Version;
}  // namespace rx::maintenance

namespace rx::qt {

QGroupBox* makeFactoryResetFrame(maintenance::FactoryReset& reset, QWidget* parent);
QGroupBox* makePasswordFrame(maintenance::Password& password, QWidget* parent);
QGroupBox* makeVersionFrame(maintenance::Version& version, QWidget* parent);
QGroupBox* makeRelayFrame(maintenance::Relays& relays, QWidget* parent);
QGroupBox* makeAnalogFrame(maintenance::AnalogInputs& inputs, QWidget* parent);

}  // namespace rx::qt
