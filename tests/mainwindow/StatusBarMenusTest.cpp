// The status bar's element and zoom sections on the real main window, clicked as a person clicks
// them: the menus they offer, what a choice changes (the caret's paragraph, undoably; the view's
// zoom and its setting), and a menu closed without a choice.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "editor/EditText.h"
#include "mainwindow/MenuCommands.h"
#include "mainwindow/OutlineWindow.h"

namespace {

using mainwindowtest::MainWindowTest;
using mainwindowtest::paragraphElements;

enum Element { General, Heading, Action, Character, Parenthetical, Dialogue, Transition, Shot };

// A menu item as the person saw it.
struct Offered {
  QString caption;
  bool checked;
  bool operator==(const Offered&) const = default;
};

class StatusBarMenus : public MainWindowTest {
 protected:
  void TearDown() override {
    MenuCommands::popupMenuHook = nullptr;
    MainWindowTest::TearDown();
  }
  // The status bar section with the help tag; 0 when the bar has none.
  int sectionOf(const QString& tag) const {
    const StatusBarClass* bar = main->StatusBar();
    for (int i = 1; i <= bar->sectionCount(); ++i)
      if (bar->section(i).helpTag == tag) return i;
    return 0;
  }
  QString label(const QString& tag) const {
    const int n = sectionOf(tag);
    return n ? main->StatusBar()->section(n).label : QString();
  }
  // Clicks the section; the pop-up menu's items are recorded and the item with the caption
  // chosen (none for an empty caption, as when the person clicks away).
  void clickSection(const QString& tag, const QString& choice) {
    Methods::ShowStatusBar(true);
    const int n = sectionOf(tag);
    ASSERT_GT(n, 0) << tag.toStdString() << " is not on the status bar";
    offered.clear();
    bool shown = false;
    MenuCommands::popupMenuHook = [&](QMenu& menu) -> QAction* {
      shown = true;
      QAction* chosen = nullptr;
      for (QAction* a : menu.actions()) {
        if (a->isSeparator()) continue;
        offered.append({a->text(), a->isChecked()});
        if (a->text() == choice) chosen = a;
      }
      return chosen;
    };
    StatusBarClass* bar = main->StatusBar();
    const QPoint at(bar->sectionLeft(n) + 10, bar->height() / 2);
    QTest::mouseMove(bar, at);
    QTest::mouseClick(bar, Qt::LeftButton, {}, at);
    settle();
    ASSERT_TRUE(shown) << "clicking " << tag.toStdString() << " showed no menu";
    Methods::ShowStatusBar(true);
  }
  // A heading and two action paragraphs in the Script view, the caret put into the second
  // paragraph by the keyboard.
  CanvasField* scriptOfThree() {
    view(1);
    CanvasField* script = main->ScriptField();
    script->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    const QString cr(edittext::CR);
    script->setTextAndStyle(QStringLiteral("INT. BOATHOUSE - NIGHT") + cr + QStringLiteral("Mara counts the oars.") + cr +
                                QStringLiteral("One is missing."),
                            QString());
    int start = 1;
    for (int element : {Heading, Action, Action}) {
      script->SelStart = start;
      script->SelLength = 0;
      script->TextSelected = false;
      script->setElement(element);
      start = int(script->Text.indexOf(edittext::CR, start - 1)) + 2;
    }
    press(Qt::Key_Up);
    return script;
  }

  QList<Offered> offered;
  const QString element = QStringLiteral("Change Element"), zoom = QStringLiteral("Change Zoom");
};

}  // namespace

TEST_F(StatusBarMenus, TheElementMenuOffersTheElementsAndChangesTheCaretsParagraph) {
  CanvasField* script = scriptOfThree();
  const QList<int> before = paragraphElements(script);
  ASSERT_EQ(before.size(), 3);
  const QString text = script->Text;
  const QString current = label(element);
  ASSERT_EQ(current.toStdString(), UtilityModule::GetElementAsString(before.at(1)).toStdString());

  const struct {
    QString choice;
    int element;
  } cases[] = {{QStringLiteral("Character"), Character},
               {QStringLiteral("Transition"), Transition},
               {QStringLiteral("Shot"), Shot},
               {QStringLiteral("General"), General}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.choice.toStdString());
    Methods::ProjectModified = false;
    clickSection(element, c.choice);
    QList<Offered> expected;
    for (const char* name :
         {"General", "Scene Heading", "Action", "Character", "Parenthetical", "Dialogue", "Transition", "Shot"})
      expected.append({QString::fromLatin1(name), QString::fromLatin1(name) == current});
    EXPECT_EQ(offered, expected);
    QList<int> changed = before;
    changed[1] = c.element;
    EXPECT_EQ(paragraphElements(script), changed);
    EXPECT_EQ(script->Text, text) << "an element change keeps the words";
    EXPECT_EQ(label(element), c.choice);
    EXPECT_TRUE(Methods::ProjectModified);

    // Undo puts the paragraph back; Redo changes it again.
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(paragraphElements(script), before);
    EXPECT_EQ(label(element), current);
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(paragraphElements(script), changed);
    press(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(paragraphElements(script), before);
  }
}

