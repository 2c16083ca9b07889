#include "app/main_window.h"

#include "app/maker_pages.h"
#include "app/port_window.h"
#include "app/wait.h"

namespace rx::app {

Main::Main(Platform& platform, Wait& wait, Form1& form1)
    : platform(platform),
      MSComm1(platform.port),
      wait(wait),
      form1(form1),
      Timer1(platform.timers.createTimer(link::FrameGapMs, false)),
      Timer4(platform.timers.createTimer(200, false)),
      Timer5(platform.timers.createTimer(1000, true)),
      Timer7(platform.timers.createTimer(1600, false)),
      Timer8(platform.timers.createTimer(5, false)),
      sequence(*Timer7, *Timer8),
      tx(MSComm1),
      rx(MSComm1, *Timer1, sequence) {
  Command2.setCancel(true);
  StatusBar1.setPanel(2, makerPanelText(builtMaker()));
  const std::pair<Picture*, const char*> links[] = {{&Image1, "/duanxinmokuai.html"},
                                                    {&Image2, "/gprsmokuai.html"},
                                                    {&Image3, "/products-diantai.html"},
                                                    {&Image4, "/cekongmokuai.html"}};
  const Label* captions[] = {&Label8, &Label25, &Label26, &Label27};
  for (std::size_t i = 0; i < 4; ++i) {
    Picture& picture = *links[i].first;
    picture.setToolTip(captions[i]->caption());
    picture.click.connect([this, url = makerPage(builtMaker(), links[i].second)] {
      if (url) this->platform.shell.openUrl(*url);
    });
  }
  StatusBar1.panelClick.connect([this, url = makerPage(builtMaker())](std::size_t) {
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
  Timer4->tick.connect([this] {
    Timer4->setEnabled(false);
    unlock();
  });
  Timer5->tick.connect([this] { clockTick(); });
  rx.setHandshakeCompletion([this] { this->form1.HandshakeCompletion(); });
}

void Main::onLoad() {
  setCaption(u"RX58L0103 短信报警模块设置软件");
  tx.FrameHead();
  rx.Linked = false;
  form1.show();
  hide();
}

void Main::exitClicked() {
  if (confirmExit()) platform.program.end();
}

bool Main::confirmExit() {
  return msgBox(platform.boxes, u"确认退出", MbOkCancel | MbQuestion, u"确认退出") == IdOk;
}

void Main::reselectClicked() {
  if (msgBox(platform.boxes, u"是否需要重新设置通信串口？", MbYesNo | MbExclamation, u"警告！") ==
      IdNo)
    return;
  rx.Linked = false;
  MSComm1.closePort();
  hide();
  form1.refreshPortList();
  form1.show();
}

void Main::clockTick() { StatusBar1.setPanel(3, platform.clock.nowText()); }

void Main::lockForSingleRequest(bool tabOnly) {
  SSTab1.setEnabled(false);
  if (!tabOnly) {
    Command1.setEnabled(false);
    Command2.setEnabled(false);
  }
  Timer4->setEnabled(true);
}

void Main::lockForSequence() {
  Command1.setEnabled(false);
  Command2.setEnabled(false);
  SSTab1.setEnabled(false);
}

void Main::unlock() {
  SSTab1.setEnabled(true);
  Command1.setEnabled(true);
  Command2.setEnabled(true);
}

}  // namespace rx::app
