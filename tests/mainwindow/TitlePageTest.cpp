// The title page: the default page a project starts with, a stored page loaded back, and the
// Title Page view, which shows the page whole with its caret.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "controls/KillerToolBar.h"
#include "controls/PagePanel.h"
#include "controls/StatusBarClass.h"
#include "controls/WindowSplitter.h"
#include "editor/CanvasField.h"
#include "editor/Ruler.h"
#include "mainwindow/OutlineWindow.h"
#include "project/ProjectSections.h"
#include "project/ProjectWindow.h"

namespace {

using mainwindowtest::MainWindowTest;
using mainwindowtest::Road;
using mainwindowtest::Start;

PrefContainer& prefs() { return *App::prefs(); }

// The default page, paragraph by paragraph, and the alignment of each: centred down to the draft
// date and the blank lines under it, the four contact lines at the left.
struct Paragraph {
  int count;
  const char* text;
  bool centred;
};
const Paragraph kDefaultPage[] = {{6, "", true},  {1, "Project Title", true}, {1, "", true},
                                  {1, "by", true}, {1, "", true},            {1, "Project Author", true},
                                  {21, "", true}, {1, "DRAFT #", true},       {1, "\u00A9 Draft Date", true},
                                  {6, "", true},  {1, "Name", false},         {1, "Address", false},
                                  {1, "Phone", false}, {1, "Email", false}};

QString defaultText() {
  QStringList paragraphs;
  for (const Paragraph& p : kDefaultPage)
    for (int i = 0; i < p.count; ++i) paragraphs << QString::fromUtf8(p.text);
  return paragraphs.join(QChar(13));
}

// One record for each paragraph break, with the format of the paragraph it opens.
QString defaultStyle() {
  QString style;
  int position = 0, paragraph = 0;
  for (const Paragraph& p : kDefaultPage)
    for (int i = 0; i < p.count; ++i, ++paragraph) {
      if (paragraph > 0)
        style += QString::number(position) + (p.centred ? QStringLiteral("|00000000000011100000.000.00\u00AC")
                                                        : QStringLiteral("|00000000000001100000.000.00\u00AC"));
      position += int(QString::fromUtf8(p.text).size()) + 1;
    }
  return style;
}

class TitlePage : public MainWindowTest {
 protected:
  TitlePage() : MainWindowTest(Start(Road::Unshown)) {}
  void restart(const Start& start, const std::function<void(PrefContainer&)>& settings = {}) {
    OutlineWindow::destroy();
    App::instance()->mPrefs = App::instance()->MakePreferences();
    if (settings) settings(prefs());
    startWindow(start);
    tp = main->TPField();
  }
  CanvasField* tp = nullptr;
};

TEST_F(TitlePage, ANewProjectHasTheDefaultPageExactly) {
  const QString text = defaultText();
  ASSERT_EQ(text.size(), 112);
  ASSERT_EQ(text.count(QChar(13)), 43);
  for (const bool pageView : {true, false}) {
    SCOPED_TRACE(pageView);
    restart(Start(Road::NewProject), [&](PrefContainer& p) {
      p.PutBoolean(QStringLiteral("PageView"), pageView);
      p.PutBoolean(QStringLiteral("ShowPageBreak"), !pageView);
    });
    tp->setText(QStringLiteral("A page the writer had"), true);
    Methods::ProjectModified = true;
    main->NewFile();
    EXPECT_EQ(tp->Text, text);
    EXPECT_EQ(tp->getStyle(), defaultStyle());
    EXPECT_EQ(tp->SelStart, 7);
    EXPECT_EQ(QList<int>({tp->LeftMargin, tp->RightMargin, tp->TopMargin, tp->BottomMargin}), QList<int>({54, 54, 63, 63}));
    EXPECT_EQ(tp->PageView, pageView);
    EXPECT_EQ(tp->ShowPageBreak, !pageView);
    EXPECT_EQ(main->TPRuler()->rulerWidth, tp->PageWidth);
    EXPECT_FALSE(Methods::ProjectModified);
    EXPECT_FALSE(tp->ScriptFormat);
  }
}

// In every font we ship, at the size a new project gives it, the default page is one page: the
// contact lines at its foot do not spill onto a second.
TEST_F(TitlePage, TheDefaultPageFitsOnOnePage) {
  struct Case {
    const char* road;
    Road how;
    bool letter;
    const char* font;
  } cases[] = {{"start-up, US Letter", Road::StartUp, true, "Courier"},
               {"start-up, A4", Road::StartUp, false, "Courier"},
               {"new project", Road::NewProject, true, "Courier"},
               {"Courier New", Road::StartUp, true, "Courier New"},
               {"Times New Roman", Road::StartUp, true, "Times New Roman"},
               {"Arial", Road::StartUp, true, "Arial"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.road);
    restart(Start(c.how), [&](PrefContainer& p) {
      p.PutBoolean(QStringLiteral("USLetter"), c.letter);
      p.PutString(QStringLiteral("ScriptFont"), QString::fromLatin1(c.font));
    });
    view(4);
    ASSERT_EQ(tp->TextFont, QString::fromLatin1(c.font));
    ASSERT_EQ(tp->TextSize, 12);
    EXPECT_EQ(tp->Pages, 1);
    const QStringList lines = tp->pageContents(1).lines;
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines.mid(lines.size() - 4), QStringList({"Name", "Address", "Phone", "Email"}));
    EXPECT_TRUE(tp->pageContents(2).lines.isEmpty());
    EXPECT_EQ(main->StatusBar()->section(1).label, QStringLiteral("Page 1 of 1"));
  }
}

