#pragma once
// The About box: the tool's version, licence and maker, and the choice of the interface's
// language for the next start; opened from a small button at the end of the main window's
// status bar.

class QWidget;

namespace rx::qt {

void showAboutBox(QWidget* parent);
// Adds the button to the status bar of `mainWindow`.
void addAboutButton(QWidget& mainWindow);

}  // namespace rx::qt
