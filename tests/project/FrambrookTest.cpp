// Frambrook project files: the writer's nineteen sections, reading them back, old-layout files
// and the scratch-pad notes made from tasks, characters and project notes.
#include <QtEndian>

#include "ProjectTestSupport.h"
#include "platform/Cipher.h"
#include "platform/RuntimeException.h"
#include "project/Frambrook.h"
#include "project/ProjectFile.h"
#include "project/ProjectSections.h"
#include "app/UtilityModule.h"
#include "mainwindow/ScratchPad.h"
#include <QRegularExpression>

namespace {

using namespace projecttest;
const QString T(QLatin1Char('\t'));
const QString SEP = QStringLiteral("<<\t>>");
const QString CR(QLatin1Char('\r'));

class FrambrookFiles : public ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    Methods::msgBoxHook = [this](const Methods::MsgBoxRequest& r) {
      messages.append(r.message);
      explanations.append(r.explanation);
    };
  }
  void threeSteps(Project& p) {
    Methods::ProjectTitle = QStringLiteral("Three \u00E9");
    Methods::Author = QStringLiteral("Ann");
    for (int i = 1; i <= 3; ++i) {
      const int row = p.outline->AddRow(QStringLiteral("%1.").arg(i));
      p.outline->setCell(row, 1, QStringLiteral("Step %1").arg(i));
      p.outline->setCell(row, 3, QStringLiteral("Outline \u2014 %1").arg(i));
      p.outline->setCell(row, 6, QStringLiteral("INT. ROOM %1").arg(i));
    }
    p.outline->setCell(0, 5, QStringLiteral("255255159"));
    p.outline->setListIndex(1);
  }
  static QByteArray fileOf(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    QByteArray out(4, Qt::Uninitialized);
    qToBigEndian<quint32>(quint32(bytes.size()), out.data());
    return out + bytes;
  }
  QStringList explanations;
};

TEST_F(FrambrookFiles, WriterSectionsOfAThreeStepProject) {
  Project p;
  threeSteps(p);
  const QStringList s = Frambrook::sections(p.v);
  ASSERT_EQ(s.size(), 19);
  EXPECT_EQ(s.at(1), QStringLiteral("3"));
  EXPECT_EQ(s.at(2), QStringLiteral("1"));
  EXPECT_EQ(s.at(3), QStringLiteral("0"));
  EXPECT_EQ(s.at(4), QStringLiteral("1"));
  EXPECT_EQ(s.at(5).count(T), 5);
  EXPECT_TRUE(s.at(5).endsWith(QStringLiteral("\t1\t1")));
  EXPECT_EQ(s.at(6), QString());
  EXPECT_EQ(s.at(7).count(T), 36);
  EXPECT_TRUE(s.at(7).startsWith(QStringLiteral("1.\tStep 1\t\tOutline \u2014 1\t\t255255159\tINT. ROOM 1\t\t\t\t\t\t2.\t")));
  EXPECT_EQ(s.at(8), QStringLiteral("FALSE") + QString(6, QLatin1Char('\t')));
  EXPECT_TRUE(s.at(9).startsWith(QStringLiteral("Prologue\t255255159\t1\t")));
  EXPECT_EQ(s.at(10), QString());
  EXPECT_EQ(s.at(12), Methods::getElementData());
  EXPECT_TRUE(s.at(17).endsWith(QStringLiteral("\t3\t0\t1\t0\t0\t0\t0\t0\t0.75\t0.75\t")));
  EXPECT_FALSE(s.at(18).endsWith(T));
  EXPECT_EQ(s.at(18).count(T), 8);

  const QByteArray file = Frambrook::makeFile(p.v, QStringLiteral("4711"));
  const QByteArray text = file.mid(4);
  EXPECT_EQ(qFromBigEndian<quint32>(file.constData()), quint32(text.size()));
  EXPECT_TRUE(text.startsWith("[3.1.1][***][MAC][Frambrook Software]<<\t>>[1.0][1.1][2.0]<<\t>>"));
  const QByteArray body = text.mid(text.lastIndexOf("<<\t>>") + 5);
  EXPECT_EQ(QString::fromUtf8(platform::Decrypt(body, QStringLiteral("4711"), 0)).split(SEP).size(), 19);
  // The same project written twice gives the same body.
  EXPECT_EQ(Frambrook::makeFile(p.v, QStringLiteral("4711")), file);
}

