// Format > Headers & Footers on the real program, by the keyboard: the dialog comes up over the
// main window with its title and content size, the Script tab's rulers, header and switches
// drawn; a word typed at the end of the script header and a first page number are kept by OK,
// saved with the project, read back by the program's own reader and shown again when the saved
// project is opened in a new session. The pictures are kept for people to look at.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>

#include "../project/ProjectTestSupport.h"
#include "E2eSupport.h"
#include "app/App.h"
#include "app/PrefContainer.h"
#include "project/ProjectReader.h"

namespace {

bool ink(const QColor& c) { return c.lightness() < 90; }

QImage picture(e2e::Session& session, const QString& window, const QString& name) {
  const QString file = QDir(e2e::outputFolder()).filePath(name);
  EXPECT_TRUE(session.screenshot(file));
  const QImage shot = QImage(file).copy(session.geometry(window));
  shot.save(file);
  std::cout << "The dialog's picture: " << file.toStdString() << std::endl;
  return shot;
}

// Format menu by its access key; in the Outline view the enabled items down to Headers & Footers
// are Script View, Auto-Complete and Elements.
QString openDialog(e2e::Session& session) {
  session.key(QStringLiteral("alt+m"));
  session.settle();
  for (int i = 0; i < 4; ++i) session.key(QStringLiteral("Down"));
  session.key(QStringLiteral("Return"));
  const QString dialog = session.waitForWindow(QStringLiteral("^Headers & Footers$"), 10000);
  session.settle(500);
  return dialog;
}

const QRect kHeaderEditor(29, 70, 637, 40), kHeaderRuler(29, 54, 637, 16), kShowHeader(31, 122, 261, 20),
    kFirstPage(100, 303, 48, 22);

TEST(HeadersFootersE2e, AHeaderTypedInTheDialogIsSavedAndComesBack) {
  e2e::Session session;
  ASSERT_TRUE(session.ready()) << session.why().toStdString();
  ASSERT_TRUE(session.launch());
  QString main = session.waitForWindow(QStringLiteral("^Tellwick - "));
  ASSERT_FALSE(main.isEmpty()) << session.output().toStdString();
  session.settle(500);

  QString dialog = openDialog(session);
  ASSERT_FALSE(dialog.isEmpty()) << session.output().toStdString();
  EXPECT_EQ(session.geometry(dialog).size(), QSize(698, 394));
  const QImage before = picture(session, dialog, QStringLiteral("headers-footers-dialog.png"));
  for (const QRect& part : {kHeaderEditor, kHeaderRuler, kShowHeader})
    EXPECT_GT(e2e::count(before, part, ink), 10) << part.x() << "," << part.y();
  EXPECT_GT(e2e::count(before, kFirstPage, ink), 3);

  // The keyboard is in the script header: the word goes at its end; the first page is 3.
  session.key(QStringLiteral("End"));
  session.type(QStringLiteral(" DRAFT"));
  session.settle();
  const QImage typed = picture(session, dialog, QStringLiteral("headers-footers-typed.png"));
  EXPECT_GT(e2e::count(typed, kHeaderEditor, ink), e2e::count(before, kHeaderEditor, ink) + 40);
  session.click(dialog, kFirstPage.center().x(), kFirstPage.center().y());
  // Only digits and the editing keys reach the field.
  session.key(QStringLiteral("End"));
  session.key(QStringLiteral("BackSpace"));
  session.type(QStringLiteral("x3"));
  session.key(QStringLiteral("alt+o"));
  ASSERT_TRUE(session.waitForNoWindow(QStringLiteral("^Headers & Footers$"), 10000));
  EXPECT_TRUE(session.running());

  const QString file = session.saveAs(QStringLiteral("Headed"));
  ASSERT_TRUE(QFileInfo(file).isFile()) << session.output().toStdString();
  session.key(QStringLiteral("ctrl+q"));
  ASSERT_TRUE(session.waitForExit()) << "Ctrl+Q did not end the program";

  // The saved project holds the header and the first page.
  App::instance()->mPrefs = App::instance()->MakePreferences();
  {
    projecttest::Project p;
    ASSERT_EQ(ProjectReader::open(file, QStringLiteral("Menu"), p.v), ProjectReader::Result::Opened);
    EXPECT_EQ(App::instance()->mPrefs->GetString(QStringLiteral("ScriptHeader")), QStringLiteral("<Page>. DRAFT"));
    EXPECT_EQ(App::instance()->mPrefs->GetInteger(QStringLiteral("ScriptHFirstPage")), 3);
  }

  // A new session on the saved project shows the typed header in the dialog again.
  ASSERT_TRUE(session.launch({file}));
  main = session.waitForWindow(QStringLiteral("^Tellwick - Headed.twk$"));
  ASSERT_FALSE(main.isEmpty()) << session.output().toStdString();
  session.settle(500);
  dialog = openDialog(session);
  ASSERT_FALSE(dialog.isEmpty()) << session.output().toStdString();
  const QImage again = picture(session, dialog, QStringLiteral("headers-footers-reopened.png"));
  // The word's letters are there again: far more ink than the default header and a caret.
  EXPECT_GT(e2e::count(again, kHeaderEditor, ink), e2e::count(before, kHeaderEditor, ink) + 40);
  EXPECT_NE(again.copy(kFirstPage), before.copy(kFirstPage));
  session.key(QStringLiteral("alt+c"));
  EXPECT_TRUE(session.waitForNoWindow(QStringLiteral("^Headers & Footers$"), 10000));
  EXPECT_TRUE(session.running());
}

}  // namespace
