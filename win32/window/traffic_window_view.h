#pragma once
// The traffic log window, as qt/traffic_window.h has it: one row a frame, live, in a
// virtual list over the log's ring; pause, clear, copy, save and a filter by direction.
// It is no page of the main window, so a running sequence leaves it usable; the operator
// may size it, and closing it hides it.

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "traffic/traffic_log.h"
#include "win32/window/traffic_rows.h"
#include "win32/window/window_view.h"

namespace rx::win32 {

class ToolSettings;

class TrafficWindowView : public WindowView {
 public:
  // window: the core window it shows, which it captions.
  TrafficWindowView(Window& window, traffic::TrafficLog& log, HFONT font, ToolSettings& settings);
  ~TrafficWindowView() override;

  // Shows it, or brings it to the front.
  void open();

 protected:
  bool handle(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  void takeInNewFrames();
  // After the rows were made again: none selected, the newest in view.
  void showAllRows();
  LRESULT listNotice(NMHDR& header);
  LRESULT paintRow(NMLVCUSTOMDRAW& draw) const;
  std::vector<int> selectedRows() const;
  // The selected rows as trace lines, in their order.
  std::wstring selectedLines() const;
  void copySelection() const;
  void saveAs();
  void clear();
  void filterDirection(HWND choice);

  Window& window_;
  traffic::TrafficLog& log_;
  ToolSettings& settings_;
  TrafficRows rows_;
  HWND list_ = nullptr;
  Size least_;  // the window's smallest size
};

}  // namespace rx::win32
