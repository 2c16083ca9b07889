/*
 * Builds the modal About box and the status bar button that opens it. The box's body is rich text
 * filled with the version and the maker's line. Its extra button stores the other language, and a
 * second box then says that a restart is needed.
 */
#include "qt/about_box.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>

#include "app/maker_pages.h"
#include "platform/texts.h"
#include "qt/language_choice.h"
#include "qt/qt_text.h"
#include "qt/translation.h"

namespace rx::qt {

namespace {

QString makerLine() {
  const app::Maker& maker = app::builtMaker();
  // The box renders rich text, so a '<' or '&' in the name would otherwise be read as markup.
  const QString name = QString::fromStdString(maker.name).toHtmlEscaped();
  if (maker.host.empty()) return name;
  const QString host = QString::fromStdString(maker.host).toHtmlEscaped();
  // The host is both the link's target and its text. Filling both arguments in one call keeps a
  // "%2" inside the name from being replaced.
  return QStringLiteral("%1 <a href=\"%2\">%2</a>").arg(name, host);
}

}  // namespace

void showAboutBox(QWidget* parent) {
  QMessageBox box(QMessageBox::Information, shown(RX_TR("rx", "关于 RX58L0103")),
                  QStringLiteral("<p><b>%1</b></p><p>%2</p><p>%3</p><p>%4</p>")
                      .arg(shown(RX_TR("rx", "RX58L0103 短信报警模块设置软件")),
                           shown(fillIn(RX_TR("rx", "版本 %1"), {asciiText(RX_VERSION)})),
                           shown(fillIn(RX_TR("rx", "厂家：%1"), {toText(makerLine())})),
                           shown(RX_TR("rx", "MIT 许可证 (MIT License). Copyright © 2026 RX58L0103 tool developers."))),
                  QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("AboutBox"));
  box.setTextFormat(Qt::RichText);
  const QIcon icon = parent ? parent->windowIcon() : QApplication::windowIcon();
  // Without a window icon the box keeps its standard information icon.
  if (!icon.isNull()) box.setIconPixmap(icon.pixmap(64, 64));
  // The other language, named in itself; it is remembered and shown from the next start.
  const Language other = currentLanguage() == Language::English ? Language::Chinese : Language::English;
  QPushButton* switchButton =
      box.addButton(other == Language::English ? QStringLiteral("English") : QStringLiteral("中文"), QMessageBox::ActionRole);
  switchButton->setObjectName(QStringLiteral("LanguageButton"));
  switchButton->setToolTip(shown(RX_TR("rx", "下次启动时使用该语言")));
  box.exec();
  // OK or closing the box leaves the stored language as it was.
  if (box.clickedButton() != switchButton) return;
  rememberLanguage(other);
  QMessageBox::information(parent, shown(RX_TR("rx", "界面语言")), shown(RX_TR("rx", "重新启动本工具后生效。")));
}

void addAboutButton(QWidget& mainWindow) {
  // The window must already have a status bar of this object name when this is called.
  auto* status = mainWindow.findChild<QStatusBar*>(QStringLiteral("statusBar"));
  auto* button = new QToolButton(status);
  button->setObjectName(QStringLiteral("AboutButton"));
  button->setText(QStringLiteral("?"));
  button->setToolTip(shown(RX_TR("rx", "关于 RX58L0103")));
  button->setAccessibleName(shown(RX_TR("rx", "关于")));
  button->setAutoRaise(true);
  // With mainWindow as the context object, the connection ends with the window, so the captured
  // reference is not used after it.
  QObject::connect(button, &QToolButton::clicked, &mainWindow, [&mainWindow] { showAboutBox(&mainWindow); });
  status->addPermanentWidget(button);
}

}  // namespace rx::qt
