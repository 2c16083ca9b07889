// The tool on Windows: the port window first; the rest follows from the operator's
// actions. Plain Win32 and the common controls, in the system's UI font at the screen's
// resolution.
#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <cstdlib>
#include <cwchar>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tool/tool.h"
#include "traffic/trace_file.h"
#include "win32/command_line_words.h"
#include "win32/window/about_box.h"
#include "win32/window/command_line.h"
#include "win32/window/language.h"
#include "win32/window/record_view.h"
#include "win32/window/script.h"
#include "win32/window/tool_settings.h"
#include "win32/window/tool_view.h"
#include "win32/window/window_platform.h"

namespace {

using namespace rx;

// The system's font for message boxes and dialogs, which is the UI font, at the
// screen's resolution; the headings' font is larger and bold.
struct Fonts {
  Fonts() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    ::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    text = ::CreateFontIndirectW(&metrics.lfMessageFont);
    LOGFONTW large = metrics.lfMessageFont;
    large.lfHeight = large.lfHeight * 7 / 5;
    large.lfWeight = FW_BOLD;
    heading = ::CreateFontIndirectW(&large);
  }
  ~Fonts() {
    ::DeleteObject(text);
    ::DeleteObject(heading);
  }
  HFONT text, heading;
};

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const win32::WindowCommandLine commandLine = win32::parseWindowCommandLine(win32::commandLineWords());
  if (!commandLine.run) {
    // No console to print to: the usage, the version or the complaint is a box.
    const std::wstring text = win32::wide(fromUtf8(commandLine.output));
    ::MessageBoxW(nullptr, text.c_str(), L"rx58l0103", commandLine.exitCode == 0 ? MB_OK : MB_ICONEXCLAMATION);
    return commandLine.exitCode;
  }
  const win32::WindowOptions& options = *commandLine.run;
  // The process draws at the screen's resolution itself, not scaled up blurred.
  ::SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_SYSTEM_AWARE);
  const INITCOMMONCONTROLSEX classes{
      sizeof(INITCOMMONCONTROLSEX),
      ICC_STANDARD_CLASSES | ICC_TAB_CLASSES | ICC_BAR_CLASSES | ICC_PROGRESS_CLASS | ICC_LISTVIEW_CLASSES};
  ::InitCommonControlsEx(&classes);
  // The file dialogs and the screen readers' accessible objects want COM on this thread.
  ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  // --lang, else RX58_LANG, else the About box's choice, else Chinese.
  win32::ToolSettings settings;
  const std::string variable = std::getenv("RX58_LANG") != nullptr ? std::getenv("RX58_LANG") : "";
  const std::optional<bool> fromVariable =
      variable == "en" || variable == "zh" ? std::optional<bool>(variable == "en") : std::nullopt;
  const bool english = options.english.value_or(fromVariable.value_or(
      settings.rememberedLanguage().value_or(win32::Language::Chinese) == win32::Language::English));
  win32::useLanguage(english ? win32::Language::English : win32::Language::Chinese);

  const Fonts fonts;
  win32::WindowPlatform services;
  Tool tool(services.platform);
  win32::ToolView views(tool, fonts.text, fonts.heading, settings);
  win32::addAboutButton(views.main(), settings);
  win32::addRecordButton(tool.record, views.main(), settings);
  views.main().finish();
  settings.followPort(tool, options.port);
  std::optional<traffic::TraceFile> trace;
  if (!options.trace.empty()) {
    const std::wstring file = win32::wide(fromUtf8(options.trace));
    trace.emplace(views.traffic().recorder(), std::filesystem::path(file));
    if (!trace->isOpen()) {
      const std::wstring problem = L"Cannot write the trace file '" + file + L"'.";
      ::MessageBoxW(nullptr, problem.c_str(), L"rx58l0103", MB_ICONEXCLAMATION);
      return 1;
    }
  }
  std::optional<win32::Script> script;
  if (!options.script.empty()) script.emplace(options.script, services.timers, services.program);
  tool.start();
  return services.messages.run([](MSG& message) {
    // The windows' shortcuts; then Tab, the arrow keys and Esc move and cancel as in a dialog.
    const HWND root = ::GetAncestor(message.hwnd, GA_ROOT);
    if (root == nullptr || !win32::WindowView::isView(root)) return false;
    return win32::WindowView::takeShortcut(root, message) || ::IsDialogMessageW(root, &message);
  });
}
