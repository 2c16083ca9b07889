#pragma once
// A port's settings text, "9600,n,8,1": baud rate, parity, data bits, stop bits.

#include <optional>
#include <string>

#include <QSerialPort>

namespace rx::qt {

struct SerialSettings {
  qint32 baudRate = 9600;
  QSerialPort::Parity parity = QSerialPort::NoParity;
  QSerialPort::DataBits dataBits = QSerialPort::Data8;
  QSerialPort::StopBits stopBits = QSerialPort::OneStop;
};

// Nothing for a text that does not name valid settings.
std::optional<SerialSettings> parseSerialSettings(const std::string& text);

}  // namespace rx::qt
