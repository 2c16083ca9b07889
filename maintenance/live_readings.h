#pragma once
// Reading the four analog inputs again and again for the chart on "调试功能": started by
// "实时读取", stopped by pause, by leaving the page, by a sequence starting or by a read
// that fails. The window stays usable meanwhile, so the operator can always stop it.

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>

#include "app/windows.h"
#include "maintenance/analog_inputs.h"
#include "maintenance/analog_samples.h"
#include "module/repeated_analog_read.h"
#include "platform/controls.h"
#include "platform/texts.h"

namespace rx::maintenance {

class LiveReadings {
 public:
  LiveReadings(app::Windows& windows, AnalogInputs& inputs);

  static constexpr int IntervalMs = 1000;
  // The chart's time spans, as spanBox lists them.
  static constexpr std::array<int, 3> SpanMinutes{1, 5, 15};

  app::MainWindow& main;
  Container frame{&main.tabs, RX_TR("rx", "实时模拟量")};
  Button liveButton{&frame, RX_TR("rx", "实时读取")};
  Button pauseButton{&frame, RX_TR("rx", "暂停")};
  Label spanCaption{&frame, RX_TR("rx", "时间跨度：")};
  ComboBox spanBox{&frame};
  Button saveButton{&frame, RX_TR("rx", "保存CSV…")};
  // Why the reading stopped by itself; empty while it runs or after the operator stopped it.
  Label state{&frame};
  AnalogSamples samples;
  // The time a reading is stamped with in the saved file, as the command line's watch
  // stamps its own (module::analogTime).
  std::function<std::chrono::system_clock::time_point()> wallTime = [] { return std::chrono::system_clock::now(); };

  bool reading() const { return read_.running(); }
  std::chrono::milliseconds span() const;
  // The file is chosen by the binding; a failure names the file and the reason.
  void save(const std::filesystem::path& file);

 private:
  void start();
  void stop();
  void taken(const module::AnalogBytes& raw);
  void showButtons();

  AnalogInputs& inputs_;
  module::RepeatedAnalogRead read_;
  ScopedConnection reading_, ended_, pageChanged_, sequenceStarting_, windowChanged_;
};

}  // namespace rx::maintenance
