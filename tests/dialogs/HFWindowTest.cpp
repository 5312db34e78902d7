// The Headers & Footers dialog over the real main window: loading the stored lines with their
// repairs, the rulers' markers dragged with the mouse, the fit checks of insertions, styles and
// sizes, the first-page field's keys, the tabs' focus rules, and what OK, Cancel and the dialog's
// own undo leave in the preferences, the script editor and the project.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <functional>

#include "../mainwindow/MainWindowFixture.h"
#include "../mainwindow/ScriptViewFixture.h"
#include "dialogs/HFWindow.h"
#include "editor/CanvasFieldTimers.h"
#include "editor/Ruler.h"
#include "platform/Keyboard.h"

namespace {

using namespace scriptview;

// The dialog's protected operations and the ruler's scale offset, reachable for the checks.
struct PeekDialog : HFWindow {
  using HFWindow::checkTabs;
  using HFWindow::checkWidth;
  using HFWindow::reduceFont;
  using HFWindow::showMessage;
};
struct PeekRuler : Ruler {
  using Ruler::XOffset;
};

bool fits(HFWindow* w, CanvasField* f) { return (w->*(&PeekDialog::checkWidth))(f, QString(), false); }

// A script long enough for three pages.
Script threePages() {
  QString words;
  for (int i = 0; i < 900; ++i) words += QStringLiteral("walking ");
  return script({{Heading, QStringLiteral("EXT. ROAD - DAY")}, {Action, words.trimmed()}});
}

const char* const kSavedKeys[] = {
    "OutlineHFDefaultMargins", "NotesHFDefaultMargins", "OutlineHFontSize", "OutlineFFontSize", "ScriptHFontSize",
    "ScriptFFontSize",         "NotesHFontSize",        "NotesFFontSize",   "OutlineHeader",    "OutlineFooter",
    "ScriptHeader",            "ScriptFooter",          "NotesHeader",      "NotesFooter",      "OutlineHProps",
    "OutlineFProps",           "ScriptHProps",          "ScriptFProps",     "NotesHProps",      "NotesFProps",
    "ScriptShowHeader",        "ScriptShowFooter",      "ScriptHOnFirstPage", "ScriptFOnFirstPage", "ScriptHFirstPage"};

class HFWindowTest : public ScriptViewTest {
 protected:
  void SetUp() override {
    ScriptViewTest::SetUp();
    setSteps({threePages()});
    view(1);
  }
  void TearDown() override {
    if (HFWindow::exists()) delete HFWindow::instance();
    Keyboard::clear();
    ScriptViewTest::TearDown();
  }
  PrefContainer& prefs() { return *App::instance()->mPrefs; }

  // The dialog as the command leaves it, shown (not modal, so the test can work in it).
  HFWindow* open() {
    messages.clear();
    w = HFWindow::instance();
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    QApplication::processEvents();
    return w;
  }
  // Events, then the deletion of a dialog that closed.
  static void settleDialog() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  void reopen() {
    delete w;
    QApplication::processEvents();
    open();
  }
  QList<CanvasField*> fields() const {
    return {w->ScriptHField, w->ScriptFField, w->OutlineHField, w->OutlineFField, w->NotesHField, w->NotesFField};
  }
  QRect windowRect(QWidget* c) const { return QRect(c->mapTo(w, QPoint(0, 0)), c->size()); }

  // A marker dragged with the mouse from its place to `to` (unzoomed ruler pixels).
  void drag(Ruler* r, bool left, int to) {
    ASSERT_TRUE(r->isEnabled());
    r->renderRuler();
    const int offset = r->*(&PeekRuler::XOffset);
    const int from = (left ? r->LeftPos : r->RightPos) - offset;
    const int x = to - offset;
    QTest::mousePress(r, Qt::LeftButton, {}, QPoint(from, 8));
    for (int step = 1; step <= 4; ++step) {
      QMouseEvent move(QEvent::MouseMove, QPointF(from + (x - from) * step / 4.0, 8), r->mapToGlobal(QPointF(0, 0)),
                       Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(r, &move);
    }
    QTest::mouseRelease(r, Qt::LeftButton, {}, QPoint(x, 8));
    QApplication::processEvents();
  }

  void focus(CanvasField* f) {
    f->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), f);
  }
  void type(const QString& text) {
    for (const QChar c : text) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    QApplication::processEvents();
  }

  HFWindow* w = nullptr;
};

// ---- The window and its loading ----

