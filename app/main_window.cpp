#include "app/main_window.h"

#include "app/maker_pages.h"
#include "app/port_window.h"
#include "app/wait.h"
#include "platform/texts.h"

namespace rx::app {

Main::Main(Platform& platform, link::Link& link, Wait& wait, Form1& form1)
    : platform(platform),
      link(link),
      wait(wait),
      form1(form1),
      unlockTimer(platform.timers.createTimer(200, false)),
      clockTimer(platform.timers.createTimer(1000, true)),
      lineLoss(platform, link, *this, wait, form1) {
  Command2.setCancel(true);
  statusBar.setPanel(2, makerPanelText(builtMaker()));
  const std::pair<Picture*, const char*> links[] = {{&smsModuleLink, "/duanxinmokuai.html"},
                                                    {&gprsModuleLink, "/gprsmokuai.html"},
                                                    {&radioModuleLink, "/products-diantai.html"},
                                                    {&controlModuleLink, "/cekongmokuai.html"}};
  const Label* captions[] = {&smsModuleCaption, &gprsModuleCaption, &radioModuleCaption,
                             &controlModuleCaption};
  for (std::size_t i = 0; i < 4; ++i) {
    Picture& picture = *links[i].first;
    picture.setToolTip(captions[i]->caption());
    picture.click.connect([this, url = makerPage(builtMaker(), links[i].second)] {
      if (url) this->platform.shell.openUrl(*url);
    });
  }
  statusBar.panelClick.connect([this, url = makerPage(builtMaker())](std::size_t) {
    if (url) this->platform.shell.openUrl(*url);
  });

  loading.connect([this] { onLoad(); });
  Command1.click.connect([this] { exitClicked(); });
  Command2.click.connect([this] { reselectClicked(); });
  closeRequest.connect([this](bool& cancel) {
    // As 退 出, which a running sequence holds disabled: ending mid-write would leave
    // the module part-written.
    if (Command1.enabled() && confirmExit())
      this->platform.program.end();
    else
      cancel = true;
  });
  unlockTimer->tick.connect([this] {
    unlockTimer->setEnabled(false);
    unlock();
  });
  clockTimer->tick.connect([this] { clockTick(); });
  link.receiver.setHandshakeCompletion([this] { this->form1.completeHandshake(); });
}

void Main::onLoad() {
  setCaption(RX_TR("rx", "RX58L0103 短信报警模块设置软件"));
  link.transmitter.writePreamble();
  link.receiver.unlink();
  form1.show();
  hide();
}

void Main::exitClicked() {
  if (confirmExit()) platform.program.end();
}

bool Main::confirmExit() {
  return msgBox(platform.boxes, RX_TR("rx", "确认退出"), MbOkCancel | MbQuestion, RX_TR("rx", "确认退出")) == IdOk;
}

void Main::reselectClicked() {
  if (msgBox(platform.boxes, RX_TR("rx", "是否需要重新设置通信串口？"), MbYesNo | MbExclamation, RX_TR("rx", "警告！")) ==
      IdNo)
    return;
  link.receiver.unlink();
  link.port.closePort();
  hide();
  form1.refreshPortList();
  form1.show();
}

void Main::clockTick() { statusBar.setPanel(3, platform.clock.nowText()); }

void Main::lockForSingleRequest(bool tabOnly) {
  tabs.setEnabled(false);
  if (!tabOnly) {
    Command1.setEnabled(false);
    Command2.setEnabled(false);
  }
  unlockTimer->setEnabled(true);
}

void Main::lockForSequence() {
  Command1.setEnabled(false);
  Command2.setEnabled(false);
  tabs.setEnabled(false);
}

void Main::unlock() {
  tabs.setEnabled(true);
  Command1.setEnabled(true);
  Command2.setEnabled(true);
}

}  // namespace rx::app
