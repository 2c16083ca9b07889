#pragma once
// The screen as one view of a configuration: the channel table with its common fields,
// and the five number fields.

#include <cstddef>
#include <functional>
#include <vector>

#include "config/configuration.h"
#include "config/difference.h"
#include "platform/controls.h"
#include "platform/event.h"

namespace rx::channels {
class ChannelTable;
}
namespace rx::numbers {
class Numbers;
}

namespace rx::files {

struct Screen {
  channels::ChannelTable& table;
  numbers::Numbers& numbers;
};

// The known fields the screen shows, each text read through its field's rule.
config::Configuration shownConfiguration(const Screen& screen);

// Fills every field the configuration holds as the operator would, through the field's
// rules, and marks it changed; the other fields stay as they are.
void enterConfiguration(const Screen& screen, const config::Configuration& configuration);

// Runs handler whenever alarm number `number` (0..4) shows another value.
Connection onNumberChange(const Screen& screen, std::size_t number, std::function<void()> handler);

// Highlights exactly these fields until the operator's next edit or query.
class FieldHighlight {
 public:
  explicit FieldHighlight(const Screen& screen);
  void show(const std::vector<config::FieldId>& fields);
  void clear();

 private:
  Screen screen_;
  std::vector<Control*> shown_;
};

}  // namespace rx::files
