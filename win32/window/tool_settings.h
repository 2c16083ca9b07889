#pragma once
// What the window keeps between runs, under HKEY_CURRENT_USER\Software\rx58l0103 as the
// Qt binding keeps it in its settings: the folder of the last file dialog and the port
// last connected (preselected when listed; --port wins) and the record file.

#include <optional>
#include <string>

#include "win32/window/language.h"

namespace rx {
struct Tool;
}

namespace rx::win32 {

class ToolSettings {
 public:
  std::wstring lastFolder() const;
  void setLastFolder(const std::wstring& folder);
  // The record file lines go to; empty while nothing is recorded.
  std::wstring recordFile() const;
  void setRecordFile(const std::wstring& file);
  // Preselects the port named on the command line, else the one last connected, and
  // remembers the port of every connect.
  void followPort(Tool& tool, const std::string& commandLinePort);
  // The language chosen in the About box, for the next start.
  std::optional<Language> rememberedLanguage() const;
  void rememberLanguage(Language language);

 private:
  std::wstring value(const wchar_t* name) const;
  void setValue(const wchar_t* name, const std::wstring& value);
};

}  // namespace rx::win32