TEST_F(HFWindowTest, OpensWithTheDefaultsOnTheScriptTab) {
  // A new project takes the script's page margins for its header and footer; these are the
  // preferences' own defaults.
  for (const char* k : {"ScriptHLM", "ScriptFLM"}) prefs().PutInteger(QLatin1String(k), 90);
  for (const char* k : {"ScriptHRM", "ScriptFRM"}) prefs().PutInteger(QLatin1String(k), 54);
  open();
  EXPECT_EQ(QApplication::focusWidget(), w->ScriptHField);
  EXPECT_FALSE(w->uMgr.HasUndo());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Headers & Footers"));
  EXPECT_EQ(w->size(), QSize(698, 394));
  EXPECT_EQ(w->minimumSize(), w->maximumSize());
  EXPECT_EQ(w->HFTabPanel->count(), 3);
  EXPECT_EQ(w->HFTabPanel->tabText(0), QStringLiteral("Script"));
  EXPECT_EQ(w->HFTabPanel->tabText(1), QStringLiteral("Outline"));
  EXPECT_EQ(w->HFTabPanel->tabText(2), QStringLiteral("Notes"));
  EXPECT_EQ(w->HFTabPanel->currentIndex(), 0);
  EXPECT_TRUE(w->OKButton->isDefault());
  EXPECT_FALSE(w->HelpText->isVisible());
  EXPECT_EQ(w->HelpText->text(), QStringLiteral("Right-Click for Menu Options"));

  // Every control stands at its window place, those of the hidden tabs too once shown.
  const struct {
    QWidget* control;
    QRect rect;
    int tab;
  } places[] = {
      {w->ScriptHRuler, {29, 54, 637, 16}, 0},         {w->ScriptHField, {29, 70, 637, 40}, 0},
      {w->ScriptShowHCheckbox, {31, 122, 261, 20}, 0}, {w->ScriptHFirstPageCheckbox, {48, 143, 195, 20}, 0},
      {w->ScriptFRuler, {29, 175, 637, 16}, 0},        {w->ScriptFField, {29, 191, 637, 40}, 0},
      {w->ScriptShowFCheckbox, {31, 243, 190, 20}, 0}, {w->ScriptFFirstPageCheckbox, {48, 264, 184, 20}, 0},
      {w->StaticText2, {29, 303, 67, 20}, 0},          {w->ScriptFirstPageField, {100, 303, 48, 22}, 0},
      {w->OutlineHRuler, {29, 54, 637, 16}, 1},        {w->OutlineFField, {29, 191, 637, 40}, 1},
      {w->outlineMarginsCheckbox, {29, 239, 459, 20}, 1}, {w->NotesHField, {29, 70, 637, 40}, 2},
      {w->notesMarginsCheckbox, {29, 239, 459, 20}, 2}, {w->HFTabPanel, {18, 14, 660, 325}, -1},
      {w->CancelButton, {530, 354, 68, 20}, -1},       {w->OKButton, {610, 354, 68, 20}, -1},
  };
  for (const auto& p : places) {
    if (p.tab >= 0) w->HFTabPanel->setCurrentIndex(p.tab);
    QApplication::processEvents();
    EXPECT_EQ(windowRect(p.control), p.rect) << p.control->objectName().toStdString();
    EXPECT_TRUE(p.control->isVisible()) << p.control->objectName().toStdString();
  }
  w->HFTabPanel->setCurrentIndex(1);
  EXPECT_FALSE(w->ScriptHField->isVisible());
  w->HFTabPanel->setCurrentIndex(0);
  EXPECT_FALSE(w->OutlineHField->isVisible());

  // The stored defaults at 72 dpi on US Letter.
  CanvasField* script = main->ScriptField();
  for (CanvasField* f : {w->OutlineHField, w->OutlineFField, w->NotesHField, w->NotesFField}) {
    EXPECT_EQ(f->PageWidth, 612);
    EXPECT_EQ(f->LeftMargin, 54);
    EXPECT_EQ(f->RightMargin, 54);
  }
  for (CanvasField* f : {w->ScriptHField, w->ScriptFField}) {
    EXPECT_EQ(f->PageWidth, script->PageWidth);
    EXPECT_EQ(f->LeftMargin, 90);
    EXPECT_EQ(f->RightMargin, 54);
    EXPECT_EQ(f->TextFont, script->TextFont);
  }
  EXPECT_EQ(w->OutlineHField->TextFont, main->TitleField()->TextFont);
  EXPECT_EQ(w->NotesHField->TextFont, main->NotesField()->TextFont);
  for (CanvasField* f : fields()) {
    EXPECT_EQ(f->TextSize, 12);
    EXPECT_FALSE(f->Multiline);
    EXPECT_TRUE(f->PageView);
    EXPECT_EQ(f->Limit, 150);
    EXPECT_TRUE(f->Undoable);
    EXPECT_FALSE(f->dataChange);
    EXPECT_EQ(f->CustomMenu.last(), QStringLiteral("Insert>Title:Author:Creation Date:Current Date:Copyright Info:") +
                                        QChar(0x00A9) + QStringLiteral(" Symbol:Page Number:Page X of Y"));
  }
  EXPECT_EQ(w->ScriptHField->Text, QStringLiteral("<Page>."));
  EXPECT_EQ(w->ScriptHField->props.at(1)->alignment, 2);
  EXPECT_FALSE(w->ScriptHField->props.at(1)->bold);
  EXPECT_EQ(w->OutlineHField->Text, QStringLiteral("<Title> by <Author> \u00A9 <Current Date> <Copyright>"));
  EXPECT_TRUE(w->OutlineHField->props.at(1)->bold);
  EXPECT_TRUE(w->OutlineHField->props.at(1)->underline);
  EXPECT_TRUE(w->ScriptFField->Text.isEmpty());

  // The rulers stand on their editors' margins.
  EXPECT_EQ(w->ScriptHRuler->myCanvas, w->ScriptHField);
  EXPECT_EQ(w->ScriptHField->myRuler, w->ScriptHRuler);
  EXPECT_EQ(w->ScriptHRuler->LeftPos, 90);
  EXPECT_EQ(w->ScriptHRuler->rulerWidth - w->ScriptHRuler->RightPos, 54);

  EXPECT_TRUE(w->ScriptShowHCheckbox->isChecked());
  EXPECT_TRUE(w->ScriptHFirstPageCheckbox->isEnabled());
  EXPECT_FALSE(w->ScriptShowFCheckbox->isChecked());
  EXPECT_FALSE(w->ScriptFFirstPageCheckbox->isEnabled());
  EXPECT_EQ(w->ScriptFirstPageField->text(), QStringLiteral("1"));
  EXPECT_EQ(w->ScriptFirstPageField->maxLength(), 3);
  EXPECT_TRUE(w->outlineMarginsCheckbox->isChecked());
  EXPECT_TRUE(w->notesMarginsCheckbox->isChecked());
  for (Ruler* r : {w->OutlineHRuler, w->OutlineFRuler, w->NotesHRuler, w->NotesFRuler}) EXPECT_FALSE(r->isEnabled());
  EXPECT_TRUE(w->ScriptHRuler->isEnabled());

  prefs().PutBoolean(QStringLiteral("USLetter"), false);
  prefs().PutBoolean(QStringLiteral("OutlineHFDefaultMargins"), false);
  prefs().PutBoolean(QStringLiteral("ScriptShowFooter"), true);
  prefs().PutBoolean(QStringLiteral("ScriptFOnFirstPage"), true);
  reopen();
  EXPECT_EQ(w->OutlineFField->PageWidth, 595);
  EXPECT_EQ(w->NotesHField->PageWidth, 595);
  EXPECT_TRUE(w->OutlineHRuler->isEnabled());
  EXPECT_TRUE(w->OutlineFRuler->isEnabled());
  EXPECT_FALSE(w->NotesHRuler->isEnabled());
  EXPECT_TRUE(w->ScriptFFirstPageCheckbox->isEnabled());
  EXPECT_TRUE(w->ScriptFFirstPageCheckbox->isChecked());
}

