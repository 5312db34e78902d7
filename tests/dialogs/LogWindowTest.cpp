// The crash log viewer: where it looks for the log, what it shows of good, damaged, huge and
// unreadable logs, and Copy, OK and Return on the shown dialog.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "DialogTestSupport.h"
#include "TestSupport.h"
#include "dialogs/LogWindow.h"

namespace {

class LogWindowTest : public DialogTest<LogWindow> {
 protected:
  QString folder() const { return QDir(folders->applicationData()).filePath(QStringLiteral("Tellwick")); }
  QString log() const { return QDir(folder()).filePath(QStringLiteral("Error.log")); }
  void write(const QByteArray& bytes) {
    QDir().mkpath(folder());
    QFile f(log());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
};

TEST_F(LogWindowTest, ShowsTheWholeLogReadOnly) {
  const QString report = QStringLiteral("Version: 1.0\nOS Version: Linux\n\nKind: NilObjectException\nCaf\u00e9 crashed\n");
  write(report.toUtf8());
  open();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Error Log"));
  EXPECT_EQ(w->size(), QSize(484, 325));
  EXPECT_EQ(w->LogField->toPlainText(), report);
  EXPECT_TRUE(w->LogField->isReadOnly());
  EXPECT_TRUE(w->OKButton->isDefault());
  EXPECT_TRUE(w->StaticText1->text().startsWith(QStringLiteral("Please copy these details")));
  w->LogField->setFocus();
  QTest::keyClicks(w->LogField, QStringLiteral("xyz"));
  EXPECT_EQ(w->LogField->toPlainText(), report);
}

TEST_F(LogWindowTest, WhatAMissingDamagedOrHugeLogShows) {
  // No "Tellwick" folder: the log beside the program is looked for, and nothing is created.
  EXPECT_EQ(LogWindow::logPath(), QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Error.log")));
  EXPECT_FALSE(QDir(folder()).exists());

  write(QByteArray());
  EXPECT_EQ(LogWindow::logPath(), log());
  EXPECT_EQ(LogWindow::readLog(log()), QString());

  // Bytes that are not UTF-8 become replacement characters; the rest stays.
  write(QByteArray("bad \xff\xfe bytes"));
  EXPECT_EQ(LogWindow::readLog(log()), QStringLiteral("bad \ufffd\ufffd bytes"));

  // Past 1 MiB only the newest MiB shows, starting at a whole character.
  QByteArray huge(1 << 20, 'a');
  huge.prepend(QByteArray("old report "));
  // The shown part starts at byte 17 (11 + 6 bytes past 1 MiB): an é at 16 is cut in half.
  huge.replace(16, 2, "\xc3\xa9");
  write(huge + "NEWEST");
  const QString shown = LogWindow::readLog(log());
  EXPECT_TRUE(shown.endsWith(QStringLiteral("NEWEST")));
  EXPECT_FALSE(shown.contains(QStringLiteral("old report")));
  EXPECT_FALSE(shown.contains(QChar(0xfffd)));
  EXPECT_LE(shown.toUtf8().size(), 1 << 20);

  // A log that cannot be read shows an empty field.
  QFile::remove(log());
  QDir().mkpath(log());
  open();
  EXPECT_EQ(w->LogField->toPlainText(), QString());
}

TEST_F(LogWindowTest, CopyTakesTheWholeLogAndOKOrReturnCloses) {
  write("first line\nsecond line\n");
  open();
  QTextCursor part = w->LogField->textCursor();
  part.setPosition(0);
  part.setPosition(5, QTextCursor::KeepAnchor);
  w->LogField->setTextCursor(part);
  QTest::mouseClick(w->CopyButton, Qt::LeftButton);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("first line\nsecond line\n"));
  EXPECT_TRUE(w->isVisible());
  QTest::keyClick(w, Qt::Key_Return);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(LogWindow::exists());

  // An empty log copies empty text; OK closes.
  write(QByteArray());
  open();
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  QTest::mouseClick(w->CopyButton, Qt::LeftButton);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString());
  QTest::mouseClick(w->OKButton, Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(LogWindow::exists());
}

}  // namespace
