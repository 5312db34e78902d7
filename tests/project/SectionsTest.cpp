// Each section's encoder on the defaults, its decoder reading that back, and the values a
// decoder refuses.
#include "ProjectTestSupport.h"
#include "project/ProjectFile.h"
#include "mainwindow/OutlineWindow.h"
#include "project/ProjectSections.h"
#include "mainwindow/ScratchPad.h"

namespace {

using namespace projecttest;
const QChar T = QLatin1Char('\t');

class Sections : public ProjectTest {};

TEST_F(Sections, ElementSectionOfTheDefaults) {
  const QString expected = QStringLiteral(
      "0\t0\t0\t0\t0\t1.25\t1.13\t"
      "0\t0\t1\t2\t1\t1.25\t1.13\t"
      "0\t0\t1\t2\t2\t1.25\t1.13\t"
      "0\t0\t1\t5\t3\t3.50\t1.13\t"
      "0\t0\t0\t5\t4\t3.00\t3.25\t"
      "0\t0\t0\t2\t5\t2.50\t2.25\t"
      "2\t0\t1\t1\t6\t3.75\t1.13\t"
      "0\t0\t1\t2\t7\t1.25\t1.13\t");
  EXPECT_EQ(Methods::getElementData(), expected);
  Project p;
  prefs().PutString(QStringLiteral("DialogueLM"), QStringLiteral("9.99"));
  Methods::setElements(expected, p.script.get());
  EXPECT_EQ(Methods::getElementData(), expected);
  EXPECT_EQ(p.script->elementDict.value(QStringLiteral("DialogueLM")).toString(), QStringLiteral("2.50"));
  EXPECT_EQ(p.script->elementDict.value(QStringLiteral("TransitionAlignment")).toInt(), 2);
}

TEST_F(Sections, ElementValuesReadByNumberAndReturnKeptInsideTheTable) {
  Methods::setElements(QStringLiteral("-1\t2.9\tx\t9\t3\tab\tcd\t" "0\t0\t0\t-4\t0\t\t\t"), nullptr);
  EXPECT_EQ(prefs().GetString(QStringLiteral("GeneralAlignment")), QStringLiteral("0"));  // -1 is none: the default
  EXPECT_EQ(prefs().GetString(QStringLiteral("GeneralLS")), QStringLiteral("2"));
  EXPECT_EQ(prefs().GetString(QStringLiteral("GeneralSB")), QStringLiteral("0"));
  EXPECT_EQ(prefs().GetInteger(QStringLiteral("GeneralReturn")), 0);  // 9 is no element: General's default
  EXPECT_EQ(prefs().GetInteger(QStringLiteral("SlugReturn")), 2);     // -4 likewise: Scene Heading's default
  EXPECT_EQ(prefs().GetString(QStringLiteral("GeneralLM")), QStringLiteral("1.25"));  // "ab" is no margin
  EXPECT_EQ(prefs().GetString(QStringLiteral("GeneralRM")), QStringLiteral("1.13"));
  // Elements the short section lacks read empty fields: codes 0, margins their defaults.
  EXPECT_EQ(prefs().GetInteger(QStringLiteral("ShotSK")), 0);
  EXPECT_EQ(prefs().GetString(QStringLiteral("ShotRM")), QStringLiteral("1.13"));
  EXPECT_EQ(prefs().GetInteger(QStringLiteral("ShotReturn")), 0);  // an empty field reads 0, inside the table
}

TEST_F(Sections, MoreAndContinuedSection) {
  const QString defaults = QStringLiteral("1\t1\t1\t1\t1\t(MORE)\t(cont'd)\t(CONTINUED)\tCONTINUED:\t");
  EXPECT_EQ(Methods::getMCData(), defaults);
  Project p;
  Methods::setMCData(QStringLiteral("2\t0.5\t0\t1\tx\t[M]\t\t(C)\tC:\t"), p.script.get());
  EXPECT_TRUE(p.script->showDBottom);
  EXPECT_FALSE(p.script->showDTop);
  EXPECT_FALSE(p.script->numberContinueds);
  EXPECT_EQ(p.script->DBottomLabel, QStringLiteral("[M]"));
  EXPECT_EQ(p.script->DTopLabel, QString());
  EXPECT_EQ(Methods::getMCData(), QStringLiteral("1\t0\t0\t1\t0\t[M]\t\t(C)\tC:\t"));
  Methods::setMCData(defaults, p.script.get());
  EXPECT_EQ(Methods::getMCData(), defaults);
  Methods::setMCData(QString(), p.script.get());
  EXPECT_EQ(Methods::getMCData(), QStringLiteral("0\t0\t0\t0\t0\t\t\t\t\t"));
}

TEST_F(Sections, PageLayoutSection) {
  const QString defaults = QStringLiteral("0.88\t0.88\t0.75\t0.75\t1\t");
  EXPECT_EQ(Methods::getLayoutData(), defaults);
  Project p;
  Methods::setLayout(defaults, p.script.get(), p.tp.get());
  for (CanvasField* e : {p.script.get(), p.tp.get()}) {
    EXPECT_EQ(e->PageWidth, 612);
    EXPECT_EQ(e->PageHeight, 792);
    EXPECT_EQ(e->LeftMargin, 54);
    EXPECT_EQ(e->RightMargin, 54);
    EXPECT_EQ(e->TopMargin, 63);
    EXPECT_EQ(e->BottomMargin, 63);
  }
  Methods::setLayout(QStringLiteral("0.88\t0.88\t0.75\t0.75\t0.5\t"), p.script.get(), p.tp.get());
  EXPECT_EQ(p.tp->PageWidth, 595);
  EXPECT_EQ(p.tp->PageHeight, 841);
  EXPECT_EQ(prefs().GetString(QStringLiteral("USLetter")), QStringLiteral("0"));
  Methods::setLayout(QStringLiteral("1\t1\t1\t1\t3\t"), p.script.get(), p.tp.get());
  EXPECT_EQ(p.script->PageWidth, 612);
  EXPECT_EQ(prefs().GetString(QStringLiteral("USLetter")), QStringLiteral("1"));
  // Missing margins are no margins: the defaults, never an empty text.
  Methods::setLayout(QString(), p.script.get(), p.tp.get());
  EXPECT_EQ(Methods::getLayoutData(), QStringLiteral("0.88\t0.88\t0.75\t0.75\t0\t"));
  EXPECT_EQ(p.script->LeftMargin, 54);
}

TEST_F(Sections, HeadersAndFootersRoundTripAndBadSizes) {
  Project p;
  p.script->HAlignment = 2;
  const QString written = Methods::getHFData(p.script.get());
  EXPECT_EQ(written.count(T), 41);
  EXPECT_TRUE(written.endsWith(T));
  QStringList f = written.split(T);
  EXPECT_EQ(f.at(2), QStringLiteral("<Page>."));
  EXPECT_EQ(f.at(30), QStringLiteral("2"));
  f[2] = QStringLiteral("Page <Page> \u00E9");
  f[14] = QStringLiteral("0");   // script header size: none
  f[15] = QStringLiteral("-3");  // script footer size: none
  f[22] = QStringLiteral("91");
  f[38] = QStringLiteral("2");
  Methods::setHFData(f.join(T), p.script.get());
  EXPECT_EQ(p.script->HLM, 91);
  EXPECT_EQ(p.script->HAlignment, 2);
  EXPECT_EQ(p.script->HFontSize, 12);
  EXPECT_EQ(p.script->FFontSize, 12);
  EXPECT_TRUE(p.script->HOnFirstPage);
  EXPECT_EQ(prefs().GetString(QStringLiteral("ScriptHeader")), QStringLiteral("Page <Page> \u00E9"));
  const QString again = Methods::getHFData(p.script.get());
  EXPECT_EQ(Methods::getHFData(p.script.get()), again);
  Methods::setHFData(again, p.script.get());
  EXPECT_EQ(Methods::getHFData(p.script.get()), again);
}

TEST_F(Sections, AutocompleteWorkedExampleAndReadBack) {
  using namespace CanvasFieldGlobals;
  ACExtensions = {QStringLiteral("(V.O.)")};
  ACIntros = {QStringLiteral("INT"), QStringLiteral("EXT")};
  ACTimes = {QStringLiteral("DAY"), QStringLiteral("NIGHT")};
  ACTransitions = {QStringLiteral("CUT TO:")};
  ACIntroSeparator = QStringLiteral(". ");
  ACTimeSeparator = QStringLiteral(" - ");
  ACColor = QColor(5, 80, 255);
  const QChar N(0);
  const QString expected = T + QStringLiteral("(V.O.)") + N + T + QStringLiteral("INT") + N + QStringLiteral("EXT") + N +
                           T + T + QStringLiteral("DAY") + N + QStringLiteral("NIGHT") + N + T +
                           QStringLiteral("CUT TO:") + N + T + QStringLiteral(". ") + T + QStringLiteral(" - ") + T +
                           QStringLiteral("005080255") + T;
  EXPECT_EQ(Methods::getACData(), expected);
  ACCharacters = {QStringLiteral("JOHN"), QString(), QStringLiteral("JOHN"), QStringLiteral("TAB\tBED")};
  const QString withNames = Methods::getACData();
  ACCharacters.clear();
  ACIntros.clear();
  Methods::setAC(withNames);
  EXPECT_EQ(ACCharacters,
            QStringList({QStringLiteral("JOHN"), QString(), QStringLiteral("JOHN"), QStringLiteral("TAB BED")}));
  EXPECT_EQ(ACIntros, QStringList({QStringLiteral("INT"), QStringLiteral("EXT")}));
  EXPECT_EQ(ACColor, QColor(5, 80, 255));
  EXPECT_EQ(prefs().GetString(QStringLiteral("ACColor")), QStringLiteral("5,80,255"));
  // An item without its NUL is lost; a colour that is not nine digits gives the default.
  Methods::setAC(QStringLiteral("A") + N + QStringLiteral("B") + T + T + T + T + T + T + T + T + QStringLiteral("12x") + T);
  EXPECT_EQ(ACCharacters, QStringList({QStringLiteral("A")}));
  EXPECT_EQ(ACColor, QColor(128, 128, 128));
  Methods::setAC(QString());
  EXPECT_TRUE(ACCharacters.isEmpty());
  EXPECT_TRUE(ACIntroSeparator.isEmpty());
}

TEST_F(Sections, ViewSettingsWrittenAndReadInThreeSteps) {
  Project p;
  p.script->PageView = true;
  p.script->ScriptFormat = true;
  p.script->sceneNumberLM = 54;
  p.script->sceneNumberRM = 0;
  const QString written = Methods::getSettingsData(p.v, false);
  EXPECT_EQ(written, QStringLiteral("100%\t100%\t100%\t100%\t100%\t100%\t100%\t1\t1\t253227192\t1\t0\t0\t0\t0\t0\t0.75\t0.00\t"));
  EXPECT_EQ(Methods::getSettingsData(p.v, true),
            QStringLiteral("100%\t1\t1\t253227192\t3\t0\t1\t0\t0\t0\t0\t0\t0.75\t0.75\t"));
  Project q;
  ProjectSections::applySettingsStep1(q.v, written);
  EXPECT_TRUE(q.script->PageView);
  EXPECT_TRUE(q.tp->PageView);
  EXPECT_TRUE(q.script->ScriptFormat);
  EXPECT_FLOAT_EQ(q.script->sceneNumberLM, 54);
  EXPECT_FLOAT_EQ(q.script->sceneNumberRM, 54);  // 0 comes back as three quarters of an inch
  QStringList f = written.split(T);
  f[9] = QStringLiteral("001002003");
  ProjectSections::applySettingsStep2(q.v, f.join(T));
  EXPECT_EQ(q.v.highlightButtonColor, QColor(1, 2, 3));
  f[9] = QStringLiteral("12");
  ProjectSections::applySettingsStep2(q.v, f.join(T));
  EXPECT_EQ(q.v.highlightButtonColor, QColor(253, 227, 192));
  EXPECT_EQ(prefs().GetString(QStringLiteral("HighlightColor")), QStringLiteral("253,227,192"));
  f[0] = QStringLiteral("150%");
  f[2] = QStringLiteral("0%");
  f[1] = QStringLiteral("Page Width");
  OutlineWindow::zoomViews(q.v, true, f.join(T));
  EXPECT_FLOAT_EQ(q.title->Zoom, 1.5f);
  EXPECT_FLOAT_EQ(q.notes->Zoom, 1.0f);  // a zoom of none is 100 %
  EXPECT_EQ(q.v.fileScriptZoom, QStringLiteral("Page Width"));
  EXPECT_GT(q.script->Zoom, 0.0f);
}

TEST_F(Sections, FontsRoundTripAndEmptySectionTakesTheSettings) {
  Project p;
  p.title->TextFont = QStringLiteral("Times New Roman");
  p.title->TextSize = 14;
  p.v.ScratchPadFontSize = 11;
  const QString written = Methods::getFontData(p.v, false);
  EXPECT_EQ(written,
            QStringLiteral("Times New Roman\tCourier\tCourier\tCourier\tArial\tCourier\t14\t12\t12\t12\t11\t12\t"));
  EXPECT_EQ(Methods::getFontData(p.v, true),
            QStringLiteral("Times New Roman\tCourier\tCourier\tTimes New Roman\t14\t12\t12\t14\t14"));
  Project q;
  QStringList f = written.split(T);
  f[8] = QStringLiteral("0");  // notes size none: the setting's size
  ProjectSections::setFonts(q.v, f.join(T), false);
  EXPECT_EQ(q.scene->TextFont, QStringLiteral("Times New Roman"));
  EXPECT_EQ(q.scene->TextSize, 14);
  EXPECT_EQ(q.notes->TextSize, 12);
  EXPECT_EQ(q.v.ScratchPadFontSize, 11);
  EXPECT_FALSE(q.title->dataChange);
  ProjectSections::setFonts(q.v, QString(), false);
  EXPECT_EQ(q.title->TextFont, QStringLiteral("Arial"));
  EXPECT_EQ(q.tp->TextFont, QStringLiteral("Courier"));
  EXPECT_EQ(q.padField->TextFont, QStringLiteral("Arial"));
}

TEST_F(Sections, DefaultTitlePage) {
  const QString text = ProjectSections::defaultTitlePageText();
  EXPECT_EQ(text.size(), 112);
  EXPECT_EQ(text.mid(6, 13), QStringLiteral("Project Title"));
  EXPECT_FALSE(text.endsWith(QLatin1Char('\r')));
  const QString style = ProjectSections::defaultTitlePageStyle();
  EXPECT_EQ(style.count(QChar(0x00AC)), 43);
  EXPECT_TRUE(style.startsWith(QStringLiteral("1|00000000000011100000.000.00\u00AC2|")));
  EXPECT_TRUE(style.contains(QStringLiteral("87|00000000000011100000.000.00\u00AC88|00000000000001100000.000.00\u00AC")));
  EXPECT_TRUE(style.endsWith(QStringLiteral("107|00000000000001100000.000.00\u00AC")));

  Project p;
  Methods::ProjectModified = true;
  ProjectSections::setTitlePage(p.v, QString());
  EXPECT_EQ(p.tp->Text, text);
  EXPECT_EQ(p.tp->SelStart, 7);
  EXPECT_EQ(p.tp->LeftMargin, 54);
  EXPECT_EQ(p.tp->TopMargin, 63);
  EXPECT_FALSE(Methods::ProjectModified);
  const QString section = Methods::getTPData(p.v);
  EXPECT_EQ(section, text + T + p.tp->getStyle() + T + QStringLiteral("Courier\t12\t54\t54\t63\t63\t7\t"));

  Project q;
  QStringList f = section.split(T);
  f[8] = QStringLiteral("500");  // a caret past the end goes after the last character
  f[3] = QStringLiteral("0");    // a size of none: the script font's size
  ProjectSections::setTitlePage(q.v, f.join(T));
  EXPECT_EQ(q.tp->Text, text);
  EXPECT_EQ(q.tp->getStyle(), p.tp->getStyle());
  EXPECT_EQ(q.tp->SelStart, 113);
  EXPECT_EQ(q.tp->TextSize, 12);
  f[8] = QStringLiteral("-4");
  ProjectSections::setTitlePage(q.v, f.join(T));
  EXPECT_EQ(q.tp->SelStart, 1);
}

TEST_F(Sections, DefaultScratchPadAndNotesUnderOpenAndClosedFolders) {
  Project p;
  ScratchPad::reset(p.v);
  QString expected;
  for (const char* t : {"General Notes", "Character Notes", "Script Snippets", "Story Ideas", "Plot Lines",
                        "Development Notes", "Research Notes"})
    expected += QString::fromLatin1(t) + QStringLiteral("\t\t\t");
  expected += QStringLiteral("{{\t}}0:0:0:0:0:0:0:{{\t}}0{{\t}}1");
  EXPECT_EQ(Methods::getScratchPadData(p.v), expected);
  EXPECT_TRUE(p.padField->ReadOnly);

  // A note under a closed folder travels packed; one under an open folder is packed on writing.
  const QString sep = UndoableListbox::kCellSeparator, end = UndoableListbox::kNoteSeparator;
  p.pad->setCell(0, 1, QStringLiteral("Idea") + sep + QStringLiteral("a\tb") + sep + QString() + end);
  p.pad->setCell(2, 1, QStringLiteral("Snip") + sep + QStringLiteral("INT. HOUSE") + sep + QString() + end);
  Methods::ProcessingData = true;
  p.pad->setExpanded(2, true);
  Methods::ProcessingData = false;
  ASSERT_EQ(p.pad->ListCount(), 8);
  p.pad->setListIndex(3);
  ScratchPad::toggleField(p.v);
  EXPECT_FALSE(p.padField->ReadOnly);
  EXPECT_TRUE(p.padField->ScriptFormat);
  p.padField->setTextAndStyle(QStringLiteral("INT. HOUSE - DAY"), QString());
  p.padField->SelStart = 5;
  const QString section = Methods::getScratchPadData(p.v);
  EXPECT_TRUE(section.contains(QStringLiteral("Idea") + sep + QStringLiteral("a b")));  // the TAB is gone
  EXPECT_TRUE(section.contains(QStringLiteral("0:0:1:0:")));
  EXPECT_TRUE(section.endsWith(QStringLiteral("{{\t}}3{{\t}}5")));

  Project q;
  ScratchPad::readSection(q.v, section);
  ASSERT_EQ(q.pad->ListCount(), 8);
  EXPECT_TRUE(q.pad->Expanded(2));
  EXPECT_EQ(q.pad->ListIndex(), 3);
  EXPECT_EQ(q.padTitle->Text, QStringLiteral("Snip"));
  EXPECT_EQ(q.padField->Text, QStringLiteral("INT. HOUSE - DAY"));
  EXPECT_EQ(q.padField->SelStart, 5);
  EXPECT_EQ(q.pad->CellTag(7, 0).toString(), QStringLiteral("Research"));  // after the open folder's note
  EXPECT_EQ(Methods::getScratchPadData(q.v), section);
}

TEST_F(Sections, ScratchPadOddSections) {
  struct Case {
    QString section;
    int rows, selected;
  } cases[] = {
      {QString(), 7, 0},
      {QStringLiteral("only one field"), 7, 0},
      {QStringLiteral("Mine\tpacked\t"), 1, 0},
      {QStringLiteral("A\t\t\tB\t\t\t{{\t}}0:0:{{\t}}-1{{\t}}1"), 2, -1},
      {QStringLiteral("A\t\t\tB\t\t\t{{\t}}0:0:{{\t}}-7{{\t}}1"), 2, -1},  // below -1: none
      {QStringLiteral("A\t\t\tB\t\t\t{{\t}}{{\t}}99{{\t}}1"), 2, 0},
  };
  for (const Case& c : cases) {
    Project p;
    ScratchPad::readSection(p.v, c.section);
    EXPECT_EQ(p.pad->ListCount(), c.rows) << c.section.toStdString();
    EXPECT_EQ(p.pad->ListIndex(), c.selected) << c.section.toStdString();
    EXPECT_TRUE(p.padField->ReadOnly);
  }
  // Eight groups: the eighth row carries no key and is no folder.
  QString eight;
  for (int i = 0; i < 8; ++i) eight += QStringLiteral("F%1\t\t\t").arg(i);
  Project p;
  ScratchPad::readSection(p.v, eight);
  ASSERT_EQ(p.pad->ListCount(), 8);
  EXPECT_TRUE(p.pad->IsFolder(6));
  EXPECT_FALSE(p.pad->IsFolder(7));
}

TEST_F(Sections, StepRowsStopAtTheFirstWrongNumber) {
  Project p;
  const QString rows = QStringLiteral("1.\tA\t\t\t\t\t\t\t\t\t3.\tB\t\t\t\t\t\t\t\t\t");
  EXPECT_EQ(ProjectSections::setSteps(p.outline.get(), QStringLiteral("2"), rows), 1);
  p.outline->DeleteAllRows();
  EXPECT_EQ(ProjectSections::setSteps(p.outline.get(), QStringLiteral("x"), rows), 0);
  EXPECT_EQ(ProjectSections::setSteps(p.outline.get(), QStringLiteral("2000000000"), rows), 1);
}

}  // namespace