TEST_F(FrambrookFiles, StoryStructureRecords) {
  const QString story = Frambrook::storyStructure();
  EXPECT_FALSE(story.contains(QLatin1Char('\n')));
  const QStringList tops = story.split(QStringLiteral("<|>\t<|>"));
  ASSERT_EQ(tops.size(), 5);
  EXPECT_TRUE(tops.at(1).startsWith(QStringLiteral("Act I\t255198140\t12\t")));
  EXPECT_TRUE(tops.at(1).contains(QStringLiteral("\t<#>\t<#>Turning Point I\t255219219\t6\t1\t")));
  EXPECT_TRUE(tops.at(2).contains(QStringLiteral("<||>\t<||>Turning Point II\t255219219\t15\t1\t")));
  EXPECT_TRUE(tops.at(4).startsWith(QStringLiteral("Denouement\t179253174\t1\t")));
  EXPECT_EQ(story.count(T), 5 * 3 + 3 * 4 + 4 * 1 + 3 * 1 + 4 * 2 - 4);  // fields and marker pairs
  // Every description is two paragraphs of 1,021 to 1,280 characters.
  for (QString part : story.split(QRegularExpression(QStringLiteral("<\\|>\t<\\|>|\t<#>\t<#>|<\\|\\|>\t<\\|\\|>")))) {
    if (part.isEmpty()) continue;
    const QString description = part.section(T, -1);
    EXPECT_GE(description.size(), 1021) << part.left(20).toStdString();
    EXPECT_LE(description.size(), 1280);
    EXPECT_EQ(description.count(QStringLiteral("\r\r")), 1);
  }
}

TEST_F(FrambrookFiles, WrittenFileReadsBack) {
  Project p;
  threeSteps(p);
  p.title->setTextAndStyle(QStringLiteral("Step 2"), QString());
  p.title->SelStart = 4;
  prefs().PutString(QStringLiteral("DBottomLabel"), QStringLiteral("(MORE \u2026)"));
  CanvasFieldGlobals::ACCharacters = {QStringLiteral("ANN")};
  const QString path = dir.filePath(QStringLiteral("Draft.FBO"));
  QString error;
  p.outline->setCell(2, 8, QStringLiteral("typed\ttab"));  // written as a space: nothing shifts
  ASSERT_TRUE(Frambrook::write(path, p.v, &error));
  QStringList rows = p.stepRows();
  rows[2].replace(QLatin1Char('\t'), QLatin1Char(' '));

  prefs().PutString(QStringLiteral("DBottomLabel"), QStringLiteral("x"));
  CanvasFieldGlobals::ACCharacters.clear();
  Project q;
  ASSERT_EQ(Frambrook::open(path, q.v), ProjectReader::Result::Opened);
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_EQ(q.stepRows(), rows);
  EXPECT_EQ(q.outline->ListIndex(), 1);
  EXPECT_EQ(Methods::CurrentStep, 2);
  EXPECT_EQ(Methods::ProjectTitle, QStringLiteral("Three \u00E9"));
  EXPECT_EQ(Methods::Author, QStringLiteral("Ann"));
  EXPECT_EQ(Methods::CurrentProject, QStringLiteral("Draft"));
  EXPECT_EQ(prefs().GetString(QStringLiteral("DBottomLabel")), QStringLiteral("(MORE \u2026)"));
  EXPECT_EQ(CanvasFieldGlobals::ACCharacters, QStringList{QStringLiteral("ANN")});
  // The Outline view with the step title, which holds the selected step and its caret.
  EXPECT_EQ(q.v.TabsPanel, 0);
  EXPECT_EQ(q.v.focusField, q.title.get());
  EXPECT_EQ(q.title->Text, QStringLiteral("Step 2"));
  EXPECT_EQ(q.title->SelStart, 4);
  EXPECT_FLOAT_EQ(q.script->sceneNumberLM, 54);
  // No task or character: the folders stay closed and empty.
  EXPECT_EQ(q.pad->ListCount(), 7);
  EXPECT_EQ(q.pad->Cell(3, 1), QString());

  // An untitled project takes the file's name.
  Methods::ProjectTitle.clear();
  ASSERT_TRUE(Frambrook::write(dir.filePath(QStringLiteral("Blank.fbo")), p.v, &error));
  Project r;
  ASSERT_EQ(Frambrook::open(dir.filePath(QStringLiteral("Blank.fbo")), r.v), ProjectReader::Result::Opened);
  EXPECT_EQ(Methods::ProjectTitle, QStringLiteral("Blank"));
}

