#pragma once
// The serial port on a Windows COM port (\\.\COMn), with overlapped reads and writes
// whose completions come to the event loop: nothing waits for the line. What arrives
// waits in a queue handed out a byte at a time.

#include <windows.h>

#include <deque>
#include <memory>
#include <string>

#include "platform/serial_port.h"
#include "win32/event_loop.h"

namespace rx::win32 {

class CommPort : public SerialPort {
 public:
  explicit CommPort(EventLoop& loop) : loop_(loop) {}
  ~CommPort() override { closePort(); }

  bool portOpen() const override { return line_ != nullptr; }
  void closePort() override;
  void setCommPort(int number) override { number_ = number; }
  void setSettings(const std::string& settings) override { settings_ = settings; }
  void setInputLen(int length) override { inputLen_ = length; }
  void setInputMode(InputMode) override {}  // input() hands bytes either way
  void setRThreshold(int threshold) override { threshold_ = threshold; }
  int openPort() override;
  Text openFailure() const override { return openFailure_; }

  void output(std::span<const std::uint8_t> bytes) override;
  std::vector<std::uint8_t> input() override;
  int inBufferCount() const override { return static_cast<int>(waiting_.size()); }

 private:
  // The open handle. Operations hold it weakly: one completing after a close finds it
  // gone and leaves the port alone.
  struct Line {
    HANDLE handle;
  };

  int refuse(DWORD error, int number);
  bool configure(HANDLE handle);
  void readMore();
  void received(const std::uint8_t* bytes, DWORD count);
  void lost(DWORD error);

  EventLoop& loop_;
  std::shared_ptr<Line> line_;
  int number_ = 0;
  std::string settings_ = "9600,n,8,1";
  int inputLen_ = 0;
  int threshold_ = 0;
  std::deque<std::uint8_t> waiting_;
  Text openFailure_;
};

}  // namespace rx::win32
