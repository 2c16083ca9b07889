#pragma once
// The tool's serial port with a tap: every write and every byte read is recorded with
// its time on the way through; everything else goes straight to the real port.

#include "bench/traffic.h"
#include "platform/serial_port.h"

namespace rx::bench {

class RecordingPort : public SerialPort {
 public:
  explicit RecordingPort(SerialPort& port);

  Traffic traffic;

  bool portOpen() const override { return port_.portOpen(); }
  void closePort() override { port_.closePort(); }
  void setCommPort(int number) override { port_.setCommPort(number); }
  void setSettings(const std::string& settings) override { port_.setSettings(settings); }
  void setInputLen(int length) override { port_.setInputLen(length); }
  void setInputMode(InputMode mode) override { port_.setInputMode(mode); }
  void setRThreshold(int threshold) override { port_.setRThreshold(threshold); }
  int openPort() override { return port_.openPort(); }
  Text openFailure() const override { return port_.openFailure(); }

  void output(std::span<const std::uint8_t> bytes) override;
  std::vector<std::uint8_t> input() override;
  int inBufferCount() const override { return port_.inBufferCount(); }

 private:
  SerialPort& port_;
};

}  // namespace rx::bench
