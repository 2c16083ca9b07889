/*
 * Stores each setting as a string under one registry key of the current user. Nothing is cached:
 * value and setValue go to the registry on each call, and a setting that is absent or unreadable
 * comes back empty.
 */
#include "win32/window/tool_settings.h"

#include "tool/tool.h"
#include "win32/window/language.h"

namespace rx::win32 {
namespace {

const wchar_t* const Key = L"Software\\rx58l0103";

}  // namespace

std::wstring ToolSettings::value(const wchar_t* name) const {
  wchar_t text[MAX_PATH * 2] = {};
  // In bytes, not characters: 520 characters make 1040. A longer value fails the call and reads as
  // empty.
  DWORD size = sizeof text;
  if (::RegGetValueW(HKEY_CURRENT_USER, Key, name, RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS) return {};
  return text;
}

void ToolSettings::setValue(const wchar_t* name, const std::wstring& value) {
  ::RegSetKeyValueW(HKEY_CURRENT_USER, Key, name, REG_SZ, value.c_str(),
                    static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

// A code other than these two, or none stored yet, gives no language and leaves the choice to the
// caller.
std::optional<Language> ToolSettings::rememberedLanguage() const {
  const std::wstring code = value(L"language");
  if (code == L"en") return Language::English;
  if (code == L"zh") return Language::Chinese;
  return std::nullopt;
}

void ToolSettings::rememberLanguage(Language language) {
  setValue(L"language", language == Language::English ? L"en" : L"zh");
}

std::wstring ToolSettings::lastFolder() const { return value(L"lastFolder"); }

void ToolSettings::setLastFolder(const std::wstring& folder) { setValue(L"lastFolder", folder); }

std::wstring ToolSettings::recordFile() const { return value(L"recordFile"); }

void ToolSettings::setRecordFile(const std::wstring& file) { setValue(L"recordFile", file); }

void ToolSettings::followPort(Tool& tool, const std::string& commandLinePort) {
  app::PortWindow& ports = tool.windows.portWindow;
  ports.preferredPort = commandLinePort.empty() ? utf8(fromWide(value(L"lastPort"))) : commandLinePort;
  ports.preferredPortNamed = !commandLinePort.empty();
  // The handler keeps this and a reference to the port window, so both must outlive the button's
  // connection.
  ports.connectButton.click.connect([this, &ports] { setValue(L"lastPort", wide(ports.portList.text())); });
}

}  // namespace rx::win32
