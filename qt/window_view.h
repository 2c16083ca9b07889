#pragma once
// A top-level widget that shows a core window: its caption, shown or hidden (above its
// owner's window when it has one), and its close button, which asks the window first.

#include <QWidget>

namespace rx {
class Window;
}

namespace rx::qt {

class WindowView : public QWidget {
 public:
  enum class Placement { CentreOnScreen, CentreOnOwner };

  // closable false: the operator cannot close it at all.
  WindowView(Window& window, Qt::WindowFlags flags, Placement placement, bool closable = true);
  ~WindowView() override;

  // The view that shows a core window, or null.
  static WindowView* of(const Window* window);

  // Where the window stood when the tool last ended: taken instead of centring it.
  void restorePlacement(const QByteArray& geometry);

 protected:
  // A view calls this once its controls are built: it shows the window's state and
  // keeps following it.
  void followWindow();
  void closeEvent(QCloseEvent* event) override;

 private:
  void showState();
  void place(const QWidget* owner);

  Window& window_;
  Placement placement_;
  bool closable_;
  bool placedOnce_ = false;
};

}  // namespace rx::qt