TEST_F(HFWindowTest, LoadingRepairsStoredValuesItCannotUseAndKeepsThem) {
  CanvasField* script = main->ScriptField();
  const struct {
    const char* key;
    const char* stored;
    int repaired;  // -1: the script editor's left margin, -2 its right margin, -3 the title editor's size
  } cases[] = {
      {"ScriptHLM", "0", -1},        {"ScriptFRM", "x", -2},       {"OutlineHLM", "-20", 54},
      {"NotesFRM", "600", 54},       {"OutlineFFontSize", "0", -3}, {"OutlineHFontSize", "-2", -3},
      {"NotesHLM", "", 54},
  };
  for (const auto& c : cases) prefs().PutString(QLatin1String(c.key), QLatin1String(c.stored));
  // Two margins that leave no room between them are both replaced.
  prefs().PutInteger(QStringLiteral("NotesHLM"), 300);
  prefs().PutInteger(QStringLiteral("NotesHRM"), 300);
  open();
  for (const auto& c : cases) {
    const int want = c.repaired == -1   ? script->LeftMargin
                     : c.repaired == -2 ? script->RightMargin
                     : c.repaired == -3 ? main->TitleField()->TextSize
                                        : c.repaired;
    if (QLatin1String(c.key) == QLatin1String("NotesHLM")) continue;
    EXPECT_EQ(prefs().GetInteger(QLatin1String(c.key)), want) << c.key;
  }
  EXPECT_EQ(prefs().GetInteger(QStringLiteral("NotesHLM")), 54);
  EXPECT_EQ(prefs().GetInteger(QStringLiteral("NotesHRM")), 54);
  EXPECT_EQ(w->ScriptHField->LeftMargin, script->LeftMargin);
  EXPECT_EQ(w->OutlineHField->LeftMargin, 54);
  EXPECT_EQ(w->OutlineFField->TextSize, main->TitleField()->TextSize);
  // Kept by Cancel: the repairs were stored as the dialog loaded.
  w->CancelButton->click();
  settleDialog();
  EXPECT_EQ(prefs().GetInteger(QStringLiteral("ScriptHLM")), script->LeftMargin);
  EXPECT_EQ(prefs().GetInteger(QStringLiteral("OutlineHLM")), 54);
}

TEST_F(HFWindowTest, TextsWithoutOrWithDamagedStylesLoadAndAreKept) {
  prefs().PutString(QStringLiteral("NotesHeader"), QStringLiteral("Notes plain"));
  prefs().PutString(QStringLiteral("NotesHProps"), QString());
  prefs().PutString(QStringLiteral("OutlineFooter"), QStringLiteral("Footer"));
  prefs().PutString(QStringLiteral("OutlineFProps"), QStringLiteral("1|1x|¬99|¬junk¬3|0000000000000111"));
  open();
  EXPECT_EQ(w->NotesHField->Text, QStringLiteral("Notes plain"));
  EXPECT_FALSE(w->NotesHField->props.at(1)->bold);
  EXPECT_EQ(prefs().GetString(QStringLiteral("NotesHeader")), QStringLiteral("Notes plain"));
  EXPECT_EQ(w->OutlineFField->Text, QStringLiteral("Footer"));
  w->CancelButton->click();
  settleDialog();
  EXPECT_EQ(prefs().GetString(QStringLiteral("NotesHeader")), QStringLiteral("Notes plain"));
  open();
  w->OKButton->click();
  settleDialog();
  EXPECT_EQ(prefs().GetString(QStringLiteral("NotesHeader")), QStringLiteral("Notes plain"));
  EXPECT_FALSE(prefs().GetString(QStringLiteral("NotesHProps")).isEmpty());
}

