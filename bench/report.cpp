/*
 * Reduces the runs of each task to medians and prints them as a table, followed by start-up and
 * peak memory against their targets. With detail, a second block tells where the time beyond the
 * floor went: per timer wait for tasks paced by a timer, otherwise per exchange from the runs'
 * breakdowns. Each column's median is taken on its own, so the figures of one row may come from
 * different runs.
 */
#include "bench/report.h"

#include <algorithm>
#include <functional>

namespace rx::bench {
namespace {

double medianOf(const std::vector<Measurement>& runs, const std::function<double(const Measurement&)>& figure) {
  std::vector<double> values;
  for (const Measurement& run : runs) values.push_back(figure(run));
  return median(values);
}

const char* verdict(bool met) { return met ? "met" : "MISSED"; }

void printTask(std::FILE* out, const Task& task) {
  const double measured = medianOf(task.runs, [](const Measurement& m) { return m.ms; });
  const double floor = medianOf(task.runs, [](const Measurement& m) { return m.floor.ms; });
  const double wire = medianOf(task.runs, [](const Measurement& m) { return m.floor.wireMs; });
  // The median of the runs' own ratios, not the ratio of the two medians. Runs of 110/100, 300/200
  // and 130/125 ms give 1.10 here, while their medians would give 130/125 = 1.04.
  const double ratio = medianOf(task.runs, [](const Measurement& m) { return m.ms / m.floor.ms; });
  std::fprintf(out, "%-34s %9.1f ms %9.1f ms %7.3f %9.1f ms", task.name, measured, floor, ratio, wire);
  // A task without a target gets its figures but no verdict.
  if (task.ratioTarget)
    std::fprintf(out, "   ratio <= %.2f %s", *task.ratioTarget, verdict(ratio <= *task.ratioTarget));
  std::fputc('\n', out);
}

void printTimerLateness(std::FILE* out, const Task& task) {
  std::vector<double> beyond;
  for (const Measurement& run : task.runs) beyond.push_back(run.ms - run.floor.ms);
  // The local name hides the function, hence the qualified call.
  const double median = rx::bench::median(beyond);
  std::fprintf(out, "  %s: beyond the floor %.2f ms, %.2f ms a timer wait\n", task.name, median,
               median / task.timerWaits);
}

void printBreakdown(std::FILE* out, const Task& task) {
  // The check also keeps the division by timerWaits away from zero.
  if (task.timerWaits > 0) return printTimerLateness(out, task);
  Breakdown sum;
  for (const Measurement& run : task.runs) {
    // One run without a breakdown drops the task's line, since the means below divide by all runs
    // and all exchanges.
    if (!run.breakdown) return;
    sum.exchanges += run.breakdown->exchanges;
    sum.toFirstRequest += run.breakdown->toFirstRequest;
    sum.writeDelay += run.breakdown->writeDelay;
    sum.moduleLate += run.breakdown->moduleLate;
    sum.replyStretch += run.breakdown->replyStretch;
    sum.gapLate += run.breakdown->gapLate;
    sum.stepLate += run.breakdown->stepLate;
  }
  if (sum.exchanges == 0) return;
  // The time before the first write occurs once a run and is divided by the runs; the other sums
  // are divided by the exchanges of all runs together.
  const double runs = static_cast<double>(task.runs.size());
  const double each = static_cast<double>(sum.exchanges);
  std::fprintf(out,
               "  %s: beyond the floor, mean per exchange: tool write %.2f ms, module %.2f ms, answer bytes %.2f ms, "
               "tool gap %.2f ms, tool step %.2f ms; before the first write %.2f ms a run\n",
               task.name, sum.writeDelay / each, sum.moduleLate / each, sum.replyStretch / each, sum.gapLate / each,
               sum.stepLate / each, sum.toFirstRequest / runs);
}

}  // namespace

// Takes a copy because it sorts. An even count gives the mean of the middle two, so 4, 1, 3, 2
// gives 2.5; no values give 0.
double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void printFigures(std::FILE* out, const Figures& figures, bool detail) {
  std::fprintf(out, "%-34s %12s %12s %7s %12s   %s\n", "task (median)", "measured", "floor", "ratio", "wire floor",
               "target");
  for (const Task& task : figures.tasks) printTask(out, task);
  const double startup = median(figures.startupMs);
  std::fprintf(out, "%-34s %9.1f ms %46s < %.0f ms %s\n", "start-up to the port window", startup, "", StartupTargetMs,
               verdict(startup < StartupTargetMs));
  for (const auto& [name, peak] : {std::pair{"peak memory after query and set", figures.peakAfterQueryAndSetMiB},
                                   std::pair{"peak memory at the end", figures.peakAtEndMiB}}) {
    // A peak that could not be read leaves its row out.
    if (peak)
      std::fprintf(out, "%-34s %8.1f MiB %46s < %.0f MiB %s\n", name, *peak, "", PeakMemoryTargetMiB,
                   verdict(*peak < PeakMemoryTargetMiB));
  }
  if (!detail) return;
  std::fputc('\n', out);
  for (const Task& task : figures.tasks) printBreakdown(out, task);
}

}  // namespace rx::bench
