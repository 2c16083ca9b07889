#pragma once
// The serial port on QSerialPort. A port number reaches a device through the port map
// (see QtPortCatalogue); what arrives waits in a queue handed out a byte at a time.

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include <QObject>
#include <QSerialPort>

#include "platform/serial_port.h"
#include "qt/serial_settings.h"

namespace rx::qt {

class QtSerialPort : public QObject, public SerialPort {
 public:
  // The device a port number opens; empty when the number names none.
  using DeviceLookup = std::function<std::string(int number)>;
  explicit QtSerialPort(DeviceLookup deviceOf);

  bool portOpen() const override { return port_.isOpen(); }
  void closePort() override;
  void setCommPort(int number) override { number_ = number; }
  void setSettings(const std::string& settings) override { settings_ = parseSerialSettings(settings); }
  void setInputLen(int length) override { inputLen_ = length; }
  void setInputMode(InputMode) override {}  // input() hands bytes either way
  void setRThreshold(int threshold) override { threshold_ = threshold; }
  int openPort() override;
  Text openFailure() const override { return openFailure_; }

  void output(std::span<const std::uint8_t> bytes) override;
  std::vector<std::uint8_t> input() override;
  int inBufferCount() const override { return static_cast<int>(waiting_.size()); }

 private:
  void received();
  void lineError(QSerialPort::SerialPortError error);

  DeviceLookup deviceOf_;
  QSerialPort port_{this};
  int number_ = 0;
  std::optional<SerialSettings> settings_ = SerialSettings{};
  int inputLen_ = 0;
  int threshold_ = 0;
  std::deque<std::uint8_t> waiting_;
  Text openFailure_;
};

}  // namespace rx::qt
