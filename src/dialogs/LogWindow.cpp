#include "dialogs/LogWindow.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include "app/App.h"
#include "dialogs/DialogKit.h"
#include "platform/RuntimeException.h"

namespace {

QPointer<LogWindow>& openDialog() {
  static QPointer<LogWindow> dialog;
  return dialog;
}

// A log grown past this shows its newest part: the field stays quick and the latest report shows.
constexpr qint64 kMaxShown = 1 << 20;

}  // namespace

LogWindow* LogWindow::instance() {
  return DialogKit::openOnce(openDialog(), [](LogWindow* w) { w->Event_Open(); });
}

bool LogWindow::exists() { return !openDialog().isNull(); }

QString LogWindow::logPath() {
  const QString inData = App::errorLogPath(false);
  if (!inData.isEmpty()) return inData;
  return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Error.log"));
}

QString LogWindow::readLog(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const qint64 size = file.size();
  if (size > kMaxShown && !file.seek(size - kMaxShown)) return {};
  QByteArray bytes = file.read(kMaxShown);
  if (size > kMaxShown) {
    // Start at a whole character: drop the continuation bytes the cut left at the front.
    qsizetype skip = 0;
    while (skip < 3 && skip < bytes.size() && (uchar(bytes.at(skip)) & 0xC0) == 0x80) ++skip;
    bytes.remove(0, skip);
  }
  return QString::fromUtf8(bytes);
}

LogWindow::LogWindow(QWidget* parent) : QDialog(parent) {
  DialogKit::frameDialog(this, "LogWindow", QStringLiteral("Error Log"), 484, 325);
  setModal(true);
  LogField = new QPlainTextEdit(this);
  LogField->setObjectName(QStringLiteral("LogField"));
  LogField->setGeometry(18, 62, 447, 207);
  LogField->setReadOnly(true);
  LogField->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  LogField->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  LogField->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  LogField->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  LogField->setTabChangesFocus(true);
  OKButton = DialogKit::button(this, "OKButton", QStringLiteral("&OK"), {390, 287, 75, 23}, 12);
  OKButton->setDefault(true);
  StaticText1 = DialogKit::label(this, "StaticText1",
                                 QStringLiteral("Please copy these details into any communication you send us about "
                                                "technical problems you have experienced using Tellwick."),
                                 {18, 13, 451, 37});
  StaticText1->setWordWrap(true);
  StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  StaticText1->setTextInteractionFlags(Qt::NoTextInteraction);
  CopyButton = DialogKit::button(this, "CopyButton", QStringLiteral("&Copy"), {18, 287, 75, 23}, 12);
  setTabOrder(LogField, OKButton);
  setTabOrder(OKButton, CopyButton);
  connect(OKButton, &QPushButton::clicked, this, &LogWindow::OKButton_Action);
  connect(CopyButton, &QPushButton::clicked, this, &LogWindow::CopyButton_Action);
}

void LogWindow::Event_Open() {
  TW_TRAIL("LogWindow.Open");
  LogField->setPlainText(readLog(logPath()));
}

void LogWindow::OKButton_Action() { close(); }

void LogWindow::CopyButton_Action() {
  // The whole log, whatever part of it is selected.
  QGuiApplication::clipboard()->setText(LogField->toPlainText());
}