TEST_F(HFWindowTest, AStoredLineTooWideOrTooLargeShrinksUntilItFits) {
  const struct {
    const char* size;
    const char* text;
  } cases[] = {
      {"12", "A header that is far too long to stand between the margins of the page at twelve points"},
      {"2000000000", "Page <Page>"},
      {"2000000000", ""},
      {"300", "<Title>"},
  };
  for (const auto& c : cases) {
    prefs().PutString(QStringLiteral("ScriptHFontSize"), QLatin1String(c.size));
    prefs().PutString(QStringLiteral("ScriptHeader"), QLatin1String(c.text));
    open();
    CanvasField* f = w->ScriptHField;
    EXPECT_TRUE(fits(w, f)) << c.text;
    EXPECT_LE(f->TextSize, HFWindow::kLargestSize);
    EXPECT_GE(f->TextSize, 1);
    if (QLatin1String(c.text).size() > 0 && f->TextSize > 1) {
      // The largest size that fits: one point more does not.
      f->setSize(f->TextSize + 1);
      EXPECT_FALSE(fits(w, f)) << c.size << " " << c.text;
    }
    // The stored size stays until OK.
    EXPECT_EQ(prefs().GetString(QStringLiteral("ScriptHFontSize")), QLatin1String(c.size));
    delete w;
    QApplication::processEvents();
  }
}

// ---- Rulers ----

TEST_F(HFWindowTest, MarkersDraggedOnTheRulersSetTheIndentAndAreStoredAtOnce) {
  const struct {
    int tab;
    int line;  // into fields()
    bool left;
    int to;
    const char* key;
    int stored;
    const char* indent;
  } cases[] = {
      {0, 0, true, 54, "ScriptHLM", 54, "0.75"},
      {1, 3, false, 512, "OutlineFRM", 100, "1.39"},
      {2, 4, true, 144, "NotesHLM", 144, "2.00"},
      {0, 1, false, 500, "ScriptFRM", 112, "1.56"},
  };
  open();
  w->outlineMarginsCheckbox->click();
  w->notesMarginsCheckbox->click();
  for (const auto& c : cases) {
    w->HFTabPanel->setCurrentIndex(c.tab);
    QApplication::processEvents();
    CanvasField* f = fields().at(c.line);
    drag(f->myRuler, c.left, c.to);
    EXPECT_EQ(prefs().GetInteger(QLatin1String(c.key)), c.stored) << c.key;
    EXPECT_EQ(c.left ? f->props.at(1)->LM : f->props.at(1)->RM, QLatin1String(c.indent)) << c.key;
    EXPECT_TRUE(messages.isEmpty());
  }
  // The indent is one step of the dialog's history; its undo leaves the stored margin.
  EXPECT_TRUE(w->uMgr.HasUndo());
  w->CancelButton->click();
  settleDialog();
  for (const auto& c : cases) EXPECT_EQ(prefs().GetInteger(QLatin1String(c.key)), c.stored) << c.key;
}

TEST_F(HFWindowTest, AMarkerThatLeavesTooLittleRoomGoesBack) {
  prefs().PutString(QStringLiteral("ScriptHeader"), QStringLiteral("Page <Page> of the shooting script by <Author>"));
  prefs().PutString(QStringLiteral("ScriptHProps"), QString());
  open();
  Ruler* r = w->ScriptHRuler;
  const int left = r->LeftPos;
  drag(r, true, 400);
  EXPECT_EQ(r->LeftPos, left);
  EXPECT_EQ(prefs().GetInteger(QStringLiteral("ScriptHLM")), left);
  EXPECT_EQ(w->ScriptHField->props.at(1)->LM, QStringLiteral("0.00"));
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages.first(), QStringLiteral("Text Size Too Large.|Either reduce the current text or Font Size or "
                                             "choose a new position."));
  // After an accepted move the fit checks measure against the new margin.
  messages.clear();
  drag(r, true, 200);
  ASSERT_TRUE(messages.isEmpty());
  EXPECT_EQ(w->ScriptHField->LeftMargin, 200);
  EXPECT_EQ((w->*(&PeekDialog::checkTabs))(w->ScriptHField, false, true, r->rulerWidth - 300, r->RightPos), false);
  EXPECT_EQ(r->RightPos, r->rulerWidth - 54);
}

TEST_F(HFWindowTest, ARulerDragStopsTheCaretBlinkUntilTheRelease) {
  open();
  CanvasField* f = w->ScriptHField;
  ASSERT_TRUE(f->myTimer->isActive());
  bool stoppedDuringDrag = false;
  f->myRuler->MouseDrag = [&](Ruler* r, int, int) {
    w->Ruler_MouseDrag(r);
    stoppedDuringDrag = !f->myTimer->isActive();
  };
  drag(f->myRuler, true, 60);
  EXPECT_TRUE(stoppedDuringDrag);
  EXPECT_TRUE(f->myTimer->isActive());
}

// ---- Inserting and styling ----

