#include "qt/qt_serial_port.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

#include "qt/log_categories.h"
#include "qt/open_error.h"
#include "qt/qt_text.h"
#include "qt/stale_lock.h"

namespace rx::qt {
namespace {

#ifdef Q_OS_WIN
std::string deviceBehind(const std::string& mapped) { return mapped; }
bool userMayOpen(const std::string&) { return true; }
#else
// A mapped name is a link: open what it points at now, under the device's own name, so
// that other programs see the same lock. Empty when it points nowhere.
std::string deviceBehind(const std::string& mapped) {
  std::error_code missing;
  const std::filesystem::path device = std::filesystem::canonical(mapped, missing);
  return missing ? std::string() : device.string();
}
bool userMayOpen(const std::string& device) { return ::access(device.c_str(), R_OK | W_OK) == 0; }
#endif

}  // namespace

QtSerialPort::QtSerialPort(DeviceLookup deviceOf) : deviceOf_(std::move(deviceOf)) {
  connect(&port_, &QSerialPort::readyRead, this, [this] { received(); });
  connect(&port_, &QSerialPort::bytesWritten, this, [this](qint64 count) { written(static_cast<std::size_t>(count)); });
  connect(&port_, &QSerialPort::errorOccurred, this,
          [this](QSerialPort::SerialPortError error) { lineError(error); });
}

void QtSerialPort::closePort() {
  if (port_.isOpen()) {
    port_.close();
    qCDebug(portLog).noquote() << "closed" << port_.portName();
  }
  waiting_.clear();
}

int QtSerialPort::openPort() {
  openFailure_.clear();
  if (port_.isOpen()) return ErrPortInUse;
  if (!settings_) return ErrPortOther;
  const std::string mapped = number_ > 0 ? deviceOf_(number_) : std::string();
  const std::string device = mapped.empty() ? std::string() : deviceBehind(mapped);
  if (device.empty()) {
    qCDebug(portLog) << "no device for port number" << number_;
    return ErrNoSuchPort;
  }

  port_.setPortName(QString::fromStdString(device));
  port_.setBaudRate(settings_->baudRate);
  port_.setParity(settings_->parity);
  port_.setDataBits(settings_->dataBits);
  port_.setStopBits(settings_->stopBits);
  port_.setFlowControl(QSerialPort::NoFlowControl);
  bool opened = port_.open(QIODevice::ReadWrite);
  // A lock left by a holder that is gone: once removed, the device is free.
  if (!opened && port_.error() == QSerialPort::PermissionError && userMayOpen(device) &&
      removeStaleLock(device))
    opened = port_.open(QIODevice::ReadWrite);
  if (!opened) {
    openFailure_ = toText(port_.errorString());
    qCDebug(portLog).noquote() << "cannot open" << port_.portName() << "-" << port_.errorString();
    return openErrorNumber(port_.error(), userMayOpen(device));
  }
  waiting_.clear();
  qCDebug(portLog).noquote() << "opened" << port_.portName() << "at" << settings_->baudRate << "baud";
  return 0;
}

void QtSerialPort::output(std::span<const std::uint8_t> bytes) {
  if (!port_.isOpen()) return;
  port_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
  // QSerialPort only queues the bytes until the event loop next turns, which may be after
  // a window has repainted; the module's gap counts from a request's last byte, so the
  // request goes to the device now. Never blocks: the write is non-blocking, and what
  // the device cannot take at once still goes out from the event loop.
  port_.flush();
}

std::vector<std::uint8_t> QtSerialPort::input() {
  const std::size_t length = inputLen_ > 0 ? std::min<std::size_t>(inputLen_, waiting_.size()) : waiting_.size();
  std::vector<std::uint8_t> bytes(waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(length));
  waiting_.erase(waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(length));
  return bytes;
}

void QtSerialPort::received() {
  const QByteArray data = port_.readAll();
  waiting_.insert(waiting_.end(), data.begin(), data.end());
  if (threshold_ > 0 && inBufferCount() >= threshold_) comm(CommEvReceive);
}

void QtSerialPort::lineError(QSerialPort::SerialPortError error) {
  // A device that vanished keeps reporting errors as fast as they can be read: the
  // first one ends the session with it, and only that one is told.
  const bool lineLost = error == QSerialPort::ReadError || error == QSerialPort::WriteError ||
                        error == QSerialPort::ResourceError;
  if (!lineLost || !port_.isOpen()) return;
  const Text reason = toText(port_.errorString());
  qCDebug(portLog).noquote() << "line lost on" << port_.portName() << "-" << port_.errorString();
  closePort();
  failed(reason);
}

}  // namespace rx::qt
