// The resets and the status bar reach the main window's real editors through their ports, and
// see what the editors themselves do.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "TestSupport.h"
#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "controls/PagePanel.h"
#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "mainwindow/CanvasFieldPort.h"
#include "mainwindow/OutlineWindow.h"

namespace {

// One paragraph record at `position` of `element`, bold and underlined when asked.
QString paragraphRecord(int position, int element, bool boldUnderline = false) {
  return QString::number(position) + QLatin1Char('|') +
         (boldUnderline ? QStringLiteral("101") : QStringLiteral("000")) + QStringLiteral("000000000") +
         QStringLiteral("0") + QString::number(element) + QStringLiteral("1") +
         (boldUnderline ? QStringLiteral("1") : QStringLiteral("0")) + QStringLiteral("0000.000.00") +
         QChar(0x00AC);
}

class CanvasFieldPortTest : public mainwindowtest::MainWindowTest {
 protected:
  CanvasFieldPortTest() : MainWindowTest({mainwindowtest::Road::Prepared}) {}
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(MainWindowTest::SetUp());
    script = main->ScriptField();
    ASSERT_NE(script, nullptr);
  }
  PrefContainer& prefs() { return *App::instance()->mPrefs; }
  EditorPort* port(EditorRole role) { return main->editorPort(role); }

  CanvasField* script = nullptr;
};

TEST_F(CanvasFieldPortTest, TheStatusBarShowsTheScriptEditorsTabAndReturnHint) {
  main->TabsPanel()->setValue(1);
  QApplication::processEvents();
  script->ScriptFormat = true;
  OutlineWindow::setElementDictionary(script);
  script->setTextAndStyle(QStringLiteral("INT. HOUSE - DAY") + QChar(13) + QStringLiteral("Rain."),
                          paragraphRecord(1, 1) + paragraphRecord(17, 2));
  for (const int caret : {1, 5, 18, 23}) {
    SCOPED_TRACE(caret);
    script->updateCharPos(caret, true);
    Methods::ShowStatusBar(true);
    StatusBarClass* bar = main->StatusBar();
    QString hint;
    for (int n = 1; n <= bar->sectionCount(); ++n)
      if (bar->section(n).label.startsWith(QStringLiteral("[Tab] "))) hint = bar->section(n).label;
    EXPECT_EQ(hint, script->getElementInfo());
    // Both halves name an element: the hint is the editor's, not an empty stand-in.
    const qsizetype ret = hint.indexOf(QStringLiteral("  [Return] "));
    ASSERT_GT(ret, 6) << hint.toStdString();
    EXPECT_TRUE(hint.startsWith(QStringLiteral("[Tab] ")));
    EXPECT_GT(hint.size(), ret + 11) << hint.toStdString();
  }
}

TEST_F(CanvasFieldPortTest, ResetsLandOnTheEditorsFields) {
  CanvasField* titlePage = main->TPField();
  Methods::resetMargins();
  for (CanvasField* f : {script, titlePage}) {
    EXPECT_EQ(f->LeftMargin, 54);
    EXPECT_EQ(f->TopMargin, 54);
    EXPECT_EQ(f->BottomMargin, 63);
  }
  Methods::resetMoreContinued();
  EXPECT_TRUE(script->showSTop && script->numberContinueds && script->SmartBreaks);
  EXPECT_EQ(script->DBottomLabel, QStringLiteral("(MORE)"));
  script->sceneNumberBold = true;
  script->sceneNumberLeft = true;
  Methods::resetSceneNumbering(false);
  EXPECT_FALSE(script->sceneNumberBold);
  EXPECT_FALSE(script->sceneNumberLeft);
  EXPECT_FLOAT_EQ(script->sceneNumberLM, 54.0f);
  Methods::resetHeaderFooter();
  EXPECT_EQ(script->HAlignment, 2);
  EXPECT_TRUE(script->ShowHeader);
  EXPECT_EQ(script->Header, QStringLiteral("<Page>."));

  prefs().PutString(QStringLiteral("DialogueLM"), QStringLiteral("9.99"));
  Methods::resetElements();
  EXPECT_EQ(script->elementDict.count(), 56);
  EXPECT_EQ(script->elementDict.value(QStringLiteral("DialogueLM")).toString(), QStringLiteral("2.50"));
  EXPECT_EQ(script->elementDict.value(QStringLiteral("TransitionAlignment")).toInt(), 2);
}

