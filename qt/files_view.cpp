/*
 * Puts the save, open and compare buttons in front of the query button and connects each to a file
 * dialog. A press raises the button's core event; its handler asks for a file, remembers the
 * folder and hands the path to ConfigurationFiles, or does nothing when the dialog is cancelled.
 * The handlers keep the commands, the settings and the frame without owning them, so all three
 * must outlive the last press.
 */
#include "qt/files_view.h"

#include <QBoxLayout>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeySequence>
#include <QPushButton>
#include <filesystem>

#include "files/configuration_files.h"
#include "files/file_texts.h"
#include "qt/controls_view.h"
#include "qt/translation.h"
#include "qt/tool_settings.h"

namespace rx::qt {
namespace {

// The file the operator picked, or an empty text when they cancelled.
QString chooseFile(QWidget* parent, const Text& caption, QFileDialog::AcceptMode mode, ToolSettings& settings) {
  QFileDialog dialog(parent, shown(caption), settings.lastFolder(), shown(files::FileFilter));
  dialog.setAcceptMode(mode);
  // Saving may name a new file; opening and comparing need one that exists.
  dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(QStringLiteral("json"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString file = dialog.selectedFiles().constFirst();
  // Reached only after an accepted choice, so cancelling leaves the remembered folder as it was.
  settings.setLastFolder(QFileInfo(file).absolutePath());
  return file;
}

// Goes through UTF-16, so a Chinese file name does not depend on the local 8-bit encoding.
std::filesystem::path pathOf(const QString& file) { return std::filesystem::path(file.toStdU16String()); }

}  // namespace

void addFileButtons(files::ConfigurationFiles& commands, QGroupBox* channelFrame, ToolSettings& settings) {
  QPushButton* query = channelFrame->findChild<QPushButton*>(QStringLiteral("queryAllButton"));
  // The row is found by its content: indexOf() gives -1 for a layout that does not hold the query
  // button directly. If none does, neither buttons nor handlers are added.
  QBoxLayout* line = nullptr;
  for (QBoxLayout* layout : channelFrame->findChildren<QBoxLayout*>())
    if (layout->indexOf(query) >= 0) line = layout;
  if (line == nullptr) return;

  struct FileButton {
    Button& button;
    const char* objectName;
    QKeySequence keys;
  };
  const FileButton buttons[] = {{commands.saveButton, "saveConfigurationButton", QKeySequence(Qt::CTRL | Qt::Key_S)},
                                {commands.openButton, "openConfigurationButton", QKeySequence(Qt::CTRL | Qt::Key_O)},
                                {commands.compareButton, "compareConfigurationButton", QKeySequence()}};
  // Each insertion pushes the query button one place on. If it stands at 2, the new buttons land
  // at 2, 3 and 4 and it ends at 5.
  int at = line->indexOf(query);
  for (const FileButton& b : buttons) {
    QPushButton* widget = makeButton(b.button, channelFrame);
    widget->setObjectName(QLatin1String(b.objectName));
    // An empty sequence leaves the compare button without a shortcut.
    widget->setShortcut(b.keys);
    line->insertWidget(at++, widget);
  }

  commands.saveButton.click.connect([&commands, &settings, channelFrame] {
    const QString file = chooseFile(channelFrame, files::SaveTitle, QFileDialog::AcceptSave, settings);
    if (!file.isEmpty()) commands.save(pathOf(file));
  });
  commands.openButton.click.connect([&commands, &settings, channelFrame] {
    const QString file = chooseFile(channelFrame, files::OpenTitle, QFileDialog::AcceptOpen, settings);
    if (!file.isEmpty()) commands.open(pathOf(file));
  });
  commands.compareButton.click.connect([&commands, &settings, channelFrame] {
    const QString file = chooseFile(channelFrame, files::CompareCaption, QFileDialog::AcceptOpen, settings);
    if (!file.isEmpty()) commands.compare(pathOf(file));
  });
}

}  // namespace rx::qt
