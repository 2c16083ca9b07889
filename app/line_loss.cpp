/*
 * Turns one failure signal from the port into an ordered stop: features end what they run and
 * report unwritten changes, the main window's controls come back, the wait dialog goes, and one
 * message then names cause and losses. The lost state is worked out from a flag and the port's
 * present state, so a later successful open ends it without a reset here.
 */
#include "app/line_loss.h"

#include "app/main_window.h"
#include "app/port_window.h"
#include "app/wait.h"
#include "platform/message_box.h"
#include "platform/text_list.h"
#include "platform/texts.h"

namespace rx::app {
namespace {

constexpr const char16_t* LineLostText = RX_TR("rx", "与串口的连接已断开，请点“设置串口”重新连接！");

// The port window has no 设置串口: there the operator connects again with 连 接.
Text lossMessage(const Text& reason, const std::vector<Text>& unsent, bool inPortWindow) {
  Text message;
  if (inPortWindow)
    message = reason.empty() ? Text(RX_TR("rx", "与串口的连接已断开，请检查连接后点“连 接”重新连接！"))
                             : fillIn(RX_TR("rx", "与串口的连接已断开（%1），请检查连接后点“连 接”重新连接！"), {reason});
  else
    message = reason.empty() ? Text(LineLostText)
                             : fillIn(RX_TR("rx", "与串口的连接已断开（%1），请点“设置串口”重新连接！"), {reason});
  if (unsent.empty()) return message;
  return fillIn(RX_TR("rx", "%1\n以下更改未写入模块：%2"), {message, listed(unsent)});
}

}  // namespace

LineLoss::LineLoss(Platform& platform, link::Link& link, MainWindow& main, Wait& wait, PortWindow& portWindow)
    : platform_(platform), link_(link), main_(main), wait_(wait), portWindow_(portWindow) {
  link.port.failed.connect([this](const Text& reason) { portFailed(reason); });
}

// failed_ stays set after the first failure, so from then on a closed port counts as lost, whoever
// closed it.
bool LineLoss::lost() const { return failed_ && !link_.port.portOpen(); }

bool LineLoss::lineReady() {
  if (!lost()) return true;
  msgBox(platform_.boxes, LineLostText, MbExclamation, RX_TR("rx", "警告！"));
  return false;
}

void LineLoss::portFailed(const Text& reason) {
  failed_ = true;
  std::vector<Text> unsent;
  stopping(unsent);
  // A single request may have armed this timer; the unlock happens here at once, so its tick has
  // nothing left to do.
  main_.unlockTimer->setEnabled(false);
  main_.unlock();
  wait_.hideAndReset();
  portWindow_.showPortLostInStatusBar();
  // Comes last, so the controls are already back while the operator reads, and the list of
  // unwritten changes is complete.
  msgBox(platform_.boxes, lossMessage(reason, unsent, portWindow_.visible()), MbExclamation, RX_TR("rx", "警告！"));
}

}  // namespace rx::app
