#pragma once
// Message boxes answered from a script. A box nobody expected, or one whose prompt
// differs from the script, fails the test.

#include <deque>
#include <functional>
#include <vector>

#include "platform/message_box.h"

namespace rx::test {

class ScriptedMessageBox : public MessageBox {
 public:
  struct Shown {
    Text prompt;
    int flags;
    Text title;
  };
  std::vector<Shown> shown;

  // The next box must show prompt; it answers answer. whileOpen runs while the box
  // waits for the operator (a test may move the clock there).
  void expect(Text prompt, int answer = IdOk, std::function<void()> whileOpen = {});
  // The next box must show before, then any text (a system's reason a test cannot
  // know), then after.
  void expectAround(Text before, Text after, int answer = IdOk);
  // Accepts any box without a script, answering answer (for fuzzing and soak runs).
  void answerAnyWith(int answer) { fallback_ = answer; }
  bool allAnswered() const { return script_.empty(); }
  std::vector<Text> prompts() const;

  int show(const Text& prompt, int flags, const Text& title) override;

 private:
  struct Step {
    Text prompt;
    int answer;
    std::function<void()> whileOpen;
    Text after;  // for expectAround; prompt is then what comes before
    bool around = false;
  };
  std::deque<Step> script_;
  int fallback_ = 0;
};

}  // namespace rx::test
