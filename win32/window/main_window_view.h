#pragma once
// The main window: the tab control with its three pages, the maker's pictures, exit and
// re-select, and the status bar. The pages' frames come from the subsystems' views
// (tool_view.cpp), built on surface() between beginPage and endPage; finish() lays the
// window out once everything is there.

#include <array>
#include <memory>
#include <vector>

#include "win32/window/layout.h"
#include "win32/window/window_view.h"

namespace rx::app {
class MainWindow;
}

namespace rx::win32 {

class MainWindowView : public WindowView {
 public:
  MainWindowView(app::MainWindow& main, HFONT font, HFONT headingFont);

  // The controls built from now until endPage go on page n (0..2), inside the tabs; its
  // column of frames, top to bottom, below its heading.
  Box& beginPage(int n);
  void endPage();
  // A command of the window itself, above "设置串口" in the column beside the tabs; no
  // sequence disables it. Built on surface() outside any page.
  void addCommand(HWND command, Size size);
  // A command at the end of the status line.
  void addStatusCommand(HWND command, Size size);
  // Lays the window out and starts showing its state.
  void finish();

 protected:
  bool turnPage(int step) override;

 private:
  void showPage(std::size_t page);

  app::MainWindow& main_;
  HWND tabs_ = nullptr;
  HWND status_ = nullptr;
  std::array<std::vector<HWND>, 3> pageWindows_;
  std::array<std::unique_ptr<Box>, 3> pages_;
  std::unique_ptr<Box> side_;
  std::size_t sideCommandsAt_ = 0;
  std::vector<std::pair<HWND, Size>> commands_;
  std::vector<std::pair<HWND, Size>> statusCommands_;
  std::unique_ptr<Box> statusLine_;
  ScopedConnection pageChanged_;
};

}  // namespace rx::win32
