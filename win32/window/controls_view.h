#pragma once
// Win32 controls drawn from the core's controls and bound to them both ways, as the Qt
// binding's are (qt/controls_view.h): the control's window shows the core control's
// text, value, colour, enabled state and tool tip, and feeds the operator's actions into
// its events with the semantics the logic expects (platform/controls.h). Each returns
// the control's window, made on the surface and sized by the caller.

#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <string>

#include "platform/controls.h"
#include "win32/window/surface.h"

namespace rx::win32 {

HWND makeTextBox(TextBox& box, Surface& surface);
HWND makeCheckBox(CheckBox& box, Surface& surface);
HWND makeComboBox(ComboBox& box, Surface& surface);
HWND makeButton(Button& button, Surface& surface);
HWND makeLabel(Label& label, Surface& surface, DWORD style = SS_LEFT);
// The picture's icon is the program's icon resource of that number, at 48 pixels scaled.
HWND makePicture(Picture& picture, int icon, Surface& surface);
HWND makeFrame(Container& frame, Surface& surface);
HWND makeProgressBar(ProgressBar& bar, Surface& surface);
// A button of the interface's own, with no core control behind it (style: a push button,
// or one that stays in when pressed).
HWND makeCommand(const std::wstring& caption, Surface& surface, std::function<void()> pressed,
                 DWORD style = BS_PUSHBUTTON);
// A plain label of the interface's own; hidden, it names the control after it.
HWND makeCaption(const Text& caption, Surface& surface, bool visible = true);

// A binding that runs an action on one notification of its control (WM_COMMAND's code).
class OnCommand : public Binding {
 public:
  OnCommand(int code, std::function<void()> action) : code_(code), action_(std::move(action)) {}
  void command(int code) override;

 private:
  int code_;
  std::function<void()> action_;
};

// A binding that keeps a window in step with a core control and the containers around
// it: enabled while they all are, with the control's tool tip and highlight.
class Follow : public Binding {
 public:
  Follow(Control& control, HWND window, Surface& surface);
  HBRUSH paint(HDC dc) override;

 protected:
  // Shows everything of the control; derived classes call it once they are built.
  void refresh();
  virtual void show() {}
  // The text colour shown (a system colour: the standard one).
  virtual Colour colour() const { return DefaultTextColour; }
  // The system colour behind the text.
  virtual int background() const { return COLOR_BTNFACE; }
  HWND window() const { return window_; }
  Surface& surface() { return surface_; }

 private:
  Control& control_;
  HWND window_;
  Surface& surface_;
  std::vector<Container*> containers_;
  std::vector<ScopedConnection> connections_;
  HBRUSH highlight_ = nullptr;
  std::wstring tip_;
};

// A Follow whose window's messages pass through message() first (a subclassed window
// procedure): where a binding takes keys and clicks before the control does.
class Subclassed : public Follow {
 public:
  Subclassed(Control& control, HWND window, Surface& surface);
  ~Subclassed() override;

 protected:
  virtual LRESULT message(UINT message, WPARAM wParam, LPARAM lParam) = 0;
  // The control's own handling of a message.
  LRESULT passOn(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::DefSubclassProc(window(), message, wParam, lParam);
  }

 private:
  static LRESULT CALLBACK proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self);
};

}  // namespace rx::win32
