#pragma once
// The test hook: --script FILE runs the operator's steps in FILE on the windows as they
// are shown, through the controls' own windows (a click, a chosen tab, typed
// keys), answers the message boxes, and writes what happened and what the windows show
// into FILE.out. One step a line, each waiting up to 30 s for what it needs:
//   press TEXT        click the shown, enabled button or check box captioned TEXT
//   answer ok|cancel|yes|no   the message box shown: its text goes out, then the button
//   file PATH         the file dialog shown: its title goes out, then PATH is chosen
//   page N            choose the main window's tab N (0..2) once it shows
//   type NAME TEXT    type TEXT into the field named NAME, a key a character
//   wait-enabled TEXT until the button captioned TEXT is shown and enabled
//   choose NAME ITEM  choose ITEM in the drop-down list named NAME
//   key [ctrl+][shift+]KEY  press KEY (a capital letter, esc, tab, pgup or pgdn) where
//                     the focus is
//   shown-page        the caption of the main window's tab shown
//   focus             the name of the control with the focus ("window" for a window
//                     itself, "none" for no window)
//   rows              every row of the shown windows' lists, after their number
//   select-all        select every row of the shown list and give it the focus
//   clipboard         the lines of text on the clipboard, once there are some
//   dump              every named control of the shown windows and its value, and the
//                     width of each picture's icon
//   chart N           once the shown chart holds N readings of each input: a line an
//                     input, its readings, the newest in volts and the colour drawn there
//   shot FILE         the window in front, frame and all, as a 24-bit BMP file
//   capture FILE      the inside of the window in front as the screen shows it, without
//                     drawing it anew, the status bar's clock black: after half a second
//                     with the focus on the window itself and the pointer in the corner;
//                     then "captured", FILE and the black pixels outside the clock per
//                     thousand go out
//   end               end the program (exit status 0)
// A step that times out or cannot be read ends the program with exit status 3.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services.h"
#include "platform/timer.h"

namespace rx::win32 {

class Script {
 public:
  Script(const std::string& file, TimerFactory& timers, Program& program);

 private:
  enum class Outcome { Done, NotYet, Failed };
  void tick();
  Outcome step(const std::wstring& line);
  void write(const std::wstring& line);
  void fail(const std::wstring& why);

  std::vector<std::wstring> steps_;
  std::function<void()> click_;  // the press to make once its step is done
  std::size_t next_ = 0;
  int waitedMs_ = 0;
  int settlingSinceMs_ = -1;  // when a capture's window took the focus, or -1
  std::string output_;
  Program& program_;
  std::unique_ptr<Timer> timer_;
};

}  // namespace rx::win32