TEST_F(FrambrookFiles, RefusedFilesLeaveTheProjectAlone) {
  Project p;
  threeSteps(p);
  const QStringList rows = p.stepRows();
  struct Case {
    QByteArray bytes;
    QString explanation;
  } cases[] = {
      {QByteArray(), QStringLiteral("This is not a valid Frambrook document.")},
      {fileOf(QStringLiteral("[3.1.2][*!*][MAC]<<\t>><<\t>>abc")), QStringLiteral("This is not a valid Frambrook document.")},
      {fileOf(QStringLiteral("[3.1.1][***][MAC]<<\t>>[1.0][4.2.1]<<\t>>abc")),
       ProjectFile::refusalMessage(ProjectFile::Refusal::Version, ProjectFile::programVersion())},
      {fileOf(QStringLiteral("[3.1.1][***][MAC]<<\t>><<\t>>not base64!")),
       QStringLiteral("This is not a valid Frambrook document. ") +
           ProjectFile::damageExplanation(ProjectFile::Refusal::Undeciphered, QStringLiteral("x.fbo"))},
  };
  for (const Case& c : cases) {
    messages.clear();
    explanations.clear();
    EXPECT_EQ(Frambrook::openBytes(c.bytes, QStringLiteral("x.fbo"), p.v), ProjectReader::Result::Refused);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Incompatible File.")});
    EXPECT_EQ(explanations, QStringList{c.explanation});
    EXPECT_EQ(p.stepRows(), rows);
    EXPECT_FALSE(Methods::ProcessingData);
    EXPECT_FALSE(Methods::loadingFile);
  }
}

// An old-layout file text: header, information, steps and task list as plain fields.
QString oldFile(const QString& header, const QStringList& steps, const QString& selected, const QString& notes,
                const QString& tasks) {
  QStringList f(15);
  f[0] = header;
  f[1] = QStringLiteral("Old Title");
  f[2] = QStringLiteral("Old Author");
  f[3] = QStringLiteral("Drama");
  f[4] = QStringLiteral("Theme");
  f[5] = QStringLiteral("Log");
  f[6] = QStringLiteral("1/1/2001");
  f[9] = QString::number(steps.size() / 6);
  f[10] = selected;
  f[13] = notes;
  f += steps;
  f << QString() << QString() << tasks;
  return f.join(QStringLiteral("<<\t>>"));
}

