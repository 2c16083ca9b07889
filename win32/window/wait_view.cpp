#include "win32/window/wait_view.h"

#include "app/wait.h"
#include "platform/texts.h"
#include "win32/window/controls_view.h"
#include "win32/window/language.h"

namespace rx::win32 {

WaitView::WaitView(app::Wait& wait, HFONT font)
    : WindowView(wait, font, WS_CAPTION, Placement::CentreOnOwner, false) {
  Surface& s = surface();
  const HWND caption = makeLabel(wait.animatedCaption, s);
  // The hidden caption before the bar names it.
  makeCaption(RX_TR("rx", "进度"), s, false);
  const HWND bar = makeProgressBar(wait.progressBar, s);
  const HWND retry = makeLabel(wait.retryNote, s);
  // Room for the longest caption, so the dialog does not change size as it animates.
  const int width = std::max(s.textWidth(shown(RX_TR("rx", "请等待")) + L">>>>>>>>"), s.textWidth(std::wstring(36, L'0')));
  auto content = column(s.scaled(12));
  content->add(control(caption, {width, s.textHeight()}, Fill::Width));
  content->add(control(bar, {width, s.textHeight() + s.scaled(6)}, Fill::Width));
  content->add(control(retry, {width, s.textHeight()}, Fill::Width));
  setContent(std::move(content), s.scaled(18));
  followWindow();
}

}  // namespace rx::win32
