// Paste as script: text from other programs cleaned, classified line by line into screenplay
// paragraphs of the styled clipboard, and pasted through the styled paste as one undo step.
#include "EditTestSupport.h"
#include "editor/CanvasFieldTimers.h"
#include "import/ImportModule.h"

namespace {

const QChar CR(13);
using namespace CanvasFieldGlobals;

// The classifier remembers the last element between pastes; every test starts from none.
void resetClassifier() {
  ImportModule::lastElement = 0;
  ImportModule::lastLineText.clear();
  ImportModule::newParagraph = false;
  ImportModule::spacesOnLeft = false;
  ImportModule::parentheticalClosed = true;
  ImportModule::importOutline = false;
  ImportModule::splitImportData = false;
}

CanvasField::ScriptLineFormat formatFor(int element) { return {element == 6 ? 2 : 0, element == 1 ? 1 : 0, 0}; }

CanvasField::ScriptClip clipOf(const QString& text) {
  charProps style;
  return CanvasField::buildScriptClip(text, style, formatFor);
}

// The paragraphs of a built clip: "element:text" each.
QStringList paragraphsOf(const CanvasField::ScriptClip& clip) {
  QStringList out;
  for (int i = 0; i < clip.text.size(); ++i) {
    if (clip.text.at(i) != CR) continue;
    int end = int(clip.text.indexOf(CR, i + 1));
    if (end < 0) end = int(clip.text.size());
    if (i + 1 < clip.text.size())
      out << QStringLiteral("%1:%2").arg(clip.props.at(i)->element).arg(clip.text.mid(i + 1, end - i - 1));
  }
  return out;
}

const char* const kScene =
    "INT. KITCHEN - NIGHT\n\nMary pours coffee.\n\nJOHN\n(quietly)\nI never said that.\n\nCUT TO:\n";

TEST(ScriptClip, AScreenplayBecomesParagraphsOfEachElement) {
  resetClassifier();
  const auto clip = clipOf(CanvasField::cleanScriptPasteText(QString::fromUtf8(kScene)));
  EXPECT_EQ(paragraphsOf(clip), (QStringList{"1:INT. KITCHEN - NIGHT", "2:Mary pours coffee.", "3:JOHN", "4:(quietly)",
                                             "5:I never said that.", "6:CUT TO:"}));
  ASSERT_EQ(clip.props.size(), clip.text.size());
  // Breaks carry their element's format; characters are Action records with no space before.
  EXPECT_EQ(clip.props.at(0)->spacebefore, 1);
  const int cut = int(clip.text.lastIndexOf(QStringLiteral("CUT"))) - 1;
  EXPECT_EQ(clip.props.at(cut)->alignment, 2);
  for (int i = 0; i < clip.text.size(); ++i) {
    const charProps& r = *clip.props.at(i);
    EXPECT_EQ(r.isLineBreak, clip.text.at(i) == CR) << i;
    EXPECT_FALSE(r.hasStyle);
    EXPECT_EQ(r.LM, QStringLiteral("0.00"));
    if (!r.isLineBreak) {
      EXPECT_EQ(r.element, 2) << i;
      EXPECT_EQ(r.spacebefore, 0);
    }
  }
  // The closing break repeats the last paragraph's element.
  EXPECT_TRUE(clip.text.endsWith(CR));
  EXPECT_EQ(clip.props.last()->element, 6);
  EXPECT_EQ(clip.props.last()->alignment, 2);
}

TEST(ScriptClip, IndentedLinesOfOneElementJoinUnlessAnEmptyLineParts) {
  struct Case {
    const char* text;
    QStringList paragraphs;
  } cases[] = {
      {"JOHN\n  I never\n  said that.", {"3:JOHN", "5:I never said that."}},
      // (after the empty line the classifier starts afresh: the line opens an Action paragraph)
      {"JOHN\n  I never\n\n  said that.", {"3:JOHN", "5:I never", "2:said that."}},
      // Unindented lines always open a paragraph.
      {"JOHN\nI never\nsaid that.", {"3:JOHN", "5:I never", "2:said that."}},
      // A tab is ten spaces, so it indents.
      {"JOHN\n\tI never\n\tsaid that.", {"3:JOHN", "5:I never said that."}},
      // Leading empty lines are dropped and do not part the first line from the classifier's past.
      {"\n\n\nJOHN", {"3:JOHN"}},
      // Page furniture goes, and does not count as an empty line.
      {"JOHN\n  I never\n  (MORE)\n  said that.", {"3:JOHN", "5:I never said that."}},
  };
  for (const auto& c : cases) {
    resetClassifier();
    const auto clip = clipOf(CanvasField::cleanScriptPasteText(QString::fromUtf8(c.text)));
    EXPECT_EQ(paragraphsOf(clip), c.paragraphs) << c.text;
    EXPECT_EQ(clip.props.size(), clip.text.size()) << c.text;
  }
}

TEST(ScriptClip, TheClassifierCarriesOverFromTheLastPaste) {
  resetClassifier();
  clipOf(QStringLiteral("JOHN\r  Hello."));
  EXPECT_EQ(ImportModule::lastElement, 5);
  // An indented first line of the same element continues: the paste starts with a space.
  const auto clip = clipOf(QStringLiteral("  Goodbye."));
  EXPECT_EQ(clip.text, QStringLiteral(" Goodbye.\r"));
  EXPECT_FALSE(clip.props.at(0)->isLineBreak);
}

TEST(ScriptClip, NothingButFurnitureLeavesOneBareBreak) {
  resetClassifier();
  const auto clip = clipOf(QStringLiteral("(MORE)\r12.\rCONTINUED:"));
  EXPECT_EQ(clip.text, QString(CR));
  ASSERT_EQ(clip.props.size(), 1);
  EXPECT_EQ(clip.props.at(0)->element, 0);
  EXPECT_TRUE(clip.props.at(0)->isLineBreak);
  EXPECT_TRUE(clip.props.at(0)->LM.isEmpty());
}

TEST(ScriptPasteCleaning, OutsideTextIsCleanedToCharactersTheEditorHolds) {
  struct Case {
    QString raw, clean;
  } cases[] = {
      {QStringLiteral("a\r\nb"), QStringLiteral("a\rb")},
      {QStringLiteral("a\nb"), QStringLiteral("a\rb")},
      {QStringLiteral("a\rb"), QStringLiteral("a\rb")},
      {QStringLiteral("a\n\r\nb"), QStringLiteral("a\r\rb")},
      {QString::fromUtf8("a\u2013b"), QStringLiteral("a-b")},
      {QStringLiteral("\tx"), QStringLiteral("          x")},
      {QString(QChar(0)) + QStringLiteral("a\x01\x1b") + QChar(127) + QStringLiteral("b"), QStringLiteral("ab")},
      {QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b") + QChar(0xDC00), QStringLiteral("ab")},
      {QString::fromUtf8("\U0001F600"), QString::fromUtf8("\U0001F600")},
  };
  for (const auto& c : cases) EXPECT_EQ(CanvasField::cleanScriptPasteText(c.raw), c.clean) << c.raw.toStdString();
}

class ScriptPaste : public EditEditor {
 protected:
  void SetUp() override {
    EditEditor::SetUp();
    resetClassifier();
    Methods::Controls = true;
  }
  void TearDown() override {
    Methods::Controls = false;
    EditEditor::TearDown();
  }
  void openScript(const std::function<void(EditField&)>& more = {}) {
    open([more](EditField& e) {
      e.ScriptFormat = true;
      if (more) more(e);
    });
  }
};

TEST_F(ScriptPaste, APlainTextScreenplayGoesInAsElementsInOneUndoStep) {
  openScript();
  loadScript(*f, {{2, QStringLiteral("Start.")}});
  caretAt(7);
  const int before = int(history().actions.size());
  setClipboard(QString::fromUtf8(kScene).replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
  f->pasteScript();
  EXPECT_EQ(f->Text, para("Start.|INT. KITCHEN - NIGHT|Mary pours coffee.|JOHN|(quietly)|I never said that.|CUT TO:"));
  EXPECT_EQ(paragraphElements(*f), (QList<int>{2, 1, 2, 3, 4, 5, 6}));
  expectModelInvariant(*f);
  // The system clipboard now holds the built text, so a plain paste takes the styled road.
  EXPECT_EQ(clipboard().replace(QLatin1Char(10), CR), clipText);
  ASSERT_EQ(int(history().actions.size()), before + 1);
  EXPECT_EQ(last()->menuText, QStringLiteral("Paste"));
  EXPECT_FALSE(f->pasting);
  EXPECT_TRUE(Methods::Controls);
  ASSERT_NE(f->myTimer, nullptr);
  EXPECT_TRUE(f->myTimer->isActive());

  history().Undo();
  EXPECT_EQ(f->Text, QStringLiteral("Start."));
  expectModelInvariant(*f);
}

TEST_F(ScriptPaste, LineFeedsAloneAreParagraphEndsToo) {
  openScript();
  loadScript(*f, {{2, QString()}});
  setClipboard(QStringLiteral("JOHN\nHello.\n"));
  f->pasteScript();
  EXPECT_EQ(f->Text, para("JOHN|Hello."));
  EXPECT_EQ(paragraphElements(*f), (QList<int>{3, 5}));
}

TEST_F(ScriptPaste, BadInputNeverBreaksTheTextModel) {
  openScript();
  QString nasty = QString(QChar(0)) + QStringLiteral("JOHN") + QChar(0xDC00) + QStringLiteral("\r\n\x07  ") +
                  QString(5000, QLatin1Char('x')) + QChar(0xD801) + QStringLiteral("\r\r\n\n\tCUT TO:");
  for (const QString& text : {nasty, QString(20000, QLatin1Char('Y')), QStringLiteral("\r\n\r\n")}) {
    loadScript(*f, {{2, QStringLiteral("Keep this.")}});
    caretAt(5);
    setClipboard(text);
    f->pasteScript();
    expectModelInvariant(*f);
    EXPECT_TRUE(f->Text.contains(QStringLiteral("Keep")));
    for (const QChar c : f->Text) {
      EXPECT_TRUE(c == CR || c.unicode() >= 32);
      EXPECT_FALSE(c.isSurrogate());
    }
  }
}

TEST_F(ScriptPaste, BlankOrMissingTextPastesNothingAndKeepsTheClipboards) {
  openScript();
  loadScript(*f, {{2, QStringLiteral("Text.")}});
  clipText = QStringLiteral("own");
  clipProps = {newCharProps(), newCharProps(), newCharProps()};
  setClipboard(QStringLiteral("  \r\n\t "));
  f->pasteScript();
  EXPECT_EQ(f->Text, QStringLiteral("Text."));
  EXPECT_EQ(clipText, QStringLiteral("own"));
  EXPECT_EQ(clipboard(), QStringLiteral("  \r\n\t "));
  EXPECT_TRUE(history().actions.isEmpty());

  // No text at all empties the styled clipboard.
  QGuiApplication::clipboard()->clear();
  f->pasteScript();
  EXPECT_TRUE(clipText.isEmpty());
  EXPECT_EQ(f->Text, QStringLiteral("Text."));
  EXPECT_TRUE(f->hasFocus());
  EXPECT_TRUE(Methods::Controls);
}

TEST_F(ScriptPaste, ReadOnlyAndOneLineFieldsPasteNothing) {
  for (int kind = 0; kind < 2; ++kind) {
    openScript([kind](EditField& e) {
      if (kind == 0)
        e.ReadOnly = true;
      else
        e.Multiline = false;
    });
    load(QStringLiteral("Text."));
    clipText = QStringLiteral("own");
    setClipboard(QStringLiteral("JOHN\nHello."));
    f->pasteScript();
    EXPECT_EQ(f->Text, QStringLiteral("Text.")) << kind;
    EXPECT_EQ(clipText, QStringLiteral("own")) << kind;
    EXPECT_EQ(clipboard(), QStringLiteral("JOHN\nHello.")) << kind;
    delete host;
    host = nullptr;
  }
}

TEST_F(ScriptPaste, EditPasteChoosesTheScriptRoadOnlyForOutsideText) {
  openScript();
  loadScript(*f, {{2, QString()}});
  setClipboard(QStringLiteral("JOHN\nHello."));
  f->_EditPaste_Action();
  EXPECT_EQ(paragraphElements(*f), (QList<int>{3, 5}));

  // With "scriptPaste" off the same text goes in plainly: no paragraph is classified.
  setPref("scriptPaste", false);
  loadScript(*f, {{2, QString()}});
  CanvasFieldGlobals::resetClipboard();
  setClipboard(QStringLiteral("JOHN\nHello."));
  f->_EditPaste_Action();
  EXPECT_EQ(f->Text, para("JOHN|Hello."));
  const QList<int> elements = paragraphElements(*f);
  ASSERT_EQ(elements.size(), 2);
  EXPECT_EQ(elements.at(0), elements.at(1));
}

}  // namespace

// Every kept input of the paste-as-script fuzz target, with the target's own checks.
#include <QDir>
#include <QFile>

#include "../../fuzz/ScriptPasteHarness.h"

namespace {

TEST(ScriptPasteFuzzReplay, EveryKeptInputCleansAndParsesSoundly) {
  int count = 0;
  for (const char* kind : {"seeds", "regressions"}) {
    const QDir folder(QStringLiteral(TELLWICK_SOURCE_DIR "/fuzz/%1/fuzz_script_paste").arg(QString::fromLatin1(kind)));
    for (const QFileInfo& info : folder.entryInfoList(QDir::Files)) {
      QFile file(info.absoluteFilePath());
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      const QByteArray in = file.readAll();
      resetClassifier();
      EXPECT_TRUE(scriptpasteharness::scriptPasteChecked(reinterpret_cast<const uint8_t*>(in.constData()),
                                                         size_t(in.size())))
          << info.fileName().toStdString();
      ++count;
    }
  }
  EXPECT_GE(count, 3);
}

}  // namespace
