#include "win32/comm_port.h"

#include <algorithm>

#include "win32/system_message.h"

namespace rx::win32 {
namespace {

constexpr DWORD ReadChunk = 256;

}  // namespace

void CommPort::closePort() {
  if (line_) {
    // Pending reads and writes end with "aborted"; their completions find no line.
    ::PurgeComm(line_->handle, PURGE_RXABORT | PURGE_TXABORT | PURGE_RXCLEAR | PURGE_TXCLEAR);
    ::CancelIoEx(line_->handle, nullptr);
    ::CloseHandle(line_->handle);
    line_.reset();
  }
  waiting_.clear();
}

int CommPort::refuse(DWORD error, int number) {
  openFailure_ = systemMessage(error);
  return number;
}

int CommPort::openPort() {
  openFailure_.clear();
  if (line_) return ErrPortInUse;
  if (number_ <= 0) return ErrNoSuchPort;
  const std::wstring name = L"\\\\.\\COM" + std::to_wstring(number_);
  const HANDLE handle = ::CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_OVERLAPPED, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = ::GetLastError();
    switch (error) {
      case ERROR_FILE_NOT_FOUND:
      case ERROR_PATH_NOT_FOUND:
        return refuse(error, ErrNoSuchPort);
      // A COM port is opened by one program at a time: "access denied" is another's hold.
      case ERROR_ACCESS_DENIED:
      case ERROR_SHARING_VIOLATION:
        return refuse(error, ErrPortInUse);
      default:
        return refuse(error, ErrPortOther);
    }
  }
  if (!configure(handle) || !loop_.attach(handle)) {
    const DWORD error = ::GetLastError();
    ::CloseHandle(handle);
    return refuse(error, ErrPortOther);
  }
  line_ = std::make_shared<Line>(Line{handle});
  waiting_.clear();
  readMore();
  return line_ ? 0 : ErrPortOther;
}

bool CommPort::configure(HANDLE handle) {
  DCB dcb{};
  dcb.DCBlength = sizeof dcb;
  if (!::GetCommState(handle, &dcb)) return false;
  // The settings text is the mode command's old form, "9600,n,8,1".
  const std::wstring mode(settings_.begin(), settings_.end());
  if (!::BuildCommDCBW(mode.c_str(), &dcb)) return false;
  dcb.fBinary = TRUE;
  dcb.fOutxCtsFlow = FALSE;
  dcb.fOutxDsrFlow = FALSE;
  dcb.fDtrControl = DTR_CONTROL_ENABLE;
  dcb.fRtsControl = RTS_CONTROL_ENABLE;
  dcb.fDsrSensitivity = FALSE;
  dcb.fOutX = FALSE;
  dcb.fInX = FALSE;
  dcb.fNull = FALSE;
  dcb.fAbortOnError = FALSE;
  if (!::SetCommState(handle, &dcb)) return false;
  // A read waits for the first byte, then returns once the line pauses for a
  // millisecond; writes wait for the line as long as it takes.
  COMMTIMEOUTS timeouts{};
  timeouts.ReadIntervalTimeout = 1;
  if (!::SetCommTimeouts(handle, &timeouts)) return false;
  return ::PurgeComm(handle, PURGE_RXCLEAR | PURGE_TXCLEAR) != 0;
}

void CommPort::readMore() {
  auto* operation = new Operation;
  operation->buffer.resize(ReadChunk);
  operation->done = [this, line = std::weak_ptr<Line>(line_)](Operation& read, DWORD bytes, DWORD error) {
    if (line.expired()) return;
    if (error != 0) return lost(error);
    received(read.buffer.data(), bytes);
    if (portOpen()) readMore();
  };
  const DWORD error = loop_.begin(operation, [handle = line_->handle](Operation& read) {
    return ::ReadFile(handle, read.buffer.data(), ReadChunk, nullptr, &read.overlapped);
  });
  if (error != 0) lost(error);
}

void CommPort::received(const std::uint8_t* bytes, DWORD count) {
  if (count == 0) return;
  waiting_.insert(waiting_.end(), bytes, bytes + count);
  if (threshold_ > 0 && inBufferCount() >= threshold_) comm(CommEvReceive);
}

void CommPort::output(std::span<const std::uint8_t> bytes) {
  if (!line_ || bytes.empty()) return;
  auto* operation = new Operation;
  operation->buffer.assign(bytes.begin(), bytes.end());
  operation->done = [this, line = std::weak_ptr<Line>(line_)](Operation&, DWORD bytes, DWORD error) {
    if (line.expired()) return;
    if (error != 0) return lost(error);
    written(bytes);
  };
  // Writes queue in the driver in the order they were made.
  const DWORD error = loop_.begin(operation, [handle = line_->handle](Operation& write) {
    return ::WriteFile(handle, write.buffer.data(), static_cast<DWORD>(write.buffer.size()), nullptr,
                       &write.overlapped);
  });
  if (error != 0) lost(error);
}

std::vector<std::uint8_t> CommPort::input() {
  const std::size_t length = inputLen_ > 0 ? std::min<std::size_t>(inputLen_, waiting_.size()) : waiting_.size();
  std::vector<std::uint8_t> bytes(waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(length));
  waiting_.erase(waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(length));
  return bytes;
}

void CommPort::lost(DWORD error) {
  // A removed adapter fails every read and write after: the first ends the line, and
  // only that one is told.
  if (!line_) return;
  closePort();
  failed(systemMessage(error));
}

}  // namespace rx::win32
