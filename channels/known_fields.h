#pragma once
// Which fields of the table hold a value the module has or will have: read from it
// since the table was last reset, or written to it. A field the operator touched is
// known while it is marked; an empty field that is neither is unknown, and a set-all
// would write its default.

#include <set>

#include "platform/controls.h"

namespace rx::channels {

class KnownFields {
 public:
  void learn(const Control& field) { known_.insert(&field); }
  bool knows(const Control& field) const { return known_.contains(&field); }
  void forgetAll() { known_.clear(); }

 private:
  std::set<const Control*> known_;
};

}  // namespace rx::channels