TEST_F(StatusBarMenus, TheElementMenuClosedWithoutAChoiceOrOnTheCurrentElementChangesNothing) {
  CanvasField* script = scriptOfThree();
  const QList<int> before = paragraphElements(script);
  const QString current = label(element);
  for (const QString& choice : {QString(), current}) {
    SCOPED_TRACE(choice.toStdString());
    Methods::ProjectModified = false;
    clickSection(element, choice);
    EXPECT_EQ(offered.size(), 8);
    EXPECT_EQ(paragraphElements(script), before);
    EXPECT_FALSE(Methods::ProjectModified);
  }
}

TEST_F(StatusBarMenus, TheZoomMenuZoomsTheViewAndKeepsTheSetting) {
  const struct {
    int view;
    const char* key;
    bool pageWidth;  // the view offers "Page Width"
    CanvasField* (OutlineWindow::*editor)() const;
  } cases[] = {{0, "OutlineZoom", false, &OutlineWindow::SceneField},
               {1, "ScriptZoom", true, &OutlineWindow::ScriptField},
               {2, "NotesZoom", false, &OutlineWindow::NotesField},
               {4, "TitlePageZoom", true, &OutlineWindow::TPField}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    view(c.view);
    CanvasField* editor = (main->*c.editor)();
    const QString shown = label(zoom);
    clickSection(zoom, QStringLiteral("150%"));
    QStringList captions;
    QStringList checked;
    for (const Offered& o : offered) {
      captions << o.caption;
      if (o.checked) checked << o.caption;
    }
    QStringList expected = {QStringLiteral("75%"), QStringLiteral("100%"), QStringLiteral("125%"),
                            QStringLiteral("150%"), QStringLiteral("200%")};
    if (c.pageWidth) expected << QStringLiteral("Page Width");
    expected << QStringLiteral("Custom");
    EXPECT_EQ(captions, expected);
    EXPECT_EQ(checked, QStringList{shown}) << "the menu ticks the zoom on show";
    EXPECT_FLOAT_EQ(editor->Zoom, 1.5f);
    if (c.view == 0) {
      EXPECT_FLOAT_EQ(main->TitleField()->Zoom, 1.5f) << "the step title zooms with the outline";
    }
    EXPECT_EQ(App::prefs()->GetString(QString::fromLatin1(c.key)), QStringLiteral("150%"));
    EXPECT_EQ(label(zoom), QStringLiteral("150%"));

    // Closed without a choice: nothing changes.
    clickSection(zoom, QString());
    EXPECT_FLOAT_EQ(editor->Zoom, 1.5f);
    EXPECT_EQ(App::prefs()->GetString(QString::fromLatin1(c.key)), QStringLiteral("150%"));
  }
}

TEST_F(StatusBarMenus, PageWidthFitsTheScriptPageToTheEditor) {
  view(1);
  CanvasField* script = main->ScriptField();
  clickSection(zoom, QStringLiteral("Page Width"));
  const int room = int(script->PageWidth + 2.5 * script->BorderOffset);
  EXPECT_FLOAT_EQ(script->Zoom, float(double(script->width()) / double(room)));
  EXPECT_EQ(App::prefs()->GetString(QStringLiteral("ScriptZoom")), QStringLiteral("Page Width"));
  EXPECT_TRUE(main->fileScriptZoom.isEmpty()) << "the setting now rules the view";
  // The menu shows the choice ticked next time.
  clickSection(zoom, QString());
  int ticked = 0;
  for (const Offered& o : offered) ticked += o.checked;
  EXPECT_EQ(ticked, 1);
  EXPECT_TRUE(std::find(offered.begin(), offered.end(), Offered{QStringLiteral("Page Width"), true}) != offered.end());
}

// ---- Hover help, clicks and the face on the real window ----

