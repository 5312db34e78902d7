// Re-formatting stored script text after the element settings change, its "Format Elements"
// undo step and the element format strings that step keeps.
#include <gtest/gtest.h>

#include "EditTestSupport.h"
#include "app/PrefContainer.h"
#include "controls/ListBox.h"
#include "editor/FormatElementsAction.h"
#include "app/Methods.h"
#include <QTemporaryDir>
#include <QFile>

namespace {

// One style record with every paragraph field given.
QString rec(int pos, int alignment, int element, bool lineBreak, int sb, int ls, const char* lm, const char* rm) {
  return QString::number(pos) + QStringLiteral("|000000000000") + QString::number(alignment) +
         QString::number(element) + QString::number(int(lineBreak)) + QStringLiteral("00") + QString::number(sb) +
         QString::number(ls) + QLatin1String(lm) + QLatin1String(rm) + QChar(0x00AC);
}

class ElementUpdateTest : public EditEditor {
 protected:
  void openSteps() {
    host = new EditHost;
    auto* layout = new QHBoxLayout(host);
    field = new EditField;
    field->setFixedSize(400, 200);
    field->Multiline = field->Styled = field->AllowSelection = field->Undoable = true;
    field->ScriptFormat = true;
    field->TextFont = QStringLiteral("Courier Prime");
    field->TextSize = 12;
    field->FieldModified = [this](CanvasField*) { ++modified; };
    rows = new ListBox(8, host);
    host->rows = rows;
    layout->addWidget(field);
    host->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host));
    f = field;
    // The preference store holds the table the editor opened with: the "old" table.
    PrefContainer& prefs = *App::instance()->mPrefs;
    for (const QString& key : f->elementDict.keys()) {
      if (key.endsWith(QStringLiteral("LM")) || key.endsWith(QStringLiteral("RM")))
        prefs.PutString(key, f->elementDict.value(key).toString());
      else
        prefs.PutInteger(key, f->elementDict.value(key).toInt());
    }
    oldAlign = f->getAlignment(3);
    newAlign = (oldAlign + 1) % 4;
    handAlign = (oldAlign + 2) % 4;
    dialogueLM = f->getElementLM(5);
    // "BOB|ANN|Hello": Character at the old alignment, Character set by hand, Dialogue that
    // follows its element's margin.
    row0 = rec(1, oldAlign, 3, true, 1, 0, "0.00", "0.00") + rec(2, 0, 3, false, 0, 0, "0.00", "0.00") +
           rec(4, handAlign, 3, true, 1, 0, "0.00", "0.00") + rec(8, 0, 5, true, 0, 0, "0.00", "0.00");
    row1 = QStringLiteral("\u00AC\u00AC") + rec(1, oldAlign, 3, true, 0, 0, "0.00", "0.00");
    rows->AddRow(QStringLiteral("1"));
    rows->AddRow(QStringLiteral("2"));
    rows->AddRow(QStringLiteral("3"));
    rows->setCell(0, 7, row0);
    rows->setCell(1, 7, row1);
    rows->setListIndex(0);
    load(para("BOB|ANN|Hello"), row0);
  }
  // The new table: Character alignment and Dialogue left margin changed.
  void changeTable() {
    f->elementDict.insert(QStringLiteral("CharacterAlignment"), QString::number(newAlign));
    f->elementDict.insert(QStringLiteral("DialogueLM"), QStringLiteral("2.75"));
  }
  QList<int> alignments() const { return {f->props.at(1)->alignment, f->props.at(4)->alignment}; }

  EditField* field = nullptr;
  ListBox* rows = nullptr;
  QString row0, row1, dialogueLM;
  int oldAlign = 0, newAlign = 0, handAlign = 0, modified = 0;
};