TEST_F(HFWindowTest, InsertItemsPutTheirPlaceholderAtTheCaret) {
  const struct {
    QString item, inserted;
  } cases[] = {
      {QStringLiteral("Title"), QStringLiteral("<Title>")},
      {QStringLiteral("Author"), QStringLiteral("<Author>")},
      {QStringLiteral("Creation Date"), QStringLiteral("<Creation Date>")},
      {QStringLiteral("Current Date"), QStringLiteral("<Current Date>")},
      {QStringLiteral("Copyright Info"), QStringLiteral("<Copyright>")},
      {QString(QChar(0x00A9)) + QStringLiteral(" Symbol"), QString(QChar(0x00A9))},
      {QStringLiteral("Page Number"), QStringLiteral("<Page>")},
      {QStringLiteral("Page X of Y"), QStringLiteral("<Page X of Y>")},
  };
  open();
  CanvasField* f = w->ScriptFField;
  focus(f);
  for (const auto& c : cases) {
    f->setTextAndStyle(QStringLiteral("ab"), QString());
    QTest::keyClick(f, Qt::Key_Home);
    QTest::keyClick(f, Qt::Key_Right);
    w->Field_MenuAction(f, c.item);
    EXPECT_EQ(f->Text, QStringLiteral("a") + c.inserted + QStringLiteral("b")) << c.item.toStdString();
  }
  // One undoable step each.
  w->uMgr.Undo();
  EXPECT_EQ(f->Text, QStringLiteral("ab"));
  EXPECT_TRUE(messages.isEmpty());
  // Other items change nothing here.
  w->Field_MenuAction(f, QStringLiteral("Plain Text"));
  EXPECT_EQ(f->Text, QStringLiteral("ab"));
}

