/*
 * Builds the port-selection window from its controls and lays them out. The constructor makes the
 * controls first, then sets their handles into nested rows and a column: the port list's line, the
 * note, the buttons. The list's tool tip follows the chosen port through a connection the view
 * holds as a member.
 */
#include "win32/window/port_window_view.h"

#include <algorithm>

#include "app/port_list.h"
#include "app/port_window.h"
#include "platform/texts.h"
#include "win32/window/controls_view.h"
#include "win32/window/language.h"

namespace rx::win32 {
namespace {

// The list's tool tip names the device and adapter of the port chosen in it.
void showDeviceAsTip(const app::PortWindow& portWindow, HWND list, Surface& surface) {
  const std::optional<std::size_t> index = portWindow.portList.selectedIndex();
  // The choice may be empty or may lie past the end of portEntries; either way the tip is set to
  // an empty text and no entry is read.
  const bool listed = index && *index < portWindow.portEntries.size();
  surface.setTip(list, listed ? shown(app::PortTip(portWindow.portEntries[*index])) : std::wstring());
}

}  // namespace

PortWindowView::PortWindowView(app::PortWindow& portWindow, HFONT font)
    : WindowView(portWindow, font, WS_CAPTION | WS_SYSMENU, Placement::CentreOnScreen) {
  Surface& s = surface();
  // The caption before the list names it for a screen reader.
  const HWND caption = makeLabel(portWindow.portLabel, s);
  const HWND list = makeComboBox(portWindow.portList, s);
  const HWND missing = makeLabel(portWindow.missingPortNote, s);
  const HWND find = makeButton(portWindow.findButton, s);
  const HWND connect = makeButton(portWindow.connectButton, s);
  const HWND exit = makeButton(portWindow.exitButton, s);
  tips_ = portWindow.portList.viewChanged.connect([&portWindow, list, &s] { showDeviceAsTip(portWindow, list, s); });
  // The connection above acts only on later changes, so the tip for the port already chosen is set
  // here once.
  showDeviceAsTip(portWindow, list, s);

  const int gap = s.scaled(16);
  auto listLine = row(s.scaled(8));
  listLine->add(control(caption, {s.textWidth(shown(portWindow.portLabel.caption())), s.textHeight()}));
  listLine->add(control(list, s.fieldSize(L"COM000 0000000"), Fill::Width, s.listHeight()), 1);
  auto buttons = row(s.scaled(8));
  buttons->add(control(find, s.buttonSize(shown(portWindow.findButton.caption()))));
  buttons->addStretch();
  buttons->add(control(connect, s.buttonSize(shown(portWindow.connectButton.caption()))));
  buttons->add(control(exit, s.buttonSize(shown(portWindow.exitButton.caption()))));
  auto content = column(gap);
  content->add(std::move(listLine));
  // The width comes from a sample of 36 letters, not from the note's own text as with the caption
  // above.
  content->add(control(missing, {s.textWidth(std::wstring(36, L'x')), s.textHeight()}, Fill::Width));
  content->add(std::move(buttons));
  setContent(std::move(content), s.scaled(18));
  followWindow();
}

}  // namespace rx::win32
