// File > Page Setup and Format > Mores & Continueds on the real main window: OK lays the script,
// the title page and a script-layout scratch pad out on the new page and labels, refuses margins
// out of range, marks the project modified only for a change; Cancel and the close box leave the
// saved project, the preferences and the editors as they were.
#include <QCheckBox>
#include <QFile>
#include <QRadioButton>
#include <functional>

#include "ScriptGenerator.h"
#include "ScriptViewFixture.h"
#include "controls/UpDownArrows.h"
#include "dialogs/LayoutWindow.h"
#include "dialogs/MoreWindow.h"

namespace {

using namespace scriptview;

// The page labels the script editor's page view draws, read through its own layout.
struct Peek : CanvasField {
  using CanvasField::nLines;
  using CanvasField::PageAtLine;
  using CanvasField::pageBottomLabels;
  using CanvasField::pageTopLabels;
};

// Every label written at a page top and a page bottom of the editor, in page order.
QStringList pageLabels(CanvasField* f) {
  QStringList out;
  const QList<int>& pages = f->*(&Peek::PageAtLine);
  const QList<int>& starts = f->*(&Peek::nLines);
  for (int line = 2; line < pages.size() && line < starts.size(); ++line) {
    if (pages.at(line) == pages.at(line - 1)) continue;
    for (const auto& l : (f->*(&Peek::pageBottomLabels))(100, 700, starts.at(line), line, 600)) out << l.text;
    for (const auto& l : (f->*(&Peek::pageTopLabels))(0, starts.at(line), line, 600)) out << l.text;
  }
  return out;
}

// A scene whose one speech runs over the first page break.
Script longSpeech() {
  QString words;
  for (int i = 0; i < 700; ++i) words += QStringLiteral("talk ");
  return script({{Heading, QStringLiteral("INT. HALL - NIGHT")},
                 {Action, QStringLiteral("Rain.")},
                 {Character, QStringLiteral("MARY")},
                 {Dialogue, words.trimmed()},
                 {Action, QStringLiteral("She waits.")}});
}

class PageSetupCommand : public ScriptViewTest {
 protected:
  void SetUp() override {
    ScriptViewTest::SetUp();
    setSteps({longSpeech()});
    view(1);
    main->Document = folders->documents() + QStringLiteral("/Pages.twk");
  }
  PrefContainer& prefs() { return *App::instance()->mPrefs; }