TEST_F(HFWindowTest, AnInsertionThatDoesNotFitIsRefusedUnlessItReplacesTheSelection) {
  open();
  CanvasField* f = w->ScriptFField;
  focus(f);
  f->setSize(24);
  QString line = QStringLiteral("Wide");
  while ((w->*(&PeekDialog::checkWidth))(f, line + QStringLiteral(" words"), false)) line += QStringLiteral(" words");
  f->setTextAndStyle(line, QString());
  ASSERT_TRUE(fits(w, f));
  f->setSelection(int(line.size()) + 1, 0, true);
  w->Field_MenuAction(f, QStringLiteral("Page X of Y"));
  EXPECT_EQ(f->Text, line);
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages.first(), QStringLiteral("Font Size Too Large.|Either reduce the current text or Font Size and try again."));
  // In place of the last words it fits.
  messages.clear();
  f->setSelection(int(line.size()) - 16, 17, true);
  w->Field_MenuAction(f, QStringLiteral("Page Number"));
  EXPECT_TRUE(f->Text.endsWith(QStringLiteral("<Page>")));
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(HFWindowTest, AStyleOrSizeThatOverflowsLowersTheSize) {
  open();
  w->HFTabPanel->setCurrentIndex(1);
  CanvasField* f = w->OutlineFField;
  focus(f);
  // A line that just fits plain at 14 points, in a face whose bold letters are wider.
  f->TextFont = QStringLiteral("Arial");
  f->setSize(14);
  QString line = QStringLiteral("r");
  while (true) {
    f->setTextAndStyle(line + QStringLiteral("r"), QString());
    if (!fits(w, f)) break;
    line += QStringLiteral("r");
  }
  f->setTextAndStyle(line, QString());
  ASSERT_TRUE(fits(w, f));
  // Bold by its key, as the writer gives it: the editor styles, the dialog makes it fit.
  QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(f, Qt::Key_B, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_TRUE(f->props.at(1)->bold);
  EXPECT_LT(f->TextSize, 14);
  EXPECT_TRUE(fits(w, f));
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages.first(), QStringLiteral("Text Size Too Large.|The Font Size has been reduced to fit the new style."));

  // A chosen size: 9 gets no check, 24 does.
  const struct {
    int size;
    bool checked;
  } sizes[] = {{9, false}, {24, true}};
  for (const auto& s : sizes) {
    messages.clear();
    f->setSize(s.size);
    w->Field_MenuAction(f, QString::number(s.size));
    EXPECT_EQ(messages.size(), s.checked ? 1 : 0) << s.size;
    if (s.checked) {
      EXPECT_LT(f->TextSize, s.size);
      EXPECT_EQ(messages.first(), QStringLiteral("Font Size Too Large.|The chosen Font Size is too large and has been "
                                                 "reduced to a smaller size."));
    }
  }
  // A style that still fits changes nothing.
  messages.clear();
  f->setTextAndStyle(QStringLiteral("short"), QString());
  const int size = f->TextSize;
  w->Field_MenuAction(f, QStringLiteral("Italic"));
  EXPECT_EQ(f->TextSize, size);
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(HFWindowTest, ShrinkingStepsDownAPointAtATime) {
  open();
  CanvasField* f = w->ScriptFField;
  // Longest line that fits at 12 points.
  f->TextFont = QStringLiteral("Arial");
  f->setSize(12);
  QString line = QStringLiteral("m");
  while (true) {
    f->setTextAndStyle(line + QStringLiteral("m"), QString());
    if (!fits(w, f)) break;
    line += QStringLiteral("m");
  }
  f->setTextAndStyle(line, QString());
  f->setSize(13);
  ASSERT_FALSE(fits(w, f));
  f->setSize(14);
  (w->*(&PeekDialog::reduceFont))(f);
  EXPECT_EQ(f->TextSize, 12);
  // A line that fits still loses a point; a size below 1 is left alone.
  (w->*(&PeekDialog::reduceFont))(f);
  EXPECT_EQ(f->TextSize, 11);
  f->TextSize = 0;
  (w->*(&PeekDialog::reduceFont))(f);
  EXPECT_EQ(f->TextSize, 0);
  // Kinds other than the four show nothing.
  (w->*(&PeekDialog::showMessage))(QStringLiteral(""));
  (w->*(&PeekDialog::showMessage))(QStringLiteral("ruler"));
  EXPECT_TRUE(messages.isEmpty());
}

// ---- Keys, focus and switches ----

TEST_F(HFWindowTest, TheFirstPageFieldTakesOnlyDigitsAndEditingKeys) {
  open();
  QLineEdit* e = w->ScriptFirstPageField;
  const struct {
    Qt::Key key;
    QString text;
    bool taken;
  } keys[] = {
      {Qt::Key_5, QStringLiteral("5"), true},       {Qt::Key_Minus, QStringLiteral("-"), false},
      {Qt::Key_Period, QStringLiteral("."), false}, {Qt::Key_Space, QStringLiteral(" "), false},
      {Qt::Key_A, QStringLiteral("a"), false},      {Qt::Key_Up, QString(), false},
      {Qt::Key_Down, QString(), false},             {Qt::Key_Backspace, QString(), true},
      {Qt::Key_Delete, QString(), true},            {Qt::Key_Left, QString(), true},
      {Qt::Key_Right, QString(), true},             {Qt::Key_Home, QString(), true},
      {Qt::Key_End, QString(), true},               {Qt::Key_Tab, QString(), true},
  };
  for (const auto& k : keys) {
    QKeyEvent press(QEvent::KeyPress, k.key, Qt::NoModifier, k.text);
    EXPECT_EQ(w->ScriptFirstPageField_KeyDown(press), !k.taken) << k.key;
  }
  e->setFocus();
  e->selectAll();
  QTest::keyClicks(e, QStringLiteral("1a-2 34"));
  EXPECT_EQ(e->text(), QStringLiteral("123"));
}

TEST_F(HFWindowTest, ReturnAndTabMoveBetweenATabsEditorsAndFocusDeselectsThePartner) {
  open();
  const struct {
    int tab;
    int from, to;
    Qt::Key key;
  } cases[] = {
      {2, 4, 5, Qt::Key_Return}, {2, 5, 4, Qt::Key_Tab}, {0, 0, 1, Qt::Key_Tab}, {1, 3, 2, Qt::Key_Return},
  };
  for (const auto& c : cases) {
    w->HFTabPanel->setCurrentIndex(c.tab);
    QApplication::processEvents();
    focus(fields().at(c.from));
    const QString before = fields().at(c.from)->Text;
    QTest::keyClick(QApplication::focusWidget(), c.key);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), fields().at(c.to)) << c.from;
    EXPECT_EQ(w->CurrentField, fields().at(c.to));
    EXPECT_EQ(fields().at(c.from)->Text, before);
  }
  // A selection in the partner goes; one on another tab stays.
  w->HFTabPanel->setCurrentIndex(0);
  w->ScriptFField->setTextAndStyle(QStringLiteral("footer"), QString());
  w->OutlineHField->setSelection(1, 3, false);
  focus(w->ScriptFField);
  w->ScriptFField->setSelection(1, 3, true);
  focus(w->ScriptHField);
  EXPECT_FALSE(w->ScriptFField->TextSelected);
  EXPECT_TRUE(w->OutlineHField->TextSelected);
}

TEST_F(HFWindowTest, ATabChangeFocusesTheHeaderOrTheFooterByTheirState) {
  prefs().PutString(QStringLiteral("NotesHeader"), QString());
  prefs().PutString(QStringLiteral("OutlineFooter"), QStringLiteral("outline footer"));
  prefs().PutString(QStringLiteral("OutlineFProps"), QString());
  open();
  // An empty header with no selection in the footer takes the focus.
  w->HFTabPanel->setCurrentIndex(2);
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), w->NotesHField);
  // A header with text, nothing selected, the current field elsewhere: the footer.
  w->HFTabPanel->setCurrentIndex(1);
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), w->OutlineFField) << QApplication::focusWidget()->objectName().toStdString();
  // A footer that keeps its selection is focused again, even beside an empty header.
  w->HFTabPanel->setCurrentIndex(2);
  QApplication::processEvents();
  focus(w->NotesFField);
  w->NotesFField->setTextAndStyle(QStringLiteral("notes footer"), QString());
  w->NotesFField->setSelection(1, 5, true);
  w->HFTabPanel->setCurrentIndex(0);
  QApplication::processEvents();
  w->HFTabPanel->setCurrentIndex(2);
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), w->NotesFField);
  // A header with text whose partner holds nothing, after another tab's editor: the footer.
  focus(w->ScriptHField);
  w->HFTabPanel->setCurrentIndex(1);
  QApplication::processEvents();
  w->HFTabPanel->setCurrentIndex(0);
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), w->ScriptFField);
}

