/*
 * Draws four analogue inputs as curves over time in a window class of its own. Each new sample
 * goes through LiveChart::add, which converts it to volts and drops old readings, and the window
 * is then invalidated. WM_PAINT reaches paintWindow through chartProc, which finds the chart by a
 * pointer stored in the window. Each paint works out the plot anew from the window's size and the
 * chosen span. chartLines reports the latest points by the same geometry without drawing.
 */
#include "win32/window/live_chart.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <deque>
#include <optional>
#include <string>

#include "channels/threshold_lines.h"
#include "maintenance/live_readings.h"
#include "platform/texts.h"
#include "win32/window/language.h"

namespace rx::win32 {
namespace {

const wchar_t* const ClassName = L"rx58l0103.chart";

// The Qt chart's colours, AI1..AI4.
constexpr std::array<COLORREF, 4> InputColours{RGB(0x1f, 0x77, 0xb4), RGB(0xd6, 0x27, 0x28), RGB(0x2c, 0xa0, 0x2c),
                                               RGB(0x94, 0x67, 0xbd)};
constexpr COLORREF GridColour = RGB(0xe0, 0xe0, 0xe0);
constexpr COLORREF AxisColour = RGB(0x80, 0x80, 0x80);
// The module's scale ends just short of 10 V.
constexpr double VoltsTop = 10.0;
// The labelled values along each axis, both ends included, as many as Qt's axes show.
constexpr int Ticks = 5;

struct Reading {
  double seconds;
  std::array<double, 4> volts;
};

// Where the plot lies in the window and the seconds it spans.
struct Plot {
  RECT area;
  double from, to;

  // With 0 to 60 s across 600 pixels, 15 s lies 150 from the left; 2.5 V in a height of 400 lies
  // 100 above the bottom, subtracted because y grows downwards. An empty span maps to the left
  // edge instead of dividing by zero. Values outside the plot are not held back; draw() clips
  // them.
  POINT at(double seconds, double volts) const {
    const double across = to > from ? (seconds - from) / (to - from) : 0.0;
    return {area.left + std::lround(across * (area.right - area.left)),
            area.bottom - std::lround(volts / VoltsTop * (area.bottom - area.top))};
  }
};

std::wstring formatted(const wchar_t* format, double value) {
  wchar_t text[32] = {};
  std::swprintf(text, std::size(text), format, value);
  return text;
}

// A GDI object selected into a DC for the scope, then put back and deleted.
class Selected {
 public:
  Selected(HDC dc, HGDIOBJ object) : dc_(dc), object_(object), old_(::SelectObject(dc, object)) {}
  // The old object goes back first, as a GDI object must not be deleted while it is selected.
  ~Selected() {
    ::SelectObject(dc_, old_);
    ::DeleteObject(object_);
  }
  Selected(const Selected&) = delete;
  Selected& operator=(const Selected&) = delete;

 private:
  HDC dc_;
  HGDIOBJ object_;
  HGDIOBJ old_;
};

void text(HDC dc, int x, int y, UINT align, const std::wstring& line) {
  ::SetTextAlign(dc, align);
  ::TextOutW(dc, x, y, line.c_str(), static_cast<int>(line.size()));
}

class LiveChart : public Binding {
 public:
  LiveChart(maintenance::LiveReadings& live, channels::ChannelTable& table, HWND window, Surface& surface);
  ~LiveChart() override;
  LiveChart(const LiveChart&) = delete;
  LiveChart& operator=(const LiveChart&) = delete;

  void paintWindow();
  std::vector<ChartLine> lines() const;

 private:
  void add(const maintenance::AnalogSample& sample);
  Plot plot() const;
  void draw(HDC dc, const RECT& client) const;
  void drawAxes(HDC dc, const Plot& plot) const;
  void drawThresholds(HDC dc, const Plot& plot) const;
  void drawReadings(HDC dc, const Plot& plot) const;
  void drawLegend(HDC dc, const Plot& plot) const;
  HPEN dashedPen(COLORREF colour, int dash, int gap) const;

