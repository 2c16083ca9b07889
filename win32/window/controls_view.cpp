/*
 * Binds Win32 controls to core controls. Each make function creates a window on the surface, and
 * most bind a view to it. A Follow view reads its core control in refresh(), which runs at the end
 * of the view's construction and again when the control or a container around it signals
 * viewChanged. In the other direction, command() turns a notification code into a press or an
 * action. Views hold references and plain handles, so the core controls must outlive them.
 */
#include "win32/window/controls_view.h"

#include <commctrl.h>

#include "win32/window/language.h"

namespace rx::win32 {
namespace {

constexpr COLORREF HighlightColour = RGB(255, 236, 140);

class ButtonView : public Follow {
 public:
  ButtonView(Button& button, HWND window, Surface& surface) : Follow(button, window, surface), button_(button) {
    // Follow's constructor cannot do this: show() would still resolve to Follow's empty version
    // there, and button_ would not be set.
    refresh();
  }
  void command(int code) override {
    if (code == BN_CLICKED) button_.press();
  }

 private:
  void show() override { setHidden(window(), !button_.visible()); }
  Button& button_;
};

class LabelView : public Follow {
 public:
  LabelView(Label& label, HWND window, Surface& surface) : Follow(label, window, surface), label_(label) { refresh(); }

 private:
  void show() override { ::SetWindowTextW(window(), shown(label_.caption()).c_str()); }
  Label& label_;
};

class PictureView : public Follow {
 public:
  PictureView(Picture& picture, HICON icon, HWND window, Surface& surface)
      : Follow(picture, window, surface), picture_(picture), icon_(icon) {
    refresh();
  }
  ~PictureView() override {
    // An icon loaded without LR_SHARED belongs to the program; the static control does not free
    // it.
    if (icon_ != nullptr) ::DestroyIcon(icon_);
  }
  void command(int code) override {
    if (code == STN_CLICKED) picture_.press();
  }
  // A hand, as over a link: pressing it opens a page.
  HCURSOR cursor() const override { return ::LoadCursorW(nullptr, IDC_HAND); }

 private:
  Picture& picture_;
  HICON icon_;
};

// A group box fills its inside with the window's background before its frame is drawn:
// the box lies under its controls (WindowView::setContent puts it there) and clips them,
// so the fill reaches only what no control covers. Left to the control, the inside keeps
// whatever the screen showed there before: another page's controls, or black.
class FrameView : public Subclassed {
 public:
  FrameView(Container& frame, HWND window, Surface& surface) : Subclassed(frame, window, surface) { refresh(); }

 private:
  LRESULT message(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != WM_ERASEBKGND) return passOn(message, wParam, lParam);
    const auto dc = reinterpret_cast<HDC>(wParam);
    // The parent is asked for the brush it gives static controls, so the inside matches the window
    // around it.
    auto brush = reinterpret_cast<HBRUSH>(
        ::SendMessageW(::GetParent(window()), WM_CTLCOLORSTATIC, wParam, reinterpret_cast<LPARAM>(window())));
    if (brush == nullptr) brush = ::GetSysColorBrush(COLOR_BTNFACE);
    RECT inside{};
    ::GetClientRect(window(), &inside);
    ::FillRect(dc, &inside, brush);
    return TRUE;
  }
};

class ProgressView : public Follow {
 public:
  ProgressView(ProgressBar& bar, HWND window, Surface& surface) : Follow(bar, window, surface), bar_(bar) {
    ::SendMessageW(window, PBM_SETRANGE32, 0, 100);
    refresh();
  }

 private:
  void show() override { ::SendMessageW(window(), PBM_SETPOS, static_cast<WPARAM>(bar_.value()), 0); }
  ProgressBar& bar_;
};

}  // namespace

void OnCommand::command(int code) {
  if (code == code_) action_();
}

Follow::Follow(Control& control, HWND window, Surface& surface)
    : control_(control), window_(window), surface_(surface), containers_(surface.containers()) {
  // The handlers capture this, so their connections are kept in the object. containers_ is a copy
  // taken now: containers the surface gains later do not count for this control.
  connections_.emplace_back(control.viewChanged.connect([this] { refresh(); }));
  for (Container* container : containers_)
    connections_.emplace_back(container->viewChanged.connect([this] { refresh(); }));
}

void Follow::refresh() {
  bool enabled = control_.enabled();
  for (const Container* container : containers_) enabled = enabled && container->enabled();
  if ((::IsWindowEnabled(window_) != FALSE) != enabled) setEnabled(window_, enabled);
  const std::wstring tip = shown(control_.toolTip());
  // tip_ starts empty, so a control without a tip does not reach setTip, and an unchanged tip is
  // not set again.
  if (tip != tip_) surface_.setTip(window_, tip_ = tip);
  show();
  ::InvalidateRect(window_, nullptr, TRUE);
}