  // A menu command whose modal dialog `inside` works and must close.
  template <typename Dialog>
  void command(const char* name, const std::function<void(Dialog*)>& inside) {
    bool shown = false;
    testsupport::whenModal([&](QWidget* modal) {
      auto* w = qobject_cast<Dialog*>(modal);
      ASSERT_NE(w, nullptr);
      shown = true;
      // The opening's focus and select-all settle before the writer works in the dialog.
      EXPECT_TRUE(QTest::qWaitForWindowActive(w));
      QTest::qWait(20);
      inside(w);
    });
    item(name)->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(shown) << name;
    EXPECT_FALSE(Dialog::exists()) << name;
  }
  void pageSetup(const std::function<void(LayoutWindow*)>& inside) { command<LayoutWindow>("FilePageSetup", inside); }
  void moresAndContinueds(const std::function<void(MoreWindow*)>& inside) {
    command<MoreWindow>("FormatMoresContinueds", inside);
  }
  static void typeMargins(LayoutWindow* w, const QStringList& typed) {
    const QList<CanvasField*> fields = {w->TMField, w->BMField, w->LMField, w->RMField};
    for (int i = 0; i < 4; ++i) fields[i]->setText(typed.at(i), false);
  }
  QByteArray savedProject() {
    EXPECT_TRUE(main->SaveFile(false));
    QFile f(main->Document);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
  }
  static QList<int> page(const CanvasField* f) {
    return {f->PageWidth, f->PageHeight, f->LeftMargin, f->RightMargin, f->TopMargin, f->BottomMargin};
  }
  static QStringList continueds(const CanvasField* f) {
    return {QString::number(f->showDBottom), QString::number(f->showDTop), QString::number(f->showSBottom),
            QString::number(f->showSTop),    QString::number(f->numberContinueds), f->DBottomLabel,
            f->DTopLabel,                    f->SBottomLabel,                      f->STopLabel};
  }
  QStringList storedPage() {
    QStringList out;
    for (const char* k : {"TM", "BM", "LM", "RM", "USLetter"}) out << prefs().GetString(QLatin1String(k));
    return out;
  }
  // The scratch pad showing a note laid out as script.
  void scriptNote() {
    CanvasField* pad = main->ScratchPadField();
    UndoableListbox* notes = main->ScratchPadList();
    const Script note = longSpeech();
    const int row = notes->AddRow(QStringLiteral("Note"));
    notes->setCell(row, 1, note.text);
    notes->setCell(row, 2, note.style);
    notes->setListIndex(row);
    pad->ScriptFormat = true;
    pad->setTextAndStyle(note.text, note.style);
  }
};

TEST_F(PageSetupCommand, OkGivesTheEditorsThePaperAndMarginsInWholePixels) {
  CanvasField* script = main->ScriptField();
  CanvasField* titlePage = main->TPField();
  CanvasField* pad = main->ScratchPadField();
  const QList<int> padBefore = page(pad);
  const struct {
    QStringList typed;
    bool a4;
    QList<int> expected;  // width, height, left, right, top, bottom
  } cases[] = {
      {{"0.88", "0.88", "0.75", "0.75"}, false, {612, 792, 54, 54, 63, 63}},
      {{"0.88\"", "0.88\"", "0.75\"", "0.75\""}, true, {595, 841, 54, 54, 63, 63}},
      {{"1", "2.5", "0.43", "0.25"}, false, {612, 792, 30, 18, 72, 180}},
      {{"2.50", "0.25", "2.5\"", "1.3"}, true, {595, 841, 180, 93, 180, 18}},
  };
  for (const auto& c : cases) {
    pageSetup([&](LayoutWindow* w) {
      QTest::mouseClick(c.a4 ? w->UKRadioButton : w->USRadioButton, Qt::LeftButton);
      typeMargins(w, c.typed);
      QTest::mouseClick(w->OKButton, Qt::LeftButton);
    });
    EXPECT_EQ(page(script), c.expected) << c.typed.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(page(titlePage), c.expected);
    QStringList stored = c.typed;
    for (QString& s : stored) s.remove(QLatin1Char('"'));
    stored << QLatin1String(c.a4 ? "0" : "1");
    EXPECT_EQ(storedPage(), stored);
    // The scratch pad shows a plain note: it keeps its page.
    EXPECT_EQ(page(pad), padBefore);
  }
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(PageSetupCommand, AScriptLayoutScratchPadTakesThePageToo) {
  scriptNote();
  pageSetup([](LayoutWindow* w) {
    QTest::mouseClick(w->UKRadioButton, Qt::LeftButton);
    typeMargins(w, {"1.00", "1.00", "1.50", "1.00"});
    QTest::mouseClick(w->OKButton, Qt::LeftButton);
  });
  EXPECT_EQ(page(main->ScratchPadField()), (QList<int>{595, 841, 108, 72, 72, 72}));
  EXPECT_EQ(page(main->ScriptField()), page(main->ScratchPadField()));
}

TEST_F(PageSetupCommand, AMarginOutOfRangeIsRefusedAndNothingReachesAnEditor) {
  CanvasField* script = main->ScriptField();
  const QList<int> before = page(script);
  const QList<int> titleBefore = page(main->TPField());
  const QStringList storedBefore = storedPage();
  pageSetup([&](LayoutWindow* w) {
    QTest::mouseClick(w->UKRadioButton, Qt::LeftButton);
    typeMargins(w, {"1.00", "1.00", "3.5", "0.1"});
    QTest::mouseClick(w->OKButton, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(LayoutWindow::exists());
    EXPECT_EQ(QApplication::focusWidget(), w->LMField);
    EXPECT_EQ(w->LMField->SelLength, int(w->LMField->Text.size()));
    QTest::mouseClick(w->CancelButton, Qt::LeftButton);
  });
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages.at(0), QStringLiteral("Margin Value Invalid|Please enter a margin value greater than 0.25\" and "
                                           "less than 2.50\"."));
  EXPECT_EQ(page(script), before);
  EXPECT_EQ(page(main->TPField()), titleBefore);
  EXPECT_EQ(storedPage(), storedBefore);
  EXPECT_FALSE(Methods::ProjectModified);
}

TEST_F(PageSetupCommand, OkMarksTheProjectModifiedOnlyWhenThePageChanged) {
  const struct {
    const char* what;
    std::function<void(LayoutWindow*)> edit;
    bool modified;
  } cases[] = {
      {"nothing", [](LayoutWindow*) {}, false},
      {"reset to the stored defaults", [](LayoutWindow* w) { QTest::mouseClick(w->ResetButton, Qt::LeftButton); }, false},
      {"a margin stepped", [](LayoutWindow* w) {
         QTest::mouseClick(w->BMArrows, Qt::LeftButton, {}, QPoint(6, 4));
       }, true},
      {"the paper", [](LayoutWindow* w) { QTest::mouseClick(w->UKRadioButton, Qt::LeftButton); }, true},
  };
  for (const auto& c : cases) {
    App::instance()->mPrefs = App::instance()->MakePreferences();
    Methods::ProjectModified = false;
    pageSetup([&](LayoutWindow* w) {
      c.edit(w);
      QTest::mouseClick(w->OKButton, Qt::LeftButton);
    });
    EXPECT_EQ(Methods::ProjectModified, c.modified) << c.what;
    if (c.modified) {
      EXPECT_TRUE(main->isWindowModified()) << c.what;
    }
  }
}

TEST_F(PageSetupCommand, CancelAndTheCloseBoxLeaveTheProjectAsItWas) {
  for (const bool closeBox : {false, true}) {
    const QByteArray before = savedProject();
    const QStringList storedBefore = storedPage();
    const QList<int> scriptBefore = page(main->ScriptField());
    const bool modified = Methods::ProjectModified;
    pageSetup([&](LayoutWindow* w) {
      QTest::mouseClick(w->ResetButton, Qt::LeftButton);
      QTest::mouseClick(w->TMArrows, Qt::LeftButton, {}, QPoint(6, 4));
      QTest::mouseClick(w->RMArrows, Qt::LeftButton, {}, QPoint(6, 19));
      QTest::keyClicks(w->RMField, QStringLiteral("2"));
      QTest::mouseClick(w->UKRadioButton, Qt::LeftButton);
      if (closeBox)
        w->close();
      else
        QTest::mouseClick(w->CancelButton, Qt::LeftButton);
    });
    EXPECT_EQ(storedPage(), storedBefore);
    EXPECT_EQ(page(main->ScriptField()), scriptBefore);
    EXPECT_EQ(Methods::ProjectModified, modified);
    EXPECT_EQ(savedProject(), before);
  }
}

TEST_F(PageSetupCommand, TheLongScriptAndTheTitlePageAreLaidOutAgainOnA4) {
  const testsupport::GeneratedScript generated = testsupport::generateScript(150, 1);
  setSteps({{generated.text, generated.style}});
  view(1);
  CanvasField* script = main->ScriptField();
  const int letterPages = script->Pages;
  ASSERT_GT(letterPages, 100);
  pageSetup([](LayoutWindow* w) {
    QTest::mouseClick(w->UKRadioButton, Qt::LeftButton);
    QTest::mouseClick(w->OKButton, Qt::LeftButton);
  });
  // A4 is taller and narrower than Letter: the same text takes a different number of pages.
  EXPECT_EQ(script->PageHeight, 841);
  EXPECT_NE(script->Pages, letterPages);
  EXPECT_EQ(script->Text, generated.text);
  EXPECT_EQ(main->TPField()->PageWidth, 595);
}

TEST_F(PageSetupCommand, MoresAndContinuedsOkGivesTheScriptItsLabels) {
  CanvasField* script = main->ScriptField();
  const QStringList defaults = pageLabels(script);
  ASSERT_TRUE(defaults.contains(QStringLiteral("(MORE)"))) << defaults.join(QLatin1Char(',')).toStdString();
  ASSERT_TRUE(defaults.contains(QStringLiteral("CONTINUED:"))) << defaults.join(QLatin1Char(',')).toStdString();
  const QStringList padBefore = continueds(main->ScratchPadField());

  moresAndContinueds([](MoreWindow* w) {
    auto retype = [](CanvasField* f, const QString& text) {
      f->setFocus(Qt::MouseFocusReason);
      f->setSelection(1, int(f->Text.size()), true);
      QTest::keyClicks(f, text);
    };
    retype(w->DBottomField, QStringLiteral("(MORE TO COME)"));
    retype(w->STopField, QStringLiteral("GOES ON:"));
    QTest::mouseClick(w->SPageBottomCheckbox, Qt::LeftButton);
    QTest::mouseClick(w->OKButton, Qt::LeftButton);
  });
  EXPECT_EQ(continueds(script), (QStringList{"1", "1", "0", "1", "1", "(MORE TO COME)", "(cont'd)", "(CONTINUED)",
                                             "GOES ON:"}));
  const QStringList labels = pageLabels(script);
  EXPECT_TRUE(labels.contains(QStringLiteral("(MORE TO COME)"))) << labels.join(QLatin1Char(',')).toStdString();
  EXPECT_TRUE(labels.contains(QStringLiteral("GOES ON:"))) << labels.join(QLatin1Char(',')).toStdString();
  EXPECT_FALSE(labels.contains(QStringLiteral("(MORE)")));
  EXPECT_FALSE(labels.contains(QStringLiteral("(CONTINUED)")));
  EXPECT_TRUE(Methods::ProjectModified);
  // The scratch pad shows a plain note: untouched.
  EXPECT_EQ(continueds(main->ScratchPadField()), padBefore);

  // OK without a change re-lays the script out and leaves the project unmodified.
  Methods::ProjectModified = false;
  moresAndContinueds([](MoreWindow* w) { QTest::mouseClick(w->OKButton, Qt::LeftButton); });
  EXPECT_FALSE(Methods::ProjectModified);

  scriptNote();
  moresAndContinueds([](MoreWindow* w) {
    QTest::mouseClick(w->SContinuedCheckbox, Qt::LeftButton);
    QTest::mouseClick(w->OKButton, Qt::LeftButton);
  });
  EXPECT_EQ(continueds(main->ScratchPadField()), continueds(script));
  EXPECT_EQ(continueds(script).at(4), QStringLiteral("0"));
}

TEST_F(PageSetupCommand, MoresAndContinuedsCancelLeavesTheProjectAsItWas) {
  for (const bool closeBox : {false, true}) {
    const QByteArray before = savedProject();
    const QStringList labels = continueds(main->ScriptField());
    moresAndContinueds([&](MoreWindow* w) {
      QTest::mouseClick(w->DPageTopCheckbox, Qt::LeftButton);
      w->DTopField->setFocus(Qt::MouseFocusReason);
      QTest::keyClicks(w->DTopField, QStringLiteral("x"));
      if (closeBox)
        w->close();
      else
        QTest::mouseClick(w->CancelButton, Qt::LeftButton);
    });
    EXPECT_EQ(continueds(main->ScriptField()), labels);
    EXPECT_FALSE(Methods::ProjectModified);
    EXPECT_EQ(savedProject(), before);
  }
}

}  // namespace