TEST_F(FrambrookFiles, OldLayoutFieldsCleanUpAndDefaults) {
  Project p;
  Methods::Copyright = QStringLiteral("from before");
  prefs().PutColor(QStringLiteral("HighlightColor"), QColor(1, 2, 3));
  const QStringList steps = {QStringLiteral("1."), QStringLiteral("Act\u2013One"), QStringLiteral("x"),
                             QStringLiteral("a\tb\r\nc"), QStringLiteral("y"), QStringLiteral("yes"),
                             QStringLiteral("2."), QString(), QString(), QString(), QString(), QStringLiteral("no")};
  const QString tasks = QStringLiteral("Buy\tmilk**\t**two**\t**CHECKED||\t||**\t**call||\t||lost");
  const QString text = oldFile(QStringLiteral("[2.0][***][MAC][Frambrook Software]"), steps, QStringLiteral("1"),
                               QStringLiteral("Notes \u2013 here"), tasks);
  ASSERT_EQ(Frambrook::openBytes(fileOf(text), QStringLiteral("Old.fbo"), p.v), ProjectReader::Result::Opened);
  ASSERT_EQ(p.outline->ListCount(), 2);
  EXPECT_EQ(p.outline->Cell(0, 1), QStringLiteral("Act-One"));
  EXPECT_EQ(p.outline->Cell(0, 2), QStringLiteral("1|10000000000001110000.000.00\u00AC"));
  EXPECT_EQ(p.outline->Cell(0, 3), QStringLiteral("a          b\rc"));
  EXPECT_EQ(p.outline->Cell(0, 4), Methods::createStyle(QStringLiteral("a          b\rc")));
  EXPECT_EQ(p.outline->Cell(0, 5), QStringLiteral("253227192"));
  EXPECT_EQ(p.outline->Cell(1, 2), QString());
  EXPECT_EQ(p.outline->Cell(1, 4), QString());
  EXPECT_EQ(p.outline->Cell(1, 5), QString());
  EXPECT_EQ(p.outline->ListIndex(), 1);
  EXPECT_EQ(Methods::CurrentStep, 2);
  EXPECT_EQ(Methods::ProjectTitle, QStringLiteral("Old Title"));
  EXPECT_EQ(Methods::Genre, QStringLiteral("Drama"));
  EXPECT_EQ(Methods::CreationDate, QStringLiteral("1/1/2001"));
  EXPECT_EQ(Methods::Copyright, QString());
  EXPECT_EQ(prefs().GetString(QStringLiteral("HighlightColor")), QStringLiteral("253,227,192"));
  EXPECT_EQ(CanvasFieldGlobals::ACIntros, QStringList({QStringLiteral("INT"), QStringLiteral("EXT"), QStringLiteral("I/E")}));
  EXPECT_EQ(p.tp->Text, ProjectSections::defaultTitlePageText());
  // Notes open under General, tasks under Story; the unended last task is lost.
  EXPECT_TRUE(p.pad->Expanded(0));
  EXPECT_EQ(p.pad->Cell(1, 0), QStringLiteral("Project Notes"));
  EXPECT_EQ(p.pad->Cell(1, 1), QStringLiteral("Notes - here"));
  const int story = 4;  // after General's one note
  ASSERT_EQ(p.pad->CellTag(story, 0).toString(), QStringLiteral("Story"));
  EXPECT_TRUE(p.pad->Expanded(story));
  EXPECT_EQ(p.pad->Cell(story + 1, 0), QStringLiteral("Done: Buy          milk"));
  EXPECT_EQ(p.pad->Cell(story + 1, 1), QStringLiteral("two"));
  EXPECT_EQ(p.pad->Cell(story + 2, 0), QStringLiteral("To Do: "));
  EXPECT_EQ(p.pad->Cell(story + 2, 1), QStringLiteral("call"));
  EXPECT_TRUE(p.pad->IsFolder(story + 3));
  EXPECT_FALSE(p.pad->Expanded(2));  // Character
}

// A Frambrook file carries no zooms: the zooms an earlier project brought are dropped, in both
// layouts, and every view shows its setting's zoom.
TEST_F(FrambrookFiles, BothLayoutsShowTheSettingsZoomsNotTheEarlierProjects) {
  Project p;
  threeSteps(p);
  const QString path = dir.filePath(QStringLiteral("Zoomed.fbo"));
  QString error;
  ASSERT_TRUE(Frambrook::write(path, p.v, &error));
  const QString old = oldFile(QStringLiteral("[2.0][***]"), {QStringLiteral("1."), QStringLiteral("A"), QString(),
                                                             QString(), QString(), QStringLiteral("no")},
                              QStringLiteral("0"), QString(), QString());
  prefs().PutString(QStringLiteral("ScriptZoom"), QStringLiteral("125%"));
  prefs().PutString(QStringLiteral("TitlePageZoom"), QStringLiteral("75%"));
  prefs().PutString(QStringLiteral("NotesZoom"), QStringLiteral("150%"));
  for (const bool oldLayout : {false, true}) {
    SCOPED_TRACE(oldLayout ? "old layout" : "new layout");
    Project q;
    q.v.fileScriptZoom = QStringLiteral("Page Width");
    q.v.fileTitlePageZoom = QStringLiteral("200%");
    q.v.fileScratchPadZoom = QStringLiteral("50%");
    q.v.fileScratchPadScriptZoom = QStringLiteral("Page Width");
    const ProjectReader::Result result = oldLayout ? Frambrook::openBytes(fileOf(old), QStringLiteral("Old.fbo"), q.v)
                                                   : Frambrook::open(path, q.v);
    ASSERT_EQ(result, ProjectReader::Result::Opened);
    for (const QString* zoom : {&q.v.fileScriptZoom, &q.v.fileTitlePageZoom, &q.v.fileScratchPadZoom,
                                &q.v.fileScratchPadScriptZoom})
      EXPECT_TRUE(zoom->isEmpty()) << zoom->toStdString();
    EXPECT_FLOAT_EQ(q.script->Zoom, 1.25f);
    EXPECT_FLOAT_EQ(q.tp->Zoom, 0.75f);
    EXPECT_FLOAT_EQ(q.notes->Zoom, 1.5f);
  }
}

