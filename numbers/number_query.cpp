#include "numbers/number_query.h"

#include "link/requests.h"

namespace rx::numbers {

void NumberQuery::start() {
  for (TextBox* field : fields_) field->setText({});
  marks_.markAll(false);
  marks_.forgetAll();
  begin();
}

int NumberQuery::handleNumber(std::size_t index) {
  showProgress(index);
  link::sendNumberQuery(windows_.link.transmitter, numberCode(index));
  return GapMs;
}

}  // namespace rx::numbers
