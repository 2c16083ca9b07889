/*
 * Adds the save, open and compare buttons to a line and connects each to a file dialog, whose
 * chosen path goes to the matching command. The handlers sit on the core buttons' click events,
 * and all three dialogs share the last folder kept in the settings.
 */
#include "win32/window/files_view.h"

#include "files/configuration_files.h"
#include "files/file_texts.h"
#include "win32/window/controls_view.h"
#include "win32/window/file_dialog.h"
#include "win32/window/language.h"
#include "win32/window/tool_settings.h"

namespace rx::win32 {
namespace {

// The file the operator picked, or none when they cancelled; its folder is where the
// next dialog starts.
std::optional<std::filesystem::path> chooseConfigurationFile(HWND owner, const Text& title, bool save,
                                                             ToolSettings& settings) {
  const auto chosen = chooseFile(owner, FileDialog{title, files::FileFilter, L"json", save, settings.lastFolder()});
  // Kept as soon as a file is picked, before the command has run on it; cancelling leaves the
  // folder as it was.
  if (chosen) settings.setLastFolder(chosen->parent_path().wstring());
  return chosen;
}

}  // namespace

void addFileButtons(files::ConfigurationFiles& commands, Box& line, Surface& s, ToolSettings& settings) {
  for (Button* button : {&commands.saveButton, &commands.openButton, &commands.compareButton})
    line.add(control(makeButton(*button, s), s.buttonSize(shown(button->caption()))));
  const HWND owner = s.window();
  // commands and settings are captured by reference, so both must outlive the connections; owner
  // is a handle copied by value.
  commands.saveButton.click.connect([&commands, &settings, owner] {
    if (const auto file = chooseConfigurationFile(owner, files::SaveTitle, true, settings)) commands.save(*file);
  });
  commands.openButton.click.connect([&commands, &settings, owner] {
    if (const auto file = chooseConfigurationFile(owner, files::OpenTitle, false, settings)) commands.open(*file);
  });
  commands.compareButton.click.connect([&commands, &settings, owner] {
    if (const auto file = chooseConfigurationFile(owner, files::CompareCaption, false, settings))
      commands.compare(*file);
  });
}

}  // namespace rx::win32