// A damaged scratch-pad section: a piece with too few or too many fields, a NUL inside a cell, a
// caret outside the note. Each note keeps its own cells and the caret lands inside the text.
TEST_F(Sections, DamagedScratchPadNotesNeverShiftTheirCells) {
  const QString sep = UndoableListbox::kCellSeparator, end = UndoableListbox::kNoteSeparator;
  const QString general = QStringLiteral("Title only") + end + QStringLiteral("A") + QChar(0) + QStringLiteral("B") +
                          sep + QStringLiteral("x") + sep + QString() + sep + QStringLiteral("extra") + end + end +
                          QStringLiteral("C") + sep + QStringLiteral("abc") + end;
  struct Case {
    const char* caret;
    int expected;
  } cases[] = {{"0", 4}, {"-3", 4}, {"5", 4}, {"999999999999", 4}, {"1", 1}, {"3", 3}, {"", 4}, {"x", 4}};
  for (const Case& c : cases) {
    Project p;
    ScratchPad::readSection(p.v, QStringLiteral("General Notes\t") + general + QStringLiteral("\t\t{{\t}}1:{{\t}}3{{\t}}") +
                                     QString::fromLatin1(c.caret));
    ASSERT_EQ(p.pad->ListCount(), 4) << c.caret;
    EXPECT_EQ(p.pad->rowCells(1), (QStringList{"Title only", "", ""}));
    EXPECT_EQ(p.pad->rowCells(2), (QStringList{QStringLiteral("A") + QChar(0) + QStringLiteral("B"), "x", ""}));
    EXPECT_EQ(p.pad->rowCells(3), (QStringList{"C", "abc", ""}));
    EXPECT_EQ(p.padField->Text, QStringLiteral("abc")) << c.caret;
    EXPECT_EQ(p.padField->SelStart, c.expected) << c.caret;
  }
}
