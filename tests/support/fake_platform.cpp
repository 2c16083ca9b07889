#include "tests/support/fake_platform.h"

#include "link/frame.h"

namespace rx::test {

void FakePlatform::connect(app::Windows& windows) {
  windows.start();
  boxes.expect(u"短信报警模块进入正常模式后，点“确定”按钮", IdOk);
  windows.portWindow.connectButton.press();
  port.feed(replyFrame(link::Alarm, {}));
  clock.advance(link::FrameGapMs);
  port.sent.clear();
}

}  // namespace rx::test
