#include "win32/window/files_view.h"

#include <utility>

#include "files/configuration_files.h"
#include "files/file_texts.h"
#include "win32/window/controls_view.h"
#include "win32/window/file_dialog.h"
#include "win32/window/language.h"
#include "win32/window/tool_settings.h"

namespace rx::win32 {

void addFileButtons(files::ConfigurationFiles& commands, Box& line, Surface& s, ToolSettings& settings) {
  // Ctrl+S saves and Ctrl+O opens; comparing has no key.
  const std::pair<Button*, wchar_t> buttons[] = {
      {&commands.saveButton, L'S'}, {&commands.openButton, L'O'}, {&commands.compareButton, L'\0'}};
  for (const auto& [button, key] : buttons) {
    const HWND window = makeButton(*button, s);
    if (key != L'\0') s.setShortcut(window, key);
    line.add(control(window, s.buttonSize(shown(button->caption()))));
  }
  const HWND owner = s.window();
  commands.saveButton.click.connect([&commands, &settings, owner] {
    if (const auto file = chooseFile(owner, files::SaveTitle, files::FileFilter, FileUse::Save, settings))
      commands.save(*file);
  });
  commands.openButton.click.connect([&commands, &settings, owner] {
    if (const auto file = chooseFile(owner, files::OpenTitle, files::FileFilter, FileUse::Open, settings))
      commands.open(*file);
  });
  commands.compareButton.click.connect([&commands, &settings, owner] {
    if (const auto file = chooseFile(owner, files::CompareCaption, files::FileFilter, FileUse::Open, settings))
      commands.compare(*file);
  });
}

}  // namespace rx::win32
