#pragma once
// The serial port as the tool uses it: a numbered port, opened with its settings,
// one byte per read, and a receive event raised on the user-interface thread.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/event.h"
#include "platform/text.h"

namespace rx {

// Error numbers of a failed open.
inline constexpr int ErrPortInUse = 8005;   // another program holds the port
inline constexpr int ErrNoSuchPort = 8002;  // no such port
inline constexpr int ErrPermission = 70;    // the user may not open the device
inline constexpr int ErrPortOther = 8015;   // any other failure to open

// Event codes.
inline constexpr int CommEvReceive = 2;

enum class InputMode { Text = 0, Binary = 1 };

class SerialPort {
 public:
  virtual ~SerialPort() = default;

  virtual bool portOpen() const = 0;
  virtual void closePort() = 0;
  virtual void setCommPort(int number) = 0;
  virtual void setSettings(const std::string& settings) = 0;
  virtual void setInputLen(int length) = 0;
  virtual void setInputMode(InputMode mode) = 0;
  virtual void setRThreshold(int threshold) = 0;
  // 0 on success, else an error number above.
  virtual int openPort() = 0;
  // Why the last open failed, in the system's words; empty when it gave no reason.
  virtual Text openFailure() const = 0;

  // All bytes go out in order; the call does not wait for them: written tells when the
  // device has taken them.
  virtual void output(std::span<const std::uint8_t> bytes) = 0;
  // The next waiting byte as an array of one (empty when none waits).
  virtual std::vector<std::uint8_t> input() = 0;
  virtual int inBufferCount() const = 0;

  // The event code: CommEvReceive when data waits; other codes report line events.
  Event<int> comm;
  // How many of the bytes output, in their order, the device has taken to send.
  Event<std::size_t> written;
  // Once when the open port fails or goes away (a write or read error, the device
  // removed), with the system's reason; the port is closed by then, and stays closed.
  Event<const Text&> failed;
};

}  // namespace rx
