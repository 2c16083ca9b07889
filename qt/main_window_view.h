#pragma once
// The main window: the tab control with its three pages, the maker's pictures, exit and
// re-select, and the status bar. The pages' frames come from the subsystems' views,
// through pageLayout.

#include <array>

#include "qt/window_view.h"

class QBoxLayout;
class QPushButton;
class QTabWidget;

namespace rx::app {
class MainWindow;
}

namespace rx::qt {

class MainWindowView : public WindowView {
 public:
  explicit MainWindowView(app::MainWindow& main);

  // Page n (0..2) of the tab control, the parent for its frames.
  QWidget* page(int n) const { return pages_.at(static_cast<std::size_t>(n)); }
  // Where the frames of page n go, below its heading, top to bottom; add a
  // horizontal layout to it for frames side by side.
  QBoxLayout* pageLayout(int n) const { return pageLayouts_.at(static_cast<std::size_t>(n)); }
  // A command of the window itself, above "设置串口" in the column beside the tabs; no
  // sequence disables it.
  void addCommand(QPushButton* command);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void putCommandsLastInKeyOrder();

  QTabWidget* tabs_ = nullptr;
  std::array<QWidget*, 3> pages_{};
  std::array<QBoxLayout*, 3> pageLayouts_{};
  QBoxLayout* commands_ = nullptr;
  QPushButton* reselect_ = nullptr;
  QPushButton* exit_ = nullptr;
  bool keyOrderSet_ = false;
};

}  // namespace rx::qt