// The Title Page view names the window after the page, closes and locks the divider, and shows
// the page with its caret before "Project Title" and the keyboard in it.
TEST_F(TitlePage, TheViewShowsThePageWithItsCaretAndTheDividerDocked) {
  restart(Start(Road::NewProject));
  main->TitleField()->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  ASSERT_TRUE(main->TitleField()->SelBold);
  ASSERT_FALSE(main->WindowSplitter1()->IsDocked());
  view(4);
  EXPECT_TRUE(main->TitlePage);
  EXPECT_EQ(main->windowTitle().remove(QStringLiteral("[*]")), QStringLiteral("Untitled Project - Title Page"));
  EXPECT_TRUE(main->WindowSplitter1()->IsDocked());
  EXPECT_FALSE(main->WindowSplitter1()->Enabled());
  EXPECT_EQ(QApplication::focusWidget(), tp);
  EXPECT_EQ(tp->SelStart, 7);
  EXPECT_EQ(tp->currentline, 7);
  EXPECT_EQ(tp->Text.mid(tp->SelStart - 1, 13), QStringLiteral("Project Title"));
  // The toolbar shows the page's style at the caret, not the bold of the step title left.
  EXPECT_FALSE(main->topToolbar()->ButtonSelected(QStringLiteral("bold")));
  EXPECT_TRUE(main->topToolbar()->ButtonSelected(QStringLiteral("center")));
  view(0);
  EXPECT_FALSE(main->TitlePage);
  EXPECT_FALSE(main->WindowSplitter1()->IsDocked());
  EXPECT_EQ(main->windowTitle().remove(QStringLiteral("[*]")), QStringLiteral("Tellwick - Untitled Project"));
}

// A stored page comes up at its own caret when the view is shown, the caret's line in view, not
// where loading its text left the editor.
TEST_F(TitlePage, AStoredPageIsShownAtItsCaret) {
  restart(Start(Road::NewProject));
  QStringList lines;
  for (int i = 1; i <= 120; ++i) lines << QStringLiteral("Line %1").arg(i);
  const QString text = lines.join(QChar(13));
  const int caret = int(text.indexOf(QStringLiteral("Line 100\r"))) + 1;
  // The view has been shown at this size before: coming forward again does not resize it.
  view(4);
  view(0);
  ProjectViews v = MainWindowProject::views();
  ProjectSections::setTitlePage(
      v, text + QStringLiteral("\t\tCourier\t12\t54\t54\t63\t63\t") + QString::number(caret) + QStringLiteral("\t"));
  ASSERT_EQ(tp->SelStart, caret);
  view(4);
  EXPECT_EQ(QApplication::focusWidget(), tp);
  EXPECT_EQ(tp->SelStart, caret);
  EXPECT_EQ(tp->currentline, 100);
  EXPECT_LE(tp->firstline, 100);
  EXPECT_GE(tp->lastline, 100);
  EXPECT_GT(tp->Pages, 1);
}

// A stored page that lacks its font or size is drawn in the script font of the settings; the
// caret is kept inside the text; the project stays as it was.
TEST_F(TitlePage, AStoredPageWithoutFontOrSizeTakesTheScriptFont) {
  restart(Start(Road::NewProject), [](PrefContainer& p) {
    p.PutString(QStringLiteral("ScriptFont"), QStringLiteral("Courier New"));
    p.PutInteger(QStringLiteral("ScriptFontSize"), 14);
  });
  ProjectViews v = MainWindowProject::views();
  struct Case {
    const char* fields;  // font, size, caret
    const char* font;
    int size;
    int caret;
  } cases[] = {{"\t0\t5", "Courier New", 14, 5},       {" \t\t0", "Courier New", 14, 1},
               {"Arial\t10\t-3", "Arial", 10, 1},     {"Times New Roman\tabc\t999", "Times New Roman", 14, 14},
               {"Arial\t10\t14", "Arial", 10, 14}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    Methods::ProjectModified = true;
    const QStringList f = QString::fromLatin1(c.fields).split(QLatin1Char('\t'));
    const QString section = QStringLiteral("A TITLE\rBy me\t\t") + f[0] + QStringLiteral("\t") + f[1] +
                            QStringLiteral("\t72\t72\t90\t90\t") + f[2] + QStringLiteral("\t");
    ProjectSections::setTitlePage(v, section);
    EXPECT_EQ(tp->Text, QStringLiteral("A TITLE\rBy me"));
    EXPECT_EQ(tp->TextFont, QString::fromLatin1(c.font));
    EXPECT_EQ(tp->TextSize, c.size);
    EXPECT_EQ(tp->SelStart, c.caret);
    EXPECT_EQ(QList<int>({tp->LeftMargin, tp->RightMargin, tp->TopMargin, tp->BottomMargin}), QList<int>({72, 72, 90, 90}));
    EXPECT_TRUE(Methods::ProjectModified);
  }
}

}  // namespace