TEST_F(FrambrookFiles, OldLayoutVersionDigitAndCounts) {
  struct Case {
    const char* header;
    const char* selected;
    int rows, selectedRow;
  } cases[] = {
      {"[1.0][***]", "5", 2, 1},     // past the end: the last row
      {"[10.0][***]", "", 2, 0},     // one character is read: version 1, old layout
      {"[x][***]", "-1", 2, -1},     // no digit: old layout; -1 selects none
      {"[2.0][***]", "-9", 2, -1},   // below -1 reads as none
  };
  for (const Case& c : cases) {
    Project p;
    const QStringList steps = {QStringLiteral("1."), QStringLiteral("A"), QString(), QString(), QString(), QString(),
                               QStringLiteral("2."), QStringLiteral("B"), QString(), QString(), QString(), QString()};
    const QString text = oldFile(QString::fromLatin1(c.header), steps, QString::fromLatin1(c.selected), QString(), QString());
    ASSERT_EQ(Frambrook::openBytes(fileOf(text), QStringLiteral("o.fbo"), p.v), ProjectReader::Result::Opened) << c.header;
    EXPECT_EQ(p.outline->ListCount(), c.rows) << c.header;
    EXPECT_EQ(p.outline->ListIndex(), c.selectedRow) << c.header;
    EXPECT_EQ(p.pad->Cell(0, 1), QString());  // no notes: no note
  }
  // A step count far beyond the records ends at the first missing one and never runs on.
  Project p;
  QString text = oldFile(QStringLiteral("[2.0][***]"), {QStringLiteral("1."), QStringLiteral("A"), QString(), QString(),
                                                      QString(), QString()}, QString(), QString(), QString());
  QStringList f = text.split(SEP);
  f[9] = QStringLiteral("2000000000");
  ASSERT_EQ(Frambrook::openBytes(fileOf(f.join(SEP)), QStringLiteral("o.fbo"), p.v), ProjectReader::Result::Opened);
  EXPECT_EQ(p.outline->ListCount(), 1);
}

