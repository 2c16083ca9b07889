#include "channels/set_all.h"

#include "channels/channel_table.h"
#include "channels/module_change.h"
#include "channels/unknown_fields.h"
#include "module/configuration_write.h"

namespace rx::channels {
namespace {

constexpr std::uint8_t StepProgress = 3;
constexpr std::uint8_t FullProgress = 100;
// Counting the count and interval as step 0: the enable step fills the bar, and the
// last step leaves it.
constexpr int ChannelMaskStep = 26;
constexpr int LastStep = 27;

}  // namespace

SetAll::SetAll(ChannelTable& table)
    : table_(table), main_(table.windows.main), wait_(table.windows.wait), session_(table.windows.session) {}

void SetAll::setAllClicked() {
  if (!main_.lineLoss.lineReady()) return;
  if (!offerWholeTable(table_)) return;
  // A set goes out whole or not at all: a marked group that holds no valid value stops
  // it here, with its message, before anything is sent or locked.
  if (table_.refuseUnsendableSet()) return;
  if (!confirmDefaults(table_)) return;
  table_.fillDefaults();
  const config::Configuration written = table_.toWrite();
  main_.lockForSequence();
  wait_.showOver(main_);
  wait_.setProgress(0);
  const auto marked = [this](const WriteGroup& group) { return table_.groupMarked(group); };
  module::WriteWatch watch;
  watch.stepEnded = [this](const module::StepEnd& step) { stepEnded(step); };
  module::writeConfiguration(session_, written, marked, std::move(watch), [this](const module::ConfigurationWrite& w) {
    ended(w);
    if (w.failure == module::Failure::LineLost) return;  // the line loss gives the window back
    moduleKnown(table_);
    main_.unlock();
    wait_.hideAfterSequence();
  });
}

// The next step begins as this one ends: the bar moves for it.
void SetAll::stepEnded(const module::StepEnd& step) {
  if (step.group && step.written)
    for (const config::FieldId& id : step.group->fields) {
      table_.marks.setMarked(id, false);
      table_.marks.learn(id);
    }
  const int next = step.ended;
  if (next == ChannelMaskStep)
    wait_.setProgress(FullProgress);
  else if (next < LastStep)
    wait_.addProgress(StepProgress);
}

}  // namespace rx::channels
