/*
 * Keeps the readings in a bounded queue and derives from them the chart's times and the CSV text.
 */
#include "maintenance/analog_samples.h"

#include <algorithm>

#include "module/analog_csv.h"

namespace rx::maintenance {

double volts(std::uint8_t raw) { return raw * 10.0 / 256.0; }

void AnalogSamples::add(AnalogSample sample) {
  if (!origin_) origin_ = sample.at;
  samples_.push_back(std::move(sample));
  if (samples_.size() > Kept) samples_.pop_front();
  // Raised after the trimming, so listeners find the queue within its limit.
  added();
}

double AnalogSamples::secondsOf(const AnalogSample& sample) const {
  return static_cast<double>((sample.at - origin_.value_or(sample.at)).count()) / 1000.0;
}

std::pair<double, double> AnalogSamples::shownSeconds(std::chrono::milliseconds span) const {
  const double width = static_cast<double>(span.count()) / 1000.0;
  const double newest = samples_.empty() ? 0.0 : secondsOf(samples_.back());
  // With a 60 s span, a newest reading at 20 s gives 0..60 and one at 90 s gives 30..90.
  return {std::max(0.0, newest - width), std::max(newest, width)};
}

std::string AnalogSamples::csv() const {
  std::string text = module::analogCsvHeader() + "\n";
  for (const AnalogSample& sample : samples_)
    text += module::analogCsvLine(utf8(sample.time), module::analogVolts(sample.raw)) + "\n";
  return text;
}

}  // namespace rx::maintenance