// Header and footer arrive with their style records, one per character, on both roads: the
// built-in header, and the user's own header and footer kept when headers are not reset.
TEST_F(CanvasFieldPortTest, AHeaderResetKeepsItsStyleRecords) {
  const QString boldUnderline = paragraphRecord(1, 0, true);
  struct Case {
    bool reset;
    QString header, footer;
    bool styled;
  };
  const Case cases[] = {{true, QStringLiteral("<Page>."), QString(), false},
                        {false, QStringLiteral("Draft"), QStringLiteral("End"), true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reset);
    prefs().PutBoolean(QStringLiteral("ResetHeaders"), c.reset);
    prefs().PutString(QStringLiteral("ScriptHeader"), c.header);
    prefs().PutString(QStringLiteral("ScriptFooter"), c.footer);
    prefs().PutString(QStringLiteral("ScriptHProps"), boldUnderline);
    prefs().PutString(QStringLiteral("ScriptFProps"), boldUnderline);
    Methods::resetHeaderFooter();
    EXPECT_EQ(script->Header, c.header);
    EXPECT_EQ(script->Footer, c.footer);
    ASSERT_EQ(script->HeaderProps.size(), c.header.size());
    ASSERT_EQ(script->FooterProps.size(), c.footer.size());
    for (const charPropsArray* records : {&script->HeaderProps, &script->FooterProps})
      for (const charPropsRef& r : *records) {
        ASSERT_TRUE(r);
        EXPECT_EQ(r->bold, c.styled);
        EXPECT_EQ(r->underline, c.styled);
      }
  }
}

// Margins take the editor's own rule: at least a quarter inch, at most two and a half inches at
// the sides and a quarter page at top and bottom; a negative margin stays as it was.
TEST_F(CanvasFieldPortTest, MarginsFollowTheEditorsOwnRule) {
  // A script view never shown: the port lays its editor out first, so its page is known.
  port(EditorRole::Script)->setMargin(-1, -1, -1, -1, false);
  ASSERT_GT(script->PageHeight, 0);
  const int quarterPage = script->PageHeight / 4;
  struct Case {
    int left, right, top, bottom;
    int wantLeft, wantRight, wantTop, wantBottom;
  };
  const Case cases[] = {{90, 54, 54, 63, 90, 54, 54, 63},
                        {3, 0, 17, 1, 18, 18, 18, 18},
                        {400, 181, quarterPage + 40, quarterPage + 1, 180, 180, quarterPage, quarterPage},
                        {-1, -1, -1, -1, 180, 180, quarterPage, quarterPage}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    port(EditorRole::Script)->setMargin(c.left, c.right, c.top, c.bottom, true);
    EXPECT_EQ(script->LeftMargin, c.wantLeft);
    EXPECT_EQ(script->RightMargin, c.wantRight);
    EXPECT_EQ(script->TopMargin, c.wantTop);
    EXPECT_EQ(script->BottomMargin, c.wantBottom);
    EXPECT_EQ(port(EditorRole::Script)->LeftMargin(), c.wantLeft);
  }
}

TEST(CanvasFieldPortAlone, AnEditorThatIsGoneReadsAsDefaults) {
  auto* field = new CanvasField;
  field->Zoom = 2.0f;
  CanvasFieldPort port(field);
  EXPECT_DOUBLE_EQ(port.Zoom(), 2.0);
  delete field;
  EXPECT_DOUBLE_EQ(port.Zoom(), 1.0);
  EXPECT_EQ(port.getElementInfo(), QString());
  port.setMargin(1, 2, 3, 4, true);  // nothing to set, no crash
  port.setHTextAndStyle(QStringLiteral("x"), QString());
  port.setElementDictionary();
}

}  // namespace
