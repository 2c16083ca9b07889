#include "win32/window/files_view.h"

#include "files/configuration_files.h"
#include "files/file_texts.h"
#include "win32/window/controls_view.h"
#include "win32/window/file_dialog.h"
#include "win32/window/language.h"
#include "win32/window/tool_settings.h"

namespace rx::win32 {

void addFileButtons(files::ConfigurationFiles& commands, Box& line, Surface& s, ToolSettings& settings) {
  for (Button* button : {&commands.saveButton, &commands.openButton, &commands.compareButton})
    line.add(control(makeButton(*button, s), s.buttonSize(shown(button->caption()))));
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