TEST_F(ElementUpdateTest, OnlyParagraphsAtTheOldValueChangeAsOneUndoStep) {
  openSteps();
  select(2, 5);
  history().Reset();
  changeTable();
  modified = 0;
  field->updateElements(false, true, QString());
  EXPECT_EQ(alignments(), (QList<int>{newAlign, handAlign}));
  // "0.00" is no old margin: the Dialogue keeps following its element.
  EXPECT_EQ(f->props.at(8)->LM, QStringLiteral("0.00"));
  EXPECT_EQ(rows->Cell(2, 7), QString());
  EXPECT_EQ(rows->Cell(1, 7), rec(1, newAlign, 3, true, 0, 0, "0.00", "0.00"));
  // A record that opens no paragraph comes out as it was.
  EXPECT_TRUE(rows->Cell(0, 7).contains(rec(2, 0, 3, false, 0, 0, "0.00", "0.00")));
  EXPECT_EQ(f->SelStart, 2);
  EXPECT_EQ(f->SelLength, 5);
  EXPECT_TRUE(f->TextSelected);
  EXPECT_EQ(modified, 1);

  ASSERT_EQ(history().actions.size(), 1);
  const auto action = std::dynamic_pointer_cast<FormatElementsAction>(history().actions.at(0));
  ASSERT_TRUE(action);
  EXPECT_EQ(action->menuText, QStringLiteral("Format Elements"));
  EXPECT_EQ(action->oldStyle, (QStringList{row0, row1, QString()}));
  EXPECT_EQ(action->newStyle.size(), 3);
  EXPECT_EQ(action->format(3, true).alignment, oldAlign);
  EXPECT_EQ(action->format(3, false).alignment, newAlign);
  EXPECT_TRUE(action->formatString(5, false).endsWith(QStringLiteral("2.75") + f->getElementRM(5)));

  history().Undo();
  EXPECT_EQ(alignments(), (QList<int>{oldAlign, handAlign}));
  EXPECT_EQ(rows->Cell(0, 7), row0);
  EXPECT_EQ(f->getAlignment(3), oldAlign);
  EXPECT_EQ(f->getElementLM(5), dialogueLM);
  EXPECT_EQ(f->SelStart, 2);
  EXPECT_EQ(f->SelLength, 5);
  history().Redo();
  EXPECT_EQ(alignments(), (QList<int>{newAlign, handAlign}));
  EXPECT_EQ(f->getElementLM(5), QStringLiteral("2.75"));
}

TEST_F(ElementUpdateTest, ForcedRewriteOfOneStyleStringReachesTheEditorOnly) {
  openSteps();
  history().Reset();
  changeTable();
  field->updateElements(true, false, row0);
  EXPECT_EQ(alignments(), (QList<int>{newAlign, newAlign}));
  EXPECT_EQ(f->props.at(8)->LM, QStringLiteral("2.75"));
  EXPECT_EQ(rows->Cell(0, 7), row0);
  EXPECT_TRUE(history().actions.isEmpty());
}

TEST_F(ElementUpdateTest, NothingHappensOutsideScriptFormat) {
  openSteps();
  history().Reset();
  changeTable();
  f->ScriptFormat = false;
  modified = 0;
  field->updateElements(true, true, QString());
  EXPECT_EQ(rows->Cell(0, 7), row0);
  EXPECT_TRUE(history().actions.isEmpty());
  EXPECT_EQ(modified, 0);
}

TEST_F(ElementUpdateTest, NoCurrentStepRowLeavesTheEditorAsItIs) {
  openSteps();
  changeTable();
  rows->setListIndex(-1);
  select(2, 3);
  modified = 0;
  field->updateElements(false, true, QString());
  // The rows are rewritten; the editor has nothing to re-load from.
  EXPECT_NE(rows->Cell(0, 7), row0);
  EXPECT_EQ(alignments(), (QList<int>{oldAlign, handAlign}));
  EXPECT_EQ(f->SelStart, 2);
  EXPECT_EQ(f->SelLength, 3);
  EXPECT_EQ(modified, 0);
  EXPECT_NO_THROW(history().Undo());
}

TEST_F(ElementUpdateTest, LargeValuesKeepTheRecordLayout) {
  openSteps();
  f->elementDict.insert(QStringLiteral("CharacterSB"), 12);
  field->updateElements(true, false, QString());
  // The rewritten step row, not only the editor's own writer, keeps 27 flags per record.
  for (const QString& record : rows->Cell(0, 7).split(QChar(0x00AC), Qt::SkipEmptyParts)) {
    const QString flags = record.section(QLatin1Char('|'), 1);
    EXPECT_EQ(flags.size(), 27) << record.toStdString();
    if (flags.at(14) == QLatin1Char('1') && flags.at(13) == QLatin1Char('3')) {
      EXPECT_EQ(flags.at(17), QLatin1Char('9'));
    }
  }
}