TEST_F(FrambrookFiles, CharactersAndTasksBecomeNotes) {
  Project p;
  ScratchPad::reset(p.v);
  const QString S = QStringLiteral("|") + QChar(0) + QStringLiteral("|");
  auto record = [&](QStringList fields) {
    fields.resize(19);
    return fields.join(S) + T;
  };
  const QString characters =
      record({QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("30"), QStringLiteral("0"), QString(),
              QString(), QString(), QString(), QString(), QStringLiteral("Baker"), {}, {}, {}, {}, {}, {},
              QStringLiteral("Born in May.")}) +
      record({QString(), QStringLiteral("Smith"), QString(), QStringLiteral("F")}) +
      record({QStringLiteral("Bio Only"), {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
              QStringLiteral("Text")}) +
      record({QStringLiteral("Nobody")}) + record({QString(), QString(), QStringLiteral("99")}) + QStringLiteral("Unended");
  Methods::createScratchPadNotes(p.v, QStringLiteral("characters"), characters, true);
  const QStringList notes = p.pad->Cell(1, 1).split(UndoableListbox::kNoteSeparator);
  ASSERT_EQ(notes.size(), 4);  // three notes and the empty rest
  const QStringList ann = notes.at(0).split(UndoableListbox::kCellSeparator);
  EXPECT_EQ(ann.at(0), QStringLiteral("Ann Lee"));
  EXPECT_EQ(ann.at(1), QStringLiteral("CHARACTER PROFILE\r\rAge: 30\rGender: Male\rOccupation: Baker\r\rCHARACTER BIO\r\rBorn in May."));
  EXPECT_EQ(ann.at(2), Methods::createStyle(ann.at(1)));
  const QStringList smith = notes.at(1).split(UndoableListbox::kCellSeparator);
  EXPECT_EQ(smith.at(0), QStringLiteral(" Smith"));
  EXPECT_EQ(smith.at(1), QStringLiteral("CHARACTER PROFILE\r\rGender: Female"));
  EXPECT_EQ(notes.at(2).split(UndoableListbox::kCellSeparator).at(1), QStringLiteral("CHARACTER BIO\r\rText"));

  // Version-3 tasks: a record with no title makes no note; the writer's own section makes none.
  Methods::createScratchPadNotes(p.v, QStringLiteral("Tasks"), QStringLiteral("FALSE") + QString(6, QLatin1Char('\t')), false);
  EXPECT_EQ(p.pad->Cell(3, 1), QString());
  Methods::createScratchPadNotes(
      p.v, QStringLiteral("TASKS"),
      QStringLiteral("true\tT1\tx\tthe text\tsty\ty\tFALSE\t\t\tlost text\t\t\tFALSE\tT1\t\t\t\t\t"), false);
  EXPECT_EQ(p.pad->Cell(3, 1), QStringLiteral("Done: T1") + UndoableListbox::kCellSeparator + QStringLiteral("the text") +
                                   UndoableListbox::kCellSeparator + QStringLiteral("sty") + UndoableListbox::kNoteSeparator +
                                   QStringLiteral("To Do: T1") + UndoableListbox::kCellSeparator +
                                   UndoableListbox::kCellSeparator + UndoableListbox::kNoteSeparator);
  // Project notes: one note even when empty; other categories change nothing.
  Methods::createScratchPadNotes(p.v, QStringLiteral("Notes"), QString(), false);
  EXPECT_EQ(p.pad->Cell(0, 1), QStringLiteral("Project Notes") + UndoableListbox::kCellSeparator +
                                   UndoableListbox::kCellSeparator + UndoableListbox::kNoteSeparator);
  Methods::createScratchPadNotes(p.v, QStringLiteral("Other"), QStringLiteral("x\t"), false);
  EXPECT_EQ(p.pad->ListCount(), 7);
}

TEST_F(FrambrookFiles, FailureMidwayLeavesAnUntitledProjectAndClearsTheFlags) {
  Project p;
  threeSteps(p);
  const QByteArray file = Frambrook::makeFile(p.v, ProjectFile::filePassword());
  Project q;
  ProjectReader::Hooks hooks;
  hooks.setFieldsData = [] { throw platform::RuntimeException(QStringLiteral("editor failed")); };
  EXPECT_EQ(Frambrook::openBytes(file, QStringLiteral("Draft.fbo"), q.v, hooks), ProjectReader::Result::Failed);
  EXPECT_EQ(messages.size(), 1);
  EXPECT_EQ(q.outline->ListCount(), 0);
  EXPECT_EQ(q.pad->ListCount(), 7);
  EXPECT_EQ(Methods::CurrentProject, QStringLiteral("Untitled Project"));
  EXPECT_FALSE(Methods::ProcessingData);
  EXPECT_FALSE(Methods::loadingFile);
}

TEST_F(FrambrookFiles, FileNamesAreMadeValid) {
  EXPECT_EQ(UtilityModule::ValidateFileName(QStringLiteral("A \"B\" |C\u00ACD/E<F:G.fbo")),
            QStringLiteral("A 'B'  C D E F G.fbo"));
}

}  // namespace
