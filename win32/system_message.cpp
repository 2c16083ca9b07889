/*
 * Fetches the system's text for an error number and trims its end.
 */
#include "win32/system_message.h"

namespace rx::win32 {

Text systemMessage(DWORD error) {
  wchar_t* buffer = nullptr;
  // The system allocates the buffer, hence the pointer's address; on failure the length is 0 and
  // the text empty.
  const DWORD length = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
      reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  Text message(buffer, buffer + length);
  ::LocalFree(buffer);
  // The system ends its messages with a line break.
  while (!message.empty() && (message.back() == u'\r' || message.back() == u'\n' || message.back() == u' '))
    message.pop_back();
  return message;
}

}  // namespace rx::win32
