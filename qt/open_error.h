#pragma once
// The error number of a failed open, from what QSerialPort reports.

#include <QSerialPort>

namespace rx::qt {

// QSerialPort reports a port held by another program (locked, or opened exclusively)
// and a device the user may not open alike, as PermissionError; whether the user may
// read and write the device tells them apart.
int openErrorNumber(QSerialPort::SerialPortError error, bool userMayOpenDevice);

}  // namespace rx::qt