TEST_F(HFWindowTest, SwitchesEnableTheirDependentControlsAndKeepTheirValues) {
  open();
  w->ScriptHFirstPageCheckbox->setChecked(true);
  w->ScriptShowHCheckbox->click();
  EXPECT_FALSE(w->ScriptHFirstPageCheckbox->isEnabled());
  EXPECT_TRUE(w->ScriptHFirstPageCheckbox->isChecked());
  w->ScriptShowHCheckbox->click();
  EXPECT_TRUE(w->ScriptHFirstPageCheckbox->isEnabled());
  EXPECT_TRUE(w->ScriptHFirstPageCheckbox->isChecked());

  w->HFTabPanel->setCurrentIndex(1);
  const int left = w->OutlineHRuler->LeftPos;
  w->outlineMarginsCheckbox->click();
  EXPECT_TRUE(w->OutlineHRuler->isEnabled());
  EXPECT_TRUE(w->OutlineFRuler->isEnabled());
  EXPECT_FALSE(w->NotesHRuler->isEnabled());
  w->outlineMarginsCheckbox->click();
  EXPECT_FALSE(w->OutlineHRuler->isEnabled());
  EXPECT_EQ(w->OutlineHRuler->LeftPos, left);
  EXPECT_TRUE(w->OutlineHField->isEnabled());
  EXPECT_TRUE(w->ScriptHRuler->isEnabled());

  // The hint shows while the pointer is over an editor.
  w->HFTabPanel->setCurrentIndex(0);
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QApplication::sendEvent(w->ScriptHField, &enter);
  EXPECT_TRUE(w->HelpText->isVisible());
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(w->ScriptHField, &leave);
  EXPECT_FALSE(w->HelpText->isVisible());
}

// ---- OK, Cancel and undo ----

TEST_F(HFWindowTest, OKRefusesAFirstPageThatIsNotAPositiveNumber) {
  for (const char* text : {"0", "000", ""}) {
    open();
    w->HFTabPanel->setCurrentIndex(2);
    w->ScriptFirstPageField->setText(QLatin1String(text));
    const QString stored = prefs().GetString(QStringLiteral("ScriptHeader"));
    w->OKButton->click();
    QApplication::processEvents();
    ASSERT_EQ(messages.size(), 1) << text;
    EXPECT_EQ(messages.first(), QStringLiteral("First Page Number Error.|Please enter a valid First Page Number."));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->HFTabPanel->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), w->ScriptFirstPageField);
    EXPECT_EQ(w->ScriptFirstPageField->selectedText(), QLatin1String(text));
    EXPECT_FALSE(Methods::ProjectModified);
    delete w;
    QApplication::processEvents();
  }
}

TEST_F(HFWindowTest, OKStoresEveryKeyInOrderAndTheScriptPagesShowTheNewHeader) {
  CanvasField* script = main->ScriptField();
  ASSERT_GE(script->Pages, 2);
  open();
  focus(w->ScriptHField);
  QTest::keyClick(w->ScriptHField, Qt::Key_End);
  QTest::keyClicks(w->ScriptHField, QStringLiteral(" \u00A9"));
  w->ScriptFirstPageField->setText(QStringLiteral("007"));
  w->ScriptShowFCheckbox->click();
  // The keys written land in the store in the order they are written.
  for (const char* k : kSavedKeys) prefs().Delete(QLatin1String(k));
  w->OKButton->click();
  settleDialog();
  EXPECT_FALSE(HFWindow::exists());
  EXPECT_TRUE(messages.isEmpty());
  ASSERT_TRUE(prefs().Write());
  QFile file(Methods::PreferenceFile);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
  QStringList order;
  for (const QByteArray& l : file.readAll().split('\n')) {
    const QString name = QString::fromUtf8(l).section(QStringLiteral(" = "), 0, 0);
    for (const char* k : kSavedKeys)
      if (name == QLatin1String(k)) order << name;
  }
  QStringList expected;
  for (const char* k : kSavedKeys) expected << QLatin1String(k);
  EXPECT_EQ(order, expected);

  EXPECT_EQ(prefs().GetInteger(QStringLiteral("ScriptHFirstPage")), 7);
  EXPECT_EQ(prefs().GetString(QStringLiteral("ScriptHeader")), QStringLiteral("<Page>. \u00A9"));
  EXPECT_TRUE(prefs().GetBoolean(QStringLiteral("ScriptShowFooter")));
  EXPECT_TRUE(Methods::ProjectModified);
  EXPECT_EQ(script->HFirstPage, 7);
  EXPECT_TRUE(script->ShowFooter);
  EXPECT_EQ(script->HAlignment, 2);
  EXPECT_EQ(script->Header, QStringLiteral("<Page>. \u00A9"));
  EXPECT_EQ(script->HeaderProps.size(), script->Header.size());
  EXPECT_EQ(script->HLM, prefs().GetInteger(QStringLiteral("ScriptHLM")));
  EXPECT_EQ(script->pageContents(2).header, QStringLiteral("8. \u00A9"));
}

