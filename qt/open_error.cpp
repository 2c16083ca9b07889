/*
 * Turns QSerialPort's open errors into the program's own numbers; only PermissionError depends on
 * the access flag, and errors without a case become ErrPortOther.
 */
#include "qt/open_error.h"

#include "platform/serial_port.h"

namespace rx::qt {

int openErrorNumber(QSerialPort::SerialPortError error, bool userMayOpenDevice) {
  switch (error) {
    case QSerialPort::DeviceNotFoundError:
      return ErrNoSuchPort;
    case QSerialPort::PermissionError:
      return userMayOpenDevice ? ErrPortInUse : ErrPermission;
    case QSerialPort::OpenError:  // already open
      return ErrPortInUse;
    default:
      return ErrPortOther;
  }
}

}  // namespace rx::qt
