/*
 * Runs the main window's shell. Loading prepares the link and hands the screen to the port window,
 * which shows this window again once a module has answered. In between, requests lock the controls
 * here, and the timer, the sequence itself or a lost line gives them back through unlock. Leaving
 * asks for confirmation, whether by button or by closing the window.
 */
#include "app/main_window.h"

#include "app/maker_pages.h"
#include "app/port_window.h"
#include "app/wait.h"
#include "platform/texts.h"

namespace rx::app {

// lineLoss receives this window while it is still being built; it just stores the reference and
// first uses it when the port fails.
MainWindow::MainWindow(Platform& platform, module::Session& session, Wait& wait, PortWindow& portWindow)
    : platform(platform),
      session(session),
      link(session.link),
      wait(wait),
      portWindow(portWindow),
      unlockTimer(platform.timers.createTimer(200, false)),
      clockTimer(platform.timers.createTimer(1000, true)),
      lineLoss(platform, link, *this, wait, portWindow),
      reconnect(platform, link, portWindow) {
  statusBar.setPanel(2, makerPanelText(builtMaker()));
  const std::pair<Picture*, const char*> links[] = {{&smsModuleLink, "/duanxinmokuai.html"},
                                                    {&gprsModuleLink, "/gprsmokuai.html"},
                                                    {&radioModuleLink, "/products-diantai.html"},
                                                    {&controlModuleLink, "/cekongmokuai.html"}};
  // Entries pair with links by position, so both lists must keep the same order and length.
  const Label* captions[] = {&smsModuleCaption, &gprsModuleCaption, &radioModuleCaption,
                             &controlModuleCaption};
  for (std::size_t i = 0; i < 4; ++i) {
    Picture& picture = *links[i].first;
    picture.setToolTip(captions[i]->caption());
    // The address is worked out once and copied into the handler. Without a host it holds nothing,
    // and a click does nothing.
    picture.click.connect([this, url = makerPage(builtMaker(), links[i].second)] {
      if (url) this->platform.shell.openUrl(*url);
    });
  }
  statusBar.panelClick.connect([this, url = makerPage(builtMaker())](std::size_t) {
    if (url) this->platform.shell.openUrl(*url);
  });

  loading.connect([this] { onLoad(); });
  exitButton.click.connect([this] { exitClicked(); });
  choosePortButton.click.connect([this] { reselectClicked(); });
  closeRequest.connect([this](bool& cancel) {
    // As 退 出, which a running sequence holds disabled: ending mid-write would leave
    // the module part-written.
    if (exitButton.enabled() && confirmExit())
      this->platform.program.end();
    else
      cancel = true;
  });
  unlockTimer->tick.connect([this] {
    // Switched off in its own tick, so one lock brings one unlock instead of one every 200 ms.
    unlockTimer->setEnabled(false);
    unlock();
  });
  clockTimer->tick.connect([this] { clockTick(); });
}

void MainWindow::onLoad() {
  setCaption(RX_TR("rx", "RX58L0103 短信报警模块设置软件"));
  link.transmitter.writePreamble();
  session.linked = false;
  portWindow.show();
  hide();
}

void MainWindow::exitClicked() {
  if (confirmExit()) platform.program.end();
}

bool MainWindow::confirmExit() {
  return msgBox(platform.boxes, RX_TR("rx", "确认退出"), MbOkCancel | MbQuestion, RX_TR("rx", "确认退出")) == IdOk;
}

void MainWindow::reselectClicked() {
  if (msgBox(platform.boxes, RX_TR("rx", "是否需要重新设置通信串口？"), MbYesNo | MbExclamation, RX_TR("rx", "警告！")) ==
      IdNo)
    return;
  // The link is marked down and the port closed before the port window appears, so a connect there
  // starts from a closed port.
  session.linked = false;
  link.port.closePort();
  hide();
  portWindow.refreshPortList();
  portWindow.show();
}

void MainWindow::clockTick() { statusBar.setPanel(3, platform.clock.nowText()); }

void MainWindow::lockForSingleRequest(bool tabOnly) {
  tabs.setEnabled(false);
  if (!tabOnly) {
    exitButton.setEnabled(false);
    choosePortButton.setEnabled(false);
  }
  // The tick calls unlock, which enables all three controls whichever of them were disabled here.
  unlockTimer->setEnabled(true);
}

void MainWindow::choosePage(std::size_t page) {
  if (page == page_) return;
  // Set before the event, so a listener that asks page() gets the new page. Choosing the page
  // already shown raises nothing.
  page_ = page;
  pageChanged();
}

void MainWindow::lockForSequence() {
  // Listeners run while the controls are still enabled. No timer is armed: the lock lasts until
  // unlock is called.
  sequenceStarting();
  exitButton.setEnabled(false);
  choosePortButton.setEnabled(false);
  tabs.setEnabled(false);
}

// Locks are not counted: one call gives everything back, however many locks came before.
void MainWindow::unlock() {
  tabs.setEnabled(true);
  exitButton.setEnabled(true);
  choosePortButton.setEnabled(true);
}

}  // namespace rx::app
