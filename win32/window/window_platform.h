#pragma once
// Every platform service of the window program, bundled: the I/O loop's timers, COM
// ports, clock and port list (rxwin32), run inside the window system's message loop, with
// message boxes, the browser and the program's end of the window program's own.

#include <memory>

#include "platform/platform.h"
#include "win32/comm_port.h"
#include "win32/event_loop.h"
#include "win32/loop_timer.h"
#include "win32/system_clock.h"
#include "win32/window/message_loop.h"

namespace rx::win32 {

// The ports in the registry's serial-port map. Windows has no device groups: a port
// another program holds is refused as in use.
class RegistryPorts : public PortCatalogue {
 public:
  explicit RegistryPorts(EventLoop& loop) : loop_(loop) {}
  std::vector<PortEntry> enumerate() override;
  DeviceAccess accessOf(const std::string&) const override { return {}; }
  std::unique_ptr<SerialPort> newPort() override { return std::make_unique<CommPort>(loop_); }

 private:
  EventLoop& loop_;
};

// MessageBoxW over the active window; the flags and answers are the system's own numbers.
class WindowMessageBox : public MessageBox {
 public:
  int show(const Text& prompt, int flags, const Text& title) override;
};

class WindowShell : public Shell {
 public:
  void openUrl(const std::string& url) override;
};

// Releases the port and leaves the message loop without asking any window again.
class WindowProgram : public Program {
 public:
  explicit WindowProgram(SerialPort& port) : port_(port) {}
  void end() override;

 private:
  SerialPort& port_;
};

struct WindowPlatform {
  WindowPlatform() = default;
  WindowPlatform(const WindowPlatform&) = delete;
  WindowPlatform& operator=(const WindowPlatform&) = delete;

  EventLoop loop;
  MessageLoop messages{loop};
  LoopTimerFactory timers{loop};
  RegistryPorts ports{loop};
  CommPort port{loop};
  WindowMessageBox boxes;
  WindowShell shell;
  SystemClock clock;
  WindowProgram program{port};
  Platform platform{timers, port, boxes, shell, clock, program, ports};
};

}  // namespace rx::win32
