/*
 * Writes the bytes to a temporary file, flushes them to the disk and only then renames it over the
 * target. A failure after the temporary file exists deletes it again.
 */
#include "win32/window/text_file.h"

#include <windows.h>

#include "win32/system_message.h"

namespace rx::win32 {
namespace {

bool writeAll(const std::wstring& file, const std::string& bytes) {
  const HANDLE handle =
      ::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  bool whole = ::WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
               written == bytes.size() && ::FlushFileBuffers(handle);
  const DWORD error = ::GetLastError();
  // The close stands first so that it runs even after a failed write. It may change the last
  // error, which replaceFile reads, so the earlier one is put back.
  whole = ::CloseHandle(handle) && whole;
  if (!whole) ::SetLastError(error);
  return whole;
}

}  // namespace

bool replaceFile(const std::filesystem::path& path, const std::string& bytes, Text& problem) {
  const std::wstring folder = path.has_parent_path() ? path.parent_path().wstring() : L".";
  wchar_t beside[MAX_PATH] = {};
  if (::GetTempFileNameW(folder.c_str(), L"rx", 0, beside) == 0) {
    problem = systemMessage(::GetLastError());
    return false;
  }
  if (writeAll(beside, bytes) &&
      ::MoveFileExW(beside, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return true;
  // Fetched before the deletion, which can overwrite the last error.
  problem = systemMessage(::GetLastError());
  ::DeleteFileW(beside);
  return false;
}

}  // namespace rx::win32
