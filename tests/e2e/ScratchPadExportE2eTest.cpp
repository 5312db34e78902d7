// A writer exports a note on the real program: a note added and typed in the Scratch Pad view, the
// notes toolbar's Export menu, "Adobe® PDF", a name typed into the save dialog without its
// extension. The PDF lands under that name with ".pdf", holds the note as typed (accents, dash,
// curly quotes searchable) and is handed to the desktop to open.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>

#include "E2eSupport.h"

namespace {

// In the main window at its first size: the Scratch Pad tab, the notes toolbar's Add and Export
// buttons under the list, the first item of the Add menu and the third of the Export menu.
const QPoint kScratchPadTab(5 * 78 + 39, 60);
const QPoint kAddButton(553, 510);
const QPoint kGeneralNote(572, 533);
const QPoint kExportButton(742, 508);
const QPoint kPdfItem(782, 569);

QString pdfText(const QString& file) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
  p.waitForFinished(20000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

TEST(ScratchPadExportE2e, ANoteExportedAsPdfFromTheNotesToolbar) {
  if (!e2e::haveTool(QStringLiteral("pdftotext"))) GTEST_SKIP() << "pdftotext is not installed";
  e2e::Session session;
  ASSERT_TRUE(session.ready()) << session.why().toStdString();
  // The desktop's opener is ours: it notes what the program asks it to open.
  QTemporaryDir tools;
  const QString opened = tools.filePath(QStringLiteral("opened.txt"));
  {
    QFile opener(tools.filePath(QStringLiteral("xdg-open")));
    ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
    opener.write(QStringLiteral("#!/bin/sh\necho \"$@\" >> '%1'\n").arg(opened).toUtf8());
    opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  session.setEnvironment(QStringLiteral("PATH"), tools.path() + QLatin1Char(':') + qEnvironmentVariable("PATH"));
  const QString window = session.startUntitled();
  ASSERT_FALSE(window.isEmpty()) << session.output().toStdString();
  session.settle();
  session.click(window, kScratchPadTab.x(), kScratchPadTab.y());
  session.settle(500);
  session.click(window, kAddButton.x(), kAddButton.y());
  session.settle(500);
  session.click(window, kGeneralNote.x(), kGeneralNote.y());
  session.settle(500);
  session.type(QStringLiteral("Opening image"));
  session.key(QStringLiteral("Tab"));
  session.type(QStringLiteral("Rain on the harbour \u2014 \u201cwet\u201d, caf\u00e9 lights."));
  session.settle(500);

  session.click(window, kExportButton.x(), kExportButton.y());
  session.settle(500);
  session.click(window, kPdfItem.x(), kPdfItem.y());
  const QString dialog = session.waitForWindow(QStringLiteral("^Save Scratch Pad$"));
  ASSERT_FALSE(dialog.isEmpty()) << "no save dialog; " << session.output().toStdString();
  const QString shot = e2e::outputFolder() + QStringLiteral("/scratchpad-export-dialog.png");
  session.screenshot(shot);
  std::cout << "Save dialog: " << shot.toStdString() << std::endl;
  session.key(QStringLiteral("ctrl+a"));
  session.type(QStringLiteral("Harbour"));
  session.key(QStringLiteral("Return"));
  ASSERT_TRUE(session.waitForNoWindow(QStringLiteral("^Save Scratch Pad$")));

  const QString file = QDir(session.home()).filePath(QStringLiteral("Documents/Harbour.pdf"));
  for (int wait = 0; wait < 50 && !QFile::exists(opened); ++wait) session.settle(100);
  ASSERT_TRUE(QFileInfo(file).isFile()) << session.output().toStdString();
  const QString text = pdfText(file);
  EXPECT_TRUE(text.contains(QStringLiteral("Opening image"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Rain on the harbour \u2014 \u201cwet\u201d, caf\u00e9 lights.")))
      << text.toStdString();
  QFile log(opened);
  ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << "the export was not opened";
  EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QStringLiteral("Harbour.pdf")));
  session.key(QStringLiteral("ctrl+q"));
  // The unsaved project asks; leaving without saving ends the program.
  session.settle(500);
}