TEST_F(ElementUpdateTest, ElementFormatStrings) {
  using EF = FormatElementsAction::ElementFormat;
  struct Case {
    const char* name;
    EF format;
    const char* text;
  };
  const Case cases[] = {
      {"Command digit shortcut", {0, 0, 1, 5, 3, "3.50", "1.13"}, "001533.501.13"},
      {"function key shortcut", {1, 2, 0, 7, 12, "1.50", "1.00"}, "1207121.501.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FormatElementsAction::write(c.format), QLatin1String(c.text));
    EF back;
    ASSERT_TRUE(FormatElementsAction::read(QLatin1String(c.text), back));
    EXPECT_EQ(FormatElementsAction::write(back), QLatin1String(c.text));
    EXPECT_EQ(back.shortcut, c.format.shortcut);
    EXPECT_EQ(back.lm, c.format.lm);
    EXPECT_EQ(back.rm, c.format.rm);
  }
  EF ignored;
  for (const char* bad : {"", "00153.501.13", "0a1533.501.13", "001533333.501.13"})
    EXPECT_FALSE(FormatElementsAction::read(QLatin1String(bad), ignored)) << bad;
}

TEST_F(ElementUpdateTest, FunctionKeyShortcutSurvivesUndo) {
  openSteps();
  history().Reset();
  App::instance()->mPrefs->PutInteger(QStringLiteral("ShotSK"), 21);
  f->elementDict.insert(QStringLiteral("ShotSK"), 14);
  field->updateElements(false, true, QString());
  const auto action = std::dynamic_pointer_cast<FormatElementsAction>(history().actions.at(0));
  ASSERT_TRUE(action);
  EXPECT_EQ(action->formatString(7, true).size(), 14);
  history().Undo();
  EXPECT_EQ(f->elementDict.value(QStringLiteral("ShotSK")).toInt(), 21);
  history().Redo();
  EXPECT_EQ(f->elementDict.value(QStringLiteral("ShotSK")).toInt(), 14);
}

}  // namespace

namespace {

TEST_F(ElementUpdateTest, RecordsTheProgramNeverWritesComeOutAsTheyWere) {
  openSteps();
  const QString odd = rec(1, 0, 9, true, 0, 0, "0.00", "0.00") + QStringLiteral("x|short\u00AC");
  rows->setCell(2, 7, odd);
  f->elementDict.insert(QStringLiteral("GeneralSB"), 2);
  field->updateElements(true, false, QString());
  EXPECT_EQ(rows->Cell(2, 7), odd);
}

}  // namespace

namespace {

TEST_F(ElementUpdateTest, UndoWritesThePreferencesAndReloadsOnlyFromASelectedStep) {
  openSteps();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  PrefContainer& prefs = *App::instance()->mPrefs;
  prefs.SetPrefFileName(QStringLiteral("Prefs.dat"));
  Methods::PreferenceFile = folder.filePath(QStringLiteral("Prefs.dat"));
  history().Reset();
  changeTable();
  field->updateElements(false, true, QString());
  // The dialog then stores the new table.
  prefs.PutInteger(QStringLiteral("CharacterAlignment"), newAlign);
  history().Undo();
  EXPECT_EQ(prefs.GetInteger(QStringLiteral("CharacterAlignment")), oldAlign);
  QFile written(Methods::PreferenceFile);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_TRUE(QString::fromUtf8(written.readAll())
                  .contains(QStringLiteral("CharacterAlignment = ") + QString::number(oldAlign)));
  written.close();
  history().Redo();
  EXPECT_EQ(prefs.GetInteger(QStringLiteral("CharacterAlignment")), newAlign);
  EXPECT_EQ(alignments(), (QList<int>{newAlign, handAlign}));

  // With no step selected there is no style string that belongs to the text: the editor keeps
  // what it shows while the rows, the table and the preferences go back.
  rows->setListIndex(-1);
  const QStringList shown = recordsOf(*f);
  history().Undo();
  EXPECT_EQ(recordsOf(*f), shown);
  EXPECT_EQ(rows->Cell(0, 7), row0);
  EXPECT_EQ(f->getAlignment(3), oldAlign);
  EXPECT_EQ(prefs.GetInteger(QStringLiteral("CharacterAlignment")), oldAlign);
  Methods::PreferenceFile.clear();
}

TEST_F(ElementUpdateTest, ARecordWithMoreRowsThanTheListWritesTheRowsThereAre) {
  openSteps();
  history().Reset();
  select(2, 3);
  auto record = std::make_shared<FormatElementsAction>(f, 5, 0, QStringList{row1, row0, QString(), row1},
                                                       QStringList{});
  record->menuText = QStringLiteral("Format Elements");
  history().Record(record, QString());
  ASSERT_NO_THROW(history().Undo());
  EXPECT_EQ(rows->Cell(0, 7), row1);
  EXPECT_EQ(rows->Cell(1, 7), row0);
  EXPECT_EQ(rows->ListCount(), 3);
  EXPECT_FALSE(f->TextSelected);
  EXPECT_EQ(f->SelStart, 5);
  // The inverse holds the lists the other way round under the same menu text.
  const auto inverse = std::dynamic_pointer_cast<FormatElementsAction>(history().actions.at(0));
  ASSERT_TRUE(inverse);
  EXPECT_EQ(inverse->newStyle.size(), 4);
  EXPECT_TRUE(inverse->oldStyle.isEmpty());
  EXPECT_EQ(inverse->menuText, QStringLiteral("Format Elements"));
  expectModelInvariant(*f);
}

}  // namespace