TEST_F(StatusBarMenus, TheZoomSectionShowsItsHelpOnceAndAClickReportsIt) {
  view(0);
  Methods::ShowStatusBar(true);
  settle();
  StatusBarClass* bar = main->StatusBar();
  auto over = [bar](int n, int dx = 10) { return QPoint(bar->section(n).left + dx, bar->height() / 2); };
  const QString normal = bar->label();
  const int zoom = sectionOf(QStringLiteral("Change Zoom"));
  ASSERT_GT(zoom, 0);
  ASSERT_EQ(bar->section(zoom).label, QStringLiteral("100%"));

  QStringList helps, clicks;
  const auto showHelp = bar->HelpTagText;
  bar->HelpTagText = [&](StatusBarClass* b, const QString& text) {
    helps << text;
    showHelp(b, text);
  };
  const auto click = bar->MouseClick;
  bar->MouseClick = [&](StatusBarClass* b, const QString& label, const QString& tag) {
    clicks << label + u'|' + tag;
    click(b, label, tag);
  };
  int menus = 0;
  MenuCommands::popupMenuHook = [&](QMenu&) -> QAction* {
    ++menus;
    return nullptr;
  };

  QTest::mouseMove(bar, over(zoom, 5));
  QTest::mouseMove(bar, over(zoom, 20));
  QTest::mouseMove(bar, over(zoom, 30));
  EXPECT_EQ(helps, QStringList{QStringLiteral("Change Zoom")});
  EXPECT_EQ(bar->label(), QStringLiteral("Change Zoom"));
  EXPECT_TRUE(bar->messageOn);
  EXPECT_EQ(bar->lastSectionIndex, zoom - 1);

  // Off every clickable section: the view's label comes back and the sections are rebuilt.
  QTest::mouseMove(bar, QPoint(3, bar->height() / 2));
  EXPECT_FALSE(bar->messageOn);
  EXPECT_EQ(bar->label(), normal);
  EXPECT_EQ(bar->sectionIndex, -1);
  EXPECT_TRUE(bar->clickedLabel.isEmpty());

  QTest::mouseMove(bar, over(zoom));
  QTest::mouseClick(bar, Qt::LeftButton, {}, over(zoom));
  settle();
  EXPECT_EQ(clicks, QStringList{QStringLiteral("100%|Change Zoom")});
  EXPECT_EQ(menus, 1);
  EXPECT_EQ(helps.size(), 2);

  // A click on the free area reports nothing.
  QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(3, bar->height() / 2));
  settle();
  EXPECT_EQ(clicks.size(), 1);
}

TEST_F(StatusBarMenus, TheScriptViewsSectionsSitFromTheRightEdgeWithTheirMenuArrows) {
  view(1);
  Methods::ShowStatusBar(true);
  settle();
  StatusBarClass* bar = main->StatusBar();
  ASSERT_GE(bar->sectionCount(), 3);
  int right = bar->width();
  for (int n = 1; n <= bar->sectionCount(); ++n) {
    right -= bar->section(n).width;
    EXPECT_EQ(bar->section(n).left, right) << n;
  }
  // The face on screen is the composed one: a grey separator at each section's left edge.
  const QImage shown = bar->grab().toImage();
  for (int n = 1; n <= bar->sectionCount(); ++n)
    EXPECT_EQ(shown.pixel(bar->section(n).left, bar->height() / 2) & 0xFFFFFF, 0xC0C0C0u) << n;
  // The rightmost section's menu arrow leaves 15 pixels to the bar's edge: those columns show
  // the background alone.
  const QImage background = bar->createBackground();
  for (int x = bar->width() - 15; x < bar->width(); ++x)
    EXPECT_EQ(shown.pixel(x, bar->height() / 2), background.pixel(x, bar->height() / 2)) << x;
}

TEST_F(StatusBarMenus, TheFullScriptShowsItsStepAndAPurpleModeSection) {
  view(1);
  main->toggleFullScript();
  settle();
  Methods::ShowStatusBar(true);
  settle();
  StatusBarClass* bar = main->StatusBar();
  auto over = [bar](int n, int dx = 10) { return QPoint(bar->section(n).left + dx, bar->height() / 2); };
  EXPECT_TRUE(bar->changeColor);
  EXPECT_EQ(bar->label(), QStringLiteral("Step 1:  ") + list->Cell(0, 1));
  ASSERT_GE(bar->sectionCount(), 2);
  const StatusBarClass::Section& mode = bar->section(1);
  EXPECT_EQ(mode.label, QStringLiteral("Full Script Mode"));
  EXPECT_EQ(mode.helpTag, QStringLiteral("Switch Mode"));
  EXPECT_TRUE(mode.clickable && mode.hoverHighlight && mode.resize);
  EXPECT_EQ(mode.bgColor, QStringLiteral("Purple"));
  EXPECT_EQ(mode.width, 155);
  // The section sits on its purple highlight, the rest of the bar on the purple bar gradient.
  const QImage shown = bar->grab().toImage();
  EXPECT_EQ(shown.pixel(mode.left + mode.width - 3, 0) & 0xFFFFFF, 0x8F61B6u);
  EXPECT_EQ(shown.pixel(2, 0) & 0xFFFFFF, 0xB69ACCu);

  QTest::mouseMove(bar, over(1));
  EXPECT_EQ(bar->label(), QStringLiteral("Switch Mode"));
  QTest::mouseMove(bar, QPoint(3, bar->height() / 2));
  EXPECT_EQ(bar->label(), QStringLiteral("Step 1:  ") + list->Cell(0, 1));

  main->toggleFullScript();
  settle();
  Methods::ShowStatusBar(true);
  EXPECT_FALSE(bar->changeColor);
  EXPECT_NE(bar->section(1).label, QStringLiteral("Full Script Mode"));
}
