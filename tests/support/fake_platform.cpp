#include "tests/support/fake_platform.h"

#include "link/frame.h"
#include "link/link.h"

namespace rx::test {

void FakePlatform::connect(app::Windows& windows) {
  windows.start();
  boxes.expect(u"短信报警模块进入正常模式后，点“确定”按钮", IdOk);
  windows.portWindow.connectButton.press();
  // As a module answers: its reply comes once the request is through the line, so
  // that the line is quiet, and free for the next request, once the answer is handled.
  constexpr std::int64_t AnswerAfterMs = 20;
  port.feedAt(clock.now() + AnswerAfterMs, replyFrame(link::Alarm, {3, 5}));
  clock.advance(AnswerAfterMs + link::FrameGapMs + link::QueryStepMs);
  port.sent.clear();
}

}  // namespace rx::test