TEST_F(HFWindowTest, CancelLeavesTextsStylesAndTheProjectAsTheyWere) {
  CanvasField* script = main->ScriptField();
  const QString header = script->Header;
  QStringList before;
  for (const char* k : kSavedKeys) before << prefs().GetString(QLatin1String(k));
  open();
  focus(w->ScriptHField);
  QTest::keyClick(w->ScriptHField, Qt::Key_End);
  QTest::keyClicks(w->ScriptHField, QStringLiteral(" draft"));
  QTest::keyClick(w->ScriptHField, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(w->ScriptHField, Qt::Key_B, Qt::ControlModifier);
  w->ScriptShowHCheckbox->click();
  w->ScriptFirstPageField->setText(QStringLiteral("5"));
  drag(w->ScriptFRuler, true, 72);
  QTest::keyClick(w, Qt::Key_Escape);
  settleDialog();
  EXPECT_FALSE(HFWindow::exists());
  QStringList after;
  for (const char* k : kSavedKeys) after << prefs().GetString(QLatin1String(k));
  EXPECT_EQ(after, before);
  EXPECT_EQ(script->Header, header);
  EXPECT_TRUE(script->ShowHeader);
  EXPECT_FALSE(Methods::ProjectModified);
  // The margin moved on the ruler stays.
  EXPECT_EQ(prefs().GetInteger(QStringLiteral("ScriptFLM")), 72);
}

TEST_F(HFWindowTest, UndoInTheDialogBringsItsTabBackAndLeavesTheMainHistory) {
  const int mainSteps = int(main->uMgr.actions.size());
  open();
  w->HFTabPanel->setCurrentIndex(1);
  QApplication::processEvents();
  focus(w->OutlineFField);
  QTest::keyClicks(w->OutlineFField, QStringLiteral("xyz"));
  w->HFTabPanel->setCurrentIndex(0);
  QApplication::processEvents();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(w->HFTabPanel->currentIndex(), 1);
  EXPECT_TRUE(w->OutlineFField->Text.isEmpty());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QApplication::processEvents();
  EXPECT_EQ(w->OutlineFField->Text, QStringLiteral("xyz"));
  EXPECT_EQ(int(main->uMgr.actions.size()), mainSteps);
  w->OKButton->click();
  QApplication::processEvents();
  EXPECT_EQ(int(main->uMgr.actions.size()), mainSteps);
}

TEST_F(HFWindowTest, TheFormatMenuOpensTheDialogModallyThroughTheDeferredAction) {
  bool shown = false;
  testsupport::whenModal([&](QWidget* modal) {
    auto* d = qobject_cast<HFWindow*>(modal);
    ASSERT_NE(d, nullptr);
    shown = true;
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Headers & Footers"));
    EXPECT_EQ(d->ScriptHField->Text, QStringLiteral("<Page>."));
    d->CancelButton->click();
  });
  item("FormatHeadersFooters")->trigger();
  settle();
  EXPECT_TRUE(shown);
  EXPECT_FALSE(HFWindow::exists());
}

// The header fuzz target's seeds and every input that once failed it: the texts go under the
// header and footer keys in the target's order, the dialog opens with every line fitting, and OK
// takes it.
TEST_F(HFWindowTest, TheFuzzInputsOpenWithFittingLinesAndAreTakenByOK) {
  const char* const keys[] = {
      "ScriptHeader",     "ScriptFooter",     "OutlineHeader",    "OutlineFooter",    "NotesHeader",
      "NotesFooter",      "ScriptHProps",     "ScriptFProps",     "OutlineHProps",    "OutlineFProps",
      "NotesHProps",      "NotesFProps",      "ScriptHLM",        "ScriptHRM",        "ScriptFLM",
      "ScriptFRM",        "OutlineHLM",       "OutlineHRM",       "OutlineFLM",       "OutlineFRM",
      "NotesHLM",         "NotesHRM",         "NotesFLM",         "NotesFRM",         "ScriptHFontSize",
      "ScriptFFontSize",  "OutlineHFontSize", "OutlineFFontSize", "NotesHFontSize",   "NotesFFontSize",
      "OutlineHFDefaultMargins", "NotesHFDefaultMargins", "ScriptShowHeader", "ScriptShowFooter",
      "ScriptHOnFirstPage", "ScriptFOnFirstPage", "ScriptHFirstPage"};
  const QDir fuzz(QStringLiteral(TELLWICK_SOURCE_DIR "/fuzz"));
  QFileInfoList inputs;
  for (const char* kind : {"seeds", "regressions"})
    inputs += QDir(fuzz.filePath(QStringLiteral("%1/fuzz_hfwindow").arg(QLatin1String(kind)))).entryInfoList(QDir::Files);
  ASSERT_FALSE(inputs.isEmpty());
  for (const QFileInfo& info : inputs) {
    QFile file(info.absoluteFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList texts = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (int i = 0; i < int(std::size(keys)) && i < texts.size(); ++i) prefs().PutString(QLatin1String(keys[i]), texts.at(i));
    open();
    for (CanvasField* f : fields()) {
      EXPECT_TRUE(fits(w, f) || f->TextSize == 1) << info.fileName().toStdString() << " " << f->objectName().toStdString();
      EXPECT_GE(f->PageWidth - f->getLeftMargin() - f->getRightMargin(), 72);
    }
    w->ScriptFirstPageField->setText(QStringLiteral("1"));
    w->OKButton->click();
    settleDialog();
    EXPECT_FALSE(HFWindow::exists()) << info.fileName().toStdString();
    App::instance()->mPrefs = App::instance()->MakePreferences();
  }
}

}  // namespace
