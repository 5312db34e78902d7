#include "dialogs/SupportWindow.h"

#include <QEnterEvent>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

#include "app/App.h"
#include "dialogs/DialogKit.h"
#include "dialogs/VersionFile.h"
#include "mainwindow/MenuCommands.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/RuntimeException.h"

#ifndef TELLWICK_SUPPORT_EMAIL
#define TELLWICK_SUPPORT_EMAIL ""
#endif

namespace {

QPointer<SupportWindow>& openDialog() {
  static QPointer<SupportWindow> dialog;
  return dialog;
}

const QColor kLinkColor(0, 0, 255);
const QColor kHotColor(142, 0, 142);

}  // namespace

LinkLabel::LinkLabel(QWidget* parent, const QString& text, const QUrl& target) : QLabel(text, parent), target(target) {
  setHot(false);
}

void LinkLabel::setHot(bool hot) {
  QPalette p = palette();
  p.setColor(QPalette::WindowText, hot ? kHotColor : kLinkColor);
  setPalette(p);
  QFont f = font();
  f.setUnderline(hot);
  setFont(f);
  if (hot)
    setCursor(Qt::PointingHandCursor);
  else
    unsetCursor();
}

void LinkLabel::enterEvent(QEnterEvent* event) {
  setHot(true);
  QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event) {
  setHot(false);
  QLabel::leaveEvent(event);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
  // An empty line (no address in this build) opens nothing; a failure to open is not reported.
  if (event->button() == Qt::LeftButton && target.isValid() && !text().isEmpty()) MenuCommands::openWebPage(target);
  event->accept();
}

SupportWindow* SupportWindow::instance() {
  return DialogKit::openOnce(openDialog(), [](SupportWindow* dialog) { dialog->Event_Open(); });
}

bool SupportWindow::exists() { return !openDialog().isNull(); }

QString SupportWindow::versionLine(int major, int minor, int bug) {
  return QStringLiteral("Version:   %1.%2.%3").arg(major).arg(minor).arg(bug);
}

bool SupportWindow::logIsRecent(const QDateTime& modified, const QDateTime& now) {
  // Clamped rather than wrapped: a file dated decades away must not turn recent.
  const auto elapsed = qint32(qBound(qint64(INT32_MIN), modified.secsTo(now), qint64(INT32_MAX)));
  const int days = int(double(elapsed) / 60 / 60 / 24);
  return days < 30;
}

QString SupportWindow::supportAddress() { return QStringLiteral(TELLWICK_SUPPORT_EMAIL).trimmed(); }

SupportWindow::SupportWindow(QWidget* parent) : PaletteHidingDialog(parent) {
  DialogKit::frameDialog(this, "SupportWindow", QStringLiteral("Support"), 484, 325);
  StaticText1 = DialogKit::label(this, "StaticText1", QStringLiteral("Tellwick Information:"), {14, 14, 176, 20});
  VersionText = DialogKit::label(this, "VersionText", QStringLiteral("Version:   1.0.0"), {40, 46, 142, 20});
  StaticText4 = DialogKit::label(this, "StaticText4", QStringLiteral("Support Information:"), {14, 124, 126, 20});
  StaticText5 = DialogKit::label(
      this, "StaticText5",
      QStringLiteral("If you cannot find the solution in the Help Guide, feel free to email us or if you have any "
                     "questions about this product."),
      {40, 158, 425, 73});
  StaticText5->setWordWrap(true);
  StaticText5->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  StaticText6 = DialogKit::label(this, "StaticText6", QStringLiteral("Email:"), {40, 243, 55, 20});
  StaticText7 = DialogKit::label(this, "StaticText7", QStringLiteral("Web:"), {40, 285, 55, 20});
  DialogKit::separator(this, "Separator1", {178, 22, 286, 4});
  DialogKit::separator(this, "Separator2", {144, 132, 320, 4});
  OKButton = DialogKit::button(this, "OKButton", QStringLiteral("&OK"), {390, 284, 75, 20});
  OKButton->setDefault(true);

  const QString address = supportAddress();
  EmailText = new LinkLabel(this, address, address.isEmpty() ? QUrl() : QUrl(QStringLiteral("mailto:") + address));
  EmailText->setObjectName(QStringLiteral("EmailText"));
  EmailText->setGeometry(107, 243, 242, 20);
  // The contact page lives on the update server, on its scheme and port.
  const QUrl contact = VersionFile::pageUrl(QStringLiteral("/contact.aspx?Product=Tellwick"));
  WebText = new LinkLabel(this, contact.isValid() ? contact.host() : QString(), contact);
  WebText->setObjectName(QStringLiteral("WebText"));
  WebText->setGeometry(107, 285, 242, 20);
  for (QLabel* l : {EmailText, WebText}) DialogKit::setPixelFont(l, 12);

  LogButton = DialogKit::button(this, "LogButton", QStringLiteral("&Error Log"), {390, 243, 75, 23}, 12);
  LogButton->hide();
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(LogButton, &QPushButton::clicked, this, [this] { LogButton_Action(); });
}

SupportWindow::~SupportWindow() = default;

void SupportWindow::Event_Open() {
  try {
    VersionText->setText(versionLine(TELLWICK_MAJOR_VERSION, TELLWICK_MINOR_VERSION, TELLWICK_BUG_VERSION));
    const QString log = App::errorLogPath(false);
    const QFileInfo info(log);
    if (!log.isEmpty() && info.isFile() && logIsRecent(info.lastModified(), QDateTime::currentDateTime()))
      LogButton->show();
  } catch (platform::RuntimeException& e) {
    e.appendTag(QStringLiteral("SupportWindow.Open"));
    throw;
  }
}

void SupportWindow::LogButton_Action() {
  // The log viewer is registered on the main window by name; it opens modal over this window.
  if (OutlineWindow::exists()) OutlineWindow::instance()->showCommandWindow(QStringLiteral("LogWindow"));
}
