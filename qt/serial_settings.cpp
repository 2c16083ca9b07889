/*
 * Splits a settings text at its commas and turns the parts into QSerialPort values, all or
 * nothing: one bad part gives nullopt for the whole text. For example, "19200, E,7,2" gives 19200
 * baud, EvenParity, Data7 and TwoStop.
 */
#include "qt/serial_settings.h"

#include <QStringList>

namespace rx::qt {
namespace {

std::optional<QSerialPort::Parity> parityOf(const QString& letter) {
  const QString l = letter.toLower();
  if (l == QLatin1String("n")) return QSerialPort::NoParity;
  if (l == QLatin1String("e")) return QSerialPort::EvenParity;
  if (l == QLatin1String("o")) return QSerialPort::OddParity;
  if (l == QLatin1String("m")) return QSerialPort::MarkParity;
  if (l == QLatin1String("s")) return QSerialPort::SpaceParity;
  return std::nullopt;
}

// Compared as text, not as a number: "2.0" is refused.
std::optional<QSerialPort::StopBits> stopBitsOf(const QString& text) {
  if (text == QLatin1String("1")) return QSerialPort::OneStop;
  if (text == QLatin1String("1.5")) return QSerialPort::OneAndHalfStop;
  if (text == QLatin1String("2")) return QSerialPort::TwoStop;
  return std::nullopt;
}

}  // namespace

std::optional<SerialSettings> parseSerialSettings(const std::string& text) {
  const QStringList parts = QString::fromStdString(text).split(QLatin1Char(','));
  // Empty parts count, so "9600,n,8,1," has five and is refused.
  if (parts.size() != 4) return std::nullopt;
  bool baudOk = false;
  bool bitsOk = false;
  const int baud = parts[0].trimmed().toInt(&baudOk);
  const int bits = parts[2].trimmed().toInt(&bitsOk);
  const auto parity = parityOf(parts[1].trimmed());
  const auto stop = stopBitsOf(parts[3].trimmed());
  if (!baudOk || baud <= 0 || !bitsOk || bits < 5 || bits > 8 || !parity || !stop) return std::nullopt;
  // The cast needs the range check above: Data5 to Data8 have the values 5 to 8.
  return SerialSettings{baud, *parity, static_cast<QSerialPort::DataBits>(bits), *stop};
}

}  // namespace rx::qt
