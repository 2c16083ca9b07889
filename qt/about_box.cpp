#include "qt/about_box.h"

#include <QMessageBox>
#include <QStatusBar>
#include <QToolButton>

#include "app/maker_pages.h"

namespace rx::qt {

namespace {

QString makerLine() {
  const app::Maker& maker = app::builtMaker();
  const QString name = QString::fromStdString(maker.name).toHtmlEscaped();
  if (maker.host.empty()) return name;
  const QString host = QString::fromStdString(maker.host).toHtmlEscaped();
  return QStringLiteral("%1 <a href=\"%2\">%2</a>").arg(name, host);
}

}  // namespace

void showAboutBox(QWidget* parent) {
  QMessageBox::about(parent, QStringLiteral("关于 RX58L0103"),
                     QStringLiteral("<p><b>RX58L0103 短信报警模块设置软件</b></p>"
                                    "<p>版本 " RX_VERSION "</p>"
                                    "<p>厂家：%1</p>"
                                    "<p>MIT 许可证 (MIT License). Copyright © 2026 RX58L0103 tool developers.</p>")
                         .arg(makerLine()));
}

void addAboutButton(QWidget& mainWindow) {
  auto* status = mainWindow.findChild<QStatusBar*>(QStringLiteral("StatusBar1"));
  auto* button = new QToolButton(status);
  button->setObjectName(QStringLiteral("AboutButton"));
  button->setText(QStringLiteral("?"));
  button->setToolTip(QStringLiteral("关于 RX58L0103"));
  button->setAccessibleName(QStringLiteral("关于"));
  button->setAutoRaise(true);
  QObject::connect(button, &QToolButton::clicked, &mainWindow, [&mainWindow] { showAboutBox(&mainWindow); });
  status->addPermanentWidget(button);
}

}  // namespace rx::qt
