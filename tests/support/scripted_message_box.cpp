/*
 * Answers boxes from a queue of steps, in the order the test laid them down. Each box is recorded
 * before it is checked, so an unexpected one can still be looked up in shown. With the queue empty
 * a nonzero fallback answers; without one the test fails, but IdOk is returned so the caller can
 * run on.
 */
#include "tests/support/scripted_message_box.h"

#include <gtest/gtest.h>

namespace rx::test {

void ScriptedMessageBox::expect(Text prompt, int answer, std::function<void()> whileOpen) {
  script_.push_back({std::move(prompt), answer, std::move(whileOpen), {}, false});
}

void ScriptedMessageBox::expectAround(Text before, Text after, int answer) {
  script_.push_back({std::move(before), answer, {}, std::move(after), true});
}

std::vector<Text> ScriptedMessageBox::prompts() const {
  std::vector<Text> out;
  for (const Shown& s : shown) out.push_back(s.prompt);
  return out;
}

int ScriptedMessageBox::show(const Text& prompt, int flags, const Text& title) {
  shown.push_back({prompt, flags, title});
  if (script_.empty()) {
    if (fallback_ != 0) return fallback_;
    ADD_FAILURE() << "unexpected message box: " << utf8(prompt);
    return IdOk;
  }
  // Taken off the queue before whileOpen runs, so a box opened meanwhile meets the next step.
  Step step = std::move(script_.front());
  script_.pop_front();
  // The length check keeps the two parts from overlapping: "ab" and "bc" must not accept "abc".
  if (step.around)
    EXPECT_TRUE(prompt.size() >= step.prompt.size() + step.after.size() && prompt.starts_with(step.prompt) &&
                prompt.ends_with(step.after))
        << "a different message box than expected: " << utf8(prompt) << "; expected " << utf8(step.prompt)
        << "…" << utf8(step.after);
  else
    EXPECT_EQ(utf8(step.prompt), utf8(prompt)) << "a different message box than expected";
  if (step.whileOpen) step.whileOpen();
  return step.answer;
}

}  // namespace rx::test
