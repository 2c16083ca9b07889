#include "app/line_loss.h"

#include "app/main_window.h"
#include "app/port_window.h"
#include "app/wait.h"
#include "platform/message_box.h"

namespace rx::app {
namespace {

Text lossMessage(const Text& reason, const std::vector<Text>& unsent) {
  Text message = u"与串口的连接已断开";
  if (!reason.empty()) {
    message += u"（";
    message += reason;
    message += u"）";
  }
  message += u"，请点“设置串口”重新连接！";
  if (unsent.empty()) return message;
  message += u"\n以下更改未写入模块：";
  for (std::size_t k = 0; k < unsent.size(); ++k) {
    if (k > 0) message += u"、";
    message += unsent[k];
  }
  return message;
}

}  // namespace

LineLoss::LineLoss(Platform& platform, link::Link& link, MainWindow& main, Wait& wait, PortWindow& portWindow)
    : platform_(platform), link_(link), main_(main), wait_(wait), portWindow_(portWindow) {
  link.port.failed.connect([this](const Text& reason) { portFailed(reason); });
}

bool LineLoss::lost() const { return failed_ && !link_.port.portOpen(); }

bool LineLoss::lineReady() {
  if (!lost()) return true;
  msgBox(platform_.boxes, u"与串口的连接已断开，请点“设置串口”重新连接！", MbExclamation, u"警告！");
  return false;
}

void LineLoss::portFailed(const Text& reason) {
  failed_ = true;
  link_.answerTimeout->setEnabled(false);
  link_.queryStepTimer->setEnabled(false);
  std::vector<Text> unsent;
  stopping(unsent);
  link_.sequence.step = 0;
  main_.unlockTimer->setEnabled(false);
  main_.unlock();
  wait_.hideAndReset();
  portWindow_.showPortLostInStatusBar();
  msgBox(platform_.boxes, lossMessage(reason, unsent), MbExclamation, u"警告！");
}

}  // namespace rx::app
