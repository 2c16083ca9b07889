/*
 * Folds the names from left to right, the list so far becoming %1 each time.
 */
#include "platform/text_list.h"

#include "platform/texts.h"

namespace rx {

Text listed(const std::vector<Text>& names) {
  Text list;
  for (std::size_t k = 0; k < names.size(); ++k) list = k == 0 ? names[k] : fillIn(RX_TR("rx", "%1、%2"), {list, names[k]});
  return list;
}

}  // namespace rx
