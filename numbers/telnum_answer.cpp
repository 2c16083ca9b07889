#include "numbers/telnum_answer.h"

#include <optional>

#include "config/reply_decoding.h"

namespace rx::numbers {

void showNumberReply(const link::Frame& frame, const NumberFields& fields, NumberMarks& marks) {
  const std::optional<config::NumberReply> number = config::replyNumber(frame);
  if (!number) return;
  // Known before it shows, for whoever watches the field change.
  marks.learn(config::alarmNumberField(static_cast<int>(number->index)));
  fields[number->index]->setText(asciiText(number->digits));
}

}  // namespace rx::numbers