  maintenance::LiveReadings& live_;
  channels::ChannelTable& table_;
  HWND window_;
  Surface& surface_;
  HFONT sideways_ = nullptr;  // the window's font turned a quarter, for the volts' title
  std::deque<Reading> readings_;
  std::vector<ScopedConnection> connections_;
};

LiveChart::LiveChart(maintenance::LiveReadings& live, channels::ChannelTable& table, HWND window, Surface& surface)
    : live_(live), table_(table), window_(window), surface_(surface) {
  LOGFONTW font{};
  ::GetObjectW(surface.font(), sizeof font, &font);
  // In tenths of a degree, anticlockwise, so the text reads upwards.
  font.lfEscapement = font.lfOrientation = 900;
  sideways_ = ::CreateFontIndirectW(&font);

  for (const maintenance::AnalogSample& sample : live_.samples.all()) add(sample);
  const auto redraw = [this] { ::InvalidateRect(window_, nullptr, FALSE); };
  // Relies on the sample being in the list already when the event is raised.
  connections_.emplace_back(live_.samples.added.connect([this, redraw] {
    add(live_.samples.all().back());
    redraw();
  }));
  // A new span needs a repaint but no new data, since readings are kept for the longest one.
  for (Event<>* spanChanged : {&live_.spanBox.choice, &live_.spanBox.change})
    connections_.emplace_back(spanChanged->connect(redraw));
  for (TextBox& field : table_.thresholdFields) connections_.emplace_back(field.change.connect(redraw));
  ::SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

LiveChart::~LiveChart() {
  // The window may be gone already; if not, clearing the pointer keeps chartProc from using the
  // destroyed chart.
  if (::IsWindow(window_)) ::SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  ::DeleteObject(sideways_);
}

// Points older than the longest span are never shown again, so they go.
void LiveChart::add(const maintenance::AnalogSample& sample) {
  Reading reading{live_.samples.secondsOf(sample), {}};
  for (std::size_t i = 0; i < reading.volts.size(); ++i) reading.volts[i] = maintenance::volts(sample.raw[i]);
  // Takes the last entry of SpanMinutes as the longest. Were it 10, a reading at 700 s would drop
  // those before 100 s. Dropping from the front alone assumes that readings arrive in time order.
  const double oldest = reading.seconds - maintenance::LiveReadings::SpanMinutes.back() * 60.0;
  while (!readings_.empty() && readings_.front().seconds < oldest) readings_.pop_front();
  readings_.push_back(reading);
}

// Room for the volts' title and labels on the left, the seconds' labels and title below,
// the legend on the right.
Plot LiveChart::plot() const {
  const Surface& s = surface_;
  RECT client{};
  ::GetClientRect(window_, &client);
  const int margin = s.scaled(8), gap = s.scaled(4), line = s.textHeight();
  const int legend = s.scaled(12) + gap + s.textWidth(L"AI4");
  // The top leaves half a line because the highest volts label is centred on the plot's upper
  // edge. With a margin of 8, a gap of 4, a line of 16 and "10.0" 24 wide, the plot starts at 56,
  // 16 and ends 48 above the window's bottom.
  const RECT area{client.left + margin + line + gap + s.textWidth(L"10.0") + gap, client.top + margin + line / 2,
                  client.right - margin - legend - 2 * margin, client.bottom - margin - 2 * line - 2 * gap};
  const auto [from, to] = live_.samples.shownSeconds(live_.span());
  return {area, from, to};
}

void LiveChart::paintWindow() {
  PAINTSTRUCT painting{};
  // BeginPaint also validates the window; without it WM_PAINT would keep coming.
  const HDC screen = ::BeginPaint(window_, &painting);
  RECT client{};
  ::GetClientRect(window_, &client);
  const HDC memory = ::CreateCompatibleDC(screen);
  {
    // The bitmap is made from the screen's DC, because a new memory DC holds a monochrome bitmap
    // and one made from it would be monochrome too. The inner scope deselects and deletes the
    // bitmap before the DC goes.
    const Selected picture(memory, ::CreateCompatibleBitmap(screen, client.right, client.bottom));
    draw(memory, client);
    ::BitBlt(screen, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
  }
  ::DeleteDC(memory);
  ::EndPaint(window_, &painting);
}

void LiveChart::draw(HDC dc, const RECT& client) const {
  ::FillRect(dc, &client, ::GetSysColorBrush(COLOR_WINDOW));
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, ::GetSysColor(COLOR_WINDOWTEXT));
  const HGDIOBJ oldFont = ::SelectObject(dc, surface_.font());
  const Plot where = plot();
  drawAxes(dc, where);
  drawLegend(dc, where);
  // Axes and legend come before the clip because their texts lie outside the plot; thresholds and
  // curves must stay within it. The clip's right and bottom are exclusive, hence the + 1 that lets
  // points on those edges show.
  const int saved = ::SaveDC(dc);
  ::IntersectClipRect(dc, where.area.left, where.area.top, where.area.right + 1, where.area.bottom + 1);
  drawThresholds(dc, where);
  drawReadings(dc, where);
  ::RestoreDC(dc, saved);
  ::SelectObject(dc, oldFont);
}

void LiveChart::drawAxes(HDC dc, const Plot& plot) const {
  const RECT& area = plot.area;
  const int gap = surface_.scaled(4), line = surface_.textHeight();
  {
    const Selected pen(dc, ::CreatePen(PS_SOLID, 1, GridColour));
    for (int k = 0; k < Ticks; ++k) {
      // With Ticks at 5, k steps through quarters: 0 to 60 s is labelled 0, 15, 30, 45, 60, and
      // the volts 0.0, 2.5, 5.0, 7.5, 10.0. One loop serves both axes because they have equally
      // many labels.
      const double seconds = plot.from + (plot.to - plot.from) * k / (Ticks - 1);
      const double volts = VoltsTop * k / (Ticks - 1);
      const POINT corner = plot.at(seconds, volts);
      ::MoveToEx(dc, corner.x, area.top, nullptr);
      ::LineTo(dc, corner.x, area.bottom);
      ::MoveToEx(dc, area.left, corner.y, nullptr);
      ::LineTo(dc, area.right, corner.y);
      text(dc, corner.x, area.bottom + gap, TA_CENTER | TA_TOP, formatted(L"%.0f", seconds));
      text(dc, area.left - gap, corner.y - line / 2, TA_RIGHT | TA_TOP, formatted(L"%.1f", volts));
    }
  }
  // Drawn after the grid, so the frame covers the outermost grid lines.
  const RECT border{area.left, area.top, area.right + 1, area.bottom + 1};
  const HBRUSH axis = ::CreateSolidBrush(AxisColour);
  ::FrameRect(dc, &border, axis);
  ::DeleteObject(axis);
  text(dc, (area.left + area.right) / 2, area.bottom + gap + line + gap, TA_CENTER | TA_TOP,
       shown(RX_TR("rx", "时间（秒）")));
  // Selected by hand, since Selected would delete the font that later paints need.
  const HGDIOBJ upright = ::SelectObject(dc, sideways_);
  // For text turned this way TA_TOP means its left side, and TA_CENTER centres it along the plot's
  // height.
  text(dc, surface_.scaled(8), (area.top + area.bottom) / 2, TA_CENTER | TA_TOP, shown(RX_TR("rx", "电压（V）")));
  ::SelectObject(dc, upright);
}

// Each threshold across the whole span, or not at all while its field is empty.
void LiveChart::drawThresholds(HDC dc, const Plot& plot) const {
  for (std::size_t i = 0; i < InputColours.size(); ++i) {
    const channels::ThresholdLines levels = channels::thresholdLines(table_, i);
    const struct {
      std::optional<double> volts;
      int dash, gap;
    } lines[] = {{levels.high, 6, 3}, {levels.low, 2, 3}};
    for (const auto& level : lines) {
      if (!level.volts) continue;
      const Selected pen(dc, dashedPen(InputColours[i], level.dash, level.gap));
      const int y = plot.at(plot.from, *level.volts).y;
      ::MoveToEx(dc, plot.area.left, y, nullptr);
      ::LineTo(dc, plot.area.right, y);
    }
  }
}

// The caller must delete the pen, as drawThresholds does through Selected. Flat caps keep the
// dashes from growing into the gaps.
HPEN LiveChart::dashedPen(COLORREF colour, int dash, int gap) const {
  const LOGBRUSH brush{BS_SOLID, colour, 0};
  const DWORD style[] = {static_cast<DWORD>(surface_.scaled(dash)), static_cast<DWORD>(surface_.scaled(gap))};
  return ::ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT, surface_.scaled(1), &brush, 2, style);
}

void LiveChart::drawReadings(HDC dc, const Plot& plot) const {
  // One buffer serves the inputs in turn. Readings older than the shown span are mapped too: the
  // clip cuts them off, and the line from the last of them still reaches the left edge.
  std::vector<POINT> points(readings_.size());
  for (std::size_t i = 0; i < InputColours.size(); ++i) {
    for (std::size_t n = 0; n < readings_.size(); ++n) points[n] = plot.at(readings_[n].seconds, readings_[n].volts[i]);
    const Selected pen(dc, ::CreatePen(PS_SOLID, surface_.scaled(2), InputColours[i]));
    ::Polyline(dc, points.data(), static_cast<int>(points.size()));
  }
}

// The inputs' names beside their colours; the thresholds' lines speak for themselves.
void LiveChart::drawLegend(HDC dc, const Plot& plot) const {
  const int swatch = surface_.scaled(12), line = surface_.textHeight() + surface_.scaled(4);
  const int left = plot.area.right + surface_.scaled(16);
  // Four lines of 20 around a middle of 200 start at 160.
  int top = (plot.area.top + plot.area.bottom) / 2 - line * static_cast<int>(InputColours.size()) / 2;
  for (std::size_t i = 0; i < InputColours.size(); ++i, top += line) {
    const RECT mark{left, top + (line - swatch) / 2, left + swatch, top + (line + swatch) / 2};
    const HBRUSH colour = ::CreateSolidBrush(InputColours[i]);
    ::FillRect(dc, &mark, colour);
    ::DeleteObject(colour);
    text(dc, left + swatch + surface_.scaled(4), top, TA_LEFT | TA_TOP, L"AI" + std::to_wstring(i + 1));
  }
}

std::vector<ChartLine> LiveChart::lines() const {
  std::vector<ChartLine> lines(InputColours.size());
  // Callers get one entry per input even before the first reading.
  if (readings_.empty()) return lines;
  const Plot where = plot();
  const Reading& last = readings_.back();
  for (std::size_t i = 0; i < lines.size(); ++i)
    lines[i] = {readings_.size(), last.volts[i], where.at(last.seconds, last.volts[i])};
  return lines;
}

// Null until the chart's constructor has stored the pointer, so messages sent while the window is
// being created are left to DefWindowProcW.
LiveChart* chartOf(HWND window) { return reinterpret_cast<LiveChart*>(::GetWindowLongPtrW(window, GWLP_USERDATA)); }

LRESULT CALLBACK chartProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LiveChart* chart = chartOf(window);
  if (chart != nullptr && message == WM_PAINT) {
    chart->paintWindow();
    return 0;
  }
  // The whole window is drawn at once, from the buffer.
  if (message == WM_ERASEBKGND) return 1;
  return ::DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

HWND makeLiveChart(maintenance::LiveReadings& live, channels::ChannelTable& table, Surface& s) {
  // A class name can be registered once in a program, so the static does it for the first chart
  // and later charts reuse it.
  static const ATOM registered = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // A change of size moves the whole plot, so all of the window must be repainted and not just
    // the part uncovered.
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = chartProc;
    windowClass.hInstance = ::GetModuleHandleW(nullptr);
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = ClassName;
    return ::RegisterClassExW(&windowClass);
  }();
  (void)registered;
  const HWND window = s.create(ClassName, shown(RX_TR("rx", "实时模拟量曲线")), WS_VISIBLE);
  s.bind(window, std::make_unique<LiveChart>(live, table, window, s));
  return window;
}

std::vector<ChartLine> chartLines(HWND window) {
  wchar_t name[64] = {};
  ::GetClassNameW(window, name, static_cast<int>(std::size(name)));
  // The class is checked before the pointer is read, as a window of another class may keep
  // something else in its user data.
  if (std::wstring(name) != ClassName || chartOf(window) == nullptr) return {};
  return chartOf(window)->lines();
}

}  // namespace rx::win32