// A colour above 0xFFFFFF means the standard one: without a highlight it returns null and sets
// nothing. A colour of its own, such as 0x0000FF (red in a COLORREF), comes with the background's
// system brush. The background colour is set along with the brush because the control fills behind
// its letters with the first and elsewhere with the second.
HBRUSH Follow::paint(HDC dc) {
  const Colour text = colour();
  if (text <= 0xFFFFFF) ::SetTextColor(dc, text);  // the colour's bytes are a COLORREF's
  if (control_.highlighted()) {
    if (highlight_ == nullptr) highlight_ = ::CreateSolidBrush(HighlightColour);
    ::SetBkColor(dc, HighlightColour);
    return highlight_;
  }
  if (text > 0xFFFFFF) return nullptr;
  ::SetBkColor(dc, ::GetSysColor(background()));
  return ::GetSysColorBrush(background());
}

// From here until the derived constructor takes over, message() is pure virtual, so nothing may
// send the window a message in between. The procedure and the id 0 together name the subclass, so
// a window can carry one Subclassed.
Subclassed::Subclassed(Control& control, HWND window, Surface& surface) : Follow(control, window, surface) {
  ::SetWindowSubclass(window, &Subclassed::proc, 0, reinterpret_cast<DWORD_PTR>(this));
}

// Later messages would otherwise reach a destroyed object through the stored pointer.
Subclassed::~Subclassed() { ::RemoveWindowSubclass(window(), &Subclassed::proc, 0); }

LRESULT CALLBACK Subclassed::proc(HWND, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self) {
  return reinterpret_cast<Subclassed*>(self)->message(message, wParam, lParam);
}

HWND makeButton(Button& button, Surface& surface) {
  const HWND window = surface.create(WC_BUTTONW, shown(button.caption()), WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON);
  surface.bind(window, std::make_unique<ButtonView>(button, window, surface));
  // Each cancel button replaces the action, so the last one made on a surface wins.
  if (button.isCancel()) surface.cancel = [&button] { button.press(); };
  return window;
}

HWND makeCommand(const std::wstring& caption, Surface& surface, std::function<void()> pressed, DWORD style) {
  const HWND window = surface.create(WC_BUTTONW, caption, WS_VISIBLE | WS_TABSTOP | style);
  surface.bind(window, std::make_unique<OnCommand>(BN_CLICKED, std::move(pressed)));
  return window;
}

HWND makeLabel(Label& label, Surface& surface, DWORD style) {
  // Created empty, as LabelView's refresh sets the text. SS_NOPREFIX shows an '&' in it as it is.
  const HWND window = surface.create(WC_STATICW, {}, WS_VISIBLE | SS_NOPREFIX | style);
  surface.bind(window, std::make_unique<LabelView>(label, window, surface));
  return window;
}

HWND makeCaption(const Text& caption, Surface& surface, bool visible) {
  const HWND window = surface.create(WC_STATICW, shown(caption), WS_VISIBLE | SS_NOPREFIX | SS_LEFT);
  setHidden(window, !visible);
  return window;
}

HWND makePicture(Picture& picture, int icon, Surface& surface) {
  // SS_NOTIFY makes the static control report STN_CLICKED, which PictureView::command waits for.
  const HWND window = surface.create(WC_STATICW, {}, WS_VISIBLE | SS_ICON | SS_NOTIFY | SS_CENTERIMAGE);
  const int side = surface.scaled(48);
  const auto image =
      static_cast<HICON>(::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(icon), IMAGE_ICON, side, side, LR_DEFAULTCOLOR));
  ::SendMessageW(window, STM_SETICON, reinterpret_cast<WPARAM>(image), 0);
  surface.bind(window, std::make_unique<PictureView>(picture, image, window, surface));
  return window;
}

HWND makeFrame(Container& frame, Surface& surface) {
  // WS_CLIPSIBLINGS keeps FrameView's fill off the controls lying over the box.
  const HWND window = surface.create(WC_BUTTONW, shown(frame.caption()), WS_VISIBLE | WS_CLIPSIBLINGS | BS_GROUPBOX);
  surface.bind(window, std::make_unique<FrameView>(frame, window, surface));
  return window;
}

HWND makeProgressBar(ProgressBar& bar, Surface& surface) {
  const HWND window = surface.create(PROGRESS_CLASSW, {}, WS_VISIBLE);
  surface.bind(window, std::make_unique<ProgressView>(bar, window, surface));
  return window;
}

}  // namespace rx::win32
