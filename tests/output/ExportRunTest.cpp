// Export runs on the real main window: the target's dialog and name, the stored options, the
// plain-text bytes, the RTF, HTML and PDF drivers and the scratch-pad exports, each queued as the
// deferred action the wizard or the notes toolbar queues.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>

#include "../mainwindow/MainWindowFixture.h"
#include "AssemblyTestSupport.h"
#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "output/ExportModule.h"
#include "output/ExportRun.h"
#include "platform/FileDialogs.h"
#include "undo/UndoableListbox.h"

using namespace outputtest;

namespace {

QByteArray readAll(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& file, const QByteArray& bytes) {
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

class ExportRun : public mainwindowtest::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Methods::msgBoxHook = [this](const Methods::MsgBoxRequest& r) { messages << r.message; };
    platform::saveDialogHook = [this](const platform::FileDialogRequest& r) {
      asked << r;
      return answer;
    };
    prefs().PutBoolean(QStringLiteral("launchExport"), false);
    Methods::ProjectTitle = QStringLiteral("Heist");
    Methods::Author = QStringLiteral("Ann Lee");
    Methods::CurrentDate = QStringLiteral("1/2/27");
    Methods::Copyright.clear();
    Methods::CreationDate.clear();
  }
  void TearDown() override {
    Methods::msgBoxHook = nullptr;
    platform::saveDialogHook = nullptr;
    Methods::ProjectTitle.clear();
    Methods::Author.clear();
    MainWindowTest::TearDown();
  }
  static PrefContainer& prefs() { return *App::instance()->mPrefs; }
  QString path(const QString& name) const { return folders->root() + QLatin1Char('/') + name; }

  // The wizard's part of an outline-group run: action, options, target; then the queued action.
  void exportOutline(const char* action, const QStringList& keys, const QString& kind, const QString& file) {
    output::OutputAssembly& m = ExportModule::output();
    m.action = QLatin1String(action);
    m.options.clear();
    for (const QString& k : keys) m.options.set(k);
    m.ticks.clear();
    answer = file;
    ASSERT_TRUE(ExportModule::getExportFile(kind));
    main->runGlitchTimer(kind);
    settle();
  }
  void setScript(const QString& text, const QString& style) {
    list->setCell(0, StepRow::Title, QStringLiteral("Opening"));
    list->setCell(0, StepRow::Script, text);
    list->setCell(0, StepRow::Script + 1, style);
  }

  QStringList messages;
  QList<platform::FileDialogRequest> asked;
  QString answer;
};

TEST_F(ExportRun, SuggestedNamesAndDialogTitles) {
  // Pure naming: project and scratch-pad names.
  EXPECT_EQ(ExportModule::scratchPadName(QStringLiteral("Heist"), -1, false, {}), QStringLiteral("Heist - Scratch Pad"));
  EXPECT_EQ(ExportModule::scratchPadName(QStringLiteral("Heist"), 4, true, QStringLiteral("Plot Lines")),
            QStringLiteral("Heist - Scratch Pad Plot Lines"));
  EXPECT_EQ(ExportModule::scratchPadName(QStringLiteral("Heist"), 4, false, QStringLiteral("Plot Lines")),
            QStringLiteral("Heist - Plot Line"));

  const struct {
    const char* title;
    const char* action;
    const char* kind;
    const char* dialogTitle;
    const char* name;
  } cases[] = {
      {"Heist", "Outline", "OutlineTXT", "Save Outline", "Heist.txt"},
      {"Heist", "Script", "OutlineRTF", "Save Script", "Heist.rtf"},
      {"Heist", "Notes", "OutlineHTML", "Save Notes", "Heist.html"},
      {"   ", "Outline", "OutlinePDF", "Save Outline", "Untitled Project.pdf"},
      {"A \"B\"|C/D<E:F", "Outline", "OutlineTXT", "Save Outline", "A 'B' C D E F.txt"},
      {"Heist", "Script", "TitlePageHTML", "Save Title Page", "Heist.html"},
      {"Heist", "Outline", "ScratchPadTXT", "Save Scratch Pad", "Heist - Scratch Pad.txt"},
  };
  main->ScratchPadList()->setListIndex(-1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    Methods::ProjectTitle = QString::fromUtf8(c.title);
    ExportModule::output().action = QLatin1String(c.action);
    asked.clear();
    answer = path(QStringLiteral("x"));
    ASSERT_TRUE(ExportModule::getExportFile(QLatin1String(c.kind)));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.at(0).title, QLatin1String(c.dialogTitle));
    EXPECT_EQ(asked.at(0).name, QString::fromUtf8(c.name));
    EXPECT_EQ(asked.at(0).defaultSuffix, ExportModule::kindExtension(QLatin1String(c.kind)).mid(1));
    // The name is settled with its extension: "x" never becomes a second file later.
    EXPECT_EQ(ExportModule::ExportFile(), path(QStringLiteral("x")) + ExportModule::kindExtension(QLatin1String(c.kind)));
  }
  // A name that has its extension keeps it; a cancelled dialog chooses nothing.
  answer = path(QStringLiteral("Draft.RTF"));
  ASSERT_TRUE(ExportModule::getExportFile(QStringLiteral("OutlineRTF")));
  EXPECT_EQ(ExportModule::ExportFile(), path(QStringLiteral("Draft.RTF")));
  answer.clear();
  EXPECT_FALSE(ExportModule::getExportFile(QStringLiteral("OutlineRTF")));
  EXPECT_TRUE(ExportModule::ExportFile().isEmpty());

  // The selected scratch-pad row names the file: a category, or a note in one.
  Methods::ProjectTitle = QStringLiteral("Heist");
  ASSERT_TRUE(main->addNote(QStringLiteral("Plot"), QStringLiteral("Twist"), QStringLiteral("The vault is empty."), QString()));
  UndoableListbox* pad = main->ScratchPadList();
  int category = -1, note = -1;
  for (int row = 0; row < pad->ListCount(); ++row) {
    if (pad->CellTag(row, 0).toString() == QLatin1String("Plot")) category = row;
    if (pad->Cell(row, 0) == QLatin1String("Twist")) note = row;
  }
  ASSERT_GE(category, 0);
  ASSERT_GT(note, category);
  pad->setListIndex(category);
  EXPECT_EQ(ExportModule::suggestedName(QStringLiteral("ScratchPadPDF")), QStringLiteral("Heist - Scratch Pad Plot Lines"));
  pad->setListIndex(note);
  EXPECT_EQ(ExportModule::suggestedName(QStringLiteral("ScratchPadPDF")), QStringLiteral("Heist - Plot Line"));
}

TEST_F(ExportRun, OptionsStoredAndReadBack) {
  output::OutputAssembly& m = ExportModule::output();
  const QString defaults = QStringLiteral("100010001101000101");
  m.action = QStringLiteral("Outline");
  ExportModule::readOptions(defaults, QColor(0, 0, 0));
  EXPECT_EQ(ExportModule::optionFlags(), defaults);
  for (const char* key : {"text", "titlecontent", "titlepage", "header", "numbering", "default", "bookmarks"})
    EXPECT_TRUE(m.options.has(key)) << key;

  // Position 6 is "Step Title Only" for the outline, "Step Title & Content" for the script and
  // notes; position 8 ("Layout") only for the script. A short value reads the rest as off.
  const QString titleOnlyLayout = QStringLiteral("000001010");
  m.action = QStringLiteral("Outline");
  ExportModule::readOptions(titleOnlyLayout, QColor(0, 0, 0));
  EXPECT_TRUE(m.options.has("title"));
  EXPECT_FALSE(m.options.has("layout"));
  EXPECT_EQ(ExportModule::optionFlags(), QStringLiteral("000001000000000000"));
  m.action = QStringLiteral("Script");
  ExportModule::readOptions(titleOnlyLayout, QColor(0, 0, 0));
  EXPECT_TRUE(m.options.has("titlecontent"));
  EXPECT_TRUE(m.options.has("layout"));
  EXPECT_EQ(ExportModule::optionFlags(), QStringLiteral("000010010000000000"));
  m.action = QStringLiteral("TitlePage");
  ExportModule::readOptions(defaults, QColor(1, 2, 3));
  EXPECT_EQ(ExportModule::optionFlags(), QStringLiteral("000000000000000000"));

  // Stored only by an outline-group run that wrote its file.
  prefs().PutString(QStringLiteral("ExportOutline"), QStringLiteral("KEEP"));
  list->setCell(0, StepRow::Title, QStringLiteral("Arrival"));
  list->setCell(0, StepRow::Outline, QStringLiteral("The crew meets."));
  answer = path(QStringLiteral("no/such/folder/out"));
  exportOutline("Outline", {QStringLiteral("text"), QStringLiteral("titlecontent"), QStringLiteral("header")},
                QStringLiteral("OutlineTXT"), answer);
  EXPECT_EQ(messages, QStringList{QStringLiteral("Export Failed: File could not be created.")});
  EXPECT_EQ(prefs().GetString(QStringLiteral("ExportOutline")), QStringLiteral("KEEP"));
  messages.clear();
  exportOutline("Outline", {QStringLiteral("text"), QStringLiteral("titlecontent"), QStringLiteral("header")},
                QStringLiteral("OutlineTXT"), path(QStringLiteral("out")));
  EXPECT_EQ(messages, QStringList{QStringLiteral("Export Successful.")});
  EXPECT_EQ(prefs().GetString(QStringLiteral("ExportOutline")), QStringLiteral("100010000100000000"));
  EXPECT_FALSE(Methods::ProcessingData);
}

TEST_F(ExportRun, PlainTextBytes) {
  // Script: a heading, an action opened by a blank line, a double-spaced action opened by one.
  const QString text = T("int. bank¶Bob waits.¶Later");
  const QString style = styleRun(1, elementFlags(1)) + styleRun(10, elementFlags(2, 0, 1)) +
                        styleRun(21, elementFlags(2, 0, 1, 2));
  const QString header = QStringLiteral("Heist Script by Ann Lee \u00A9 1/2/27");
  const struct {
    const char* name;
    const char* action;
    QStringList keys;
    int encoding;
    bool scriptMode;
    QString scriptText, scriptStyle, outlineText;
    const char* scriptHeader;
    QByteArray expected;  // empty: see `check`
  } cases[] = {
      {"empty document with a header", "Outline", {"text", "content", "header"}, 1, false, {}, {}, {}, "",
       "\xEF\xBB\xBF" "Heist by Ann Lee \xC2\xA9 1/2/27 \n\n"},
      {"empty document, no header", "Outline", {"text", "content"}, 1, false, {}, {}, {}, "", ""},
      {"plain lines, no end after the last", "Outline", {"text", "content"}, 0, false, {}, {}, T("One¶¶Two"), "",
       "One\n\nTwo"},
      {"page placeholder gone with its point", "Script", {"text", "content", "header"}, 0, false, text, style, {},
       "Page <Page>. of <Title>", "Page  of Heist\n\nint. bank\nBob waits.\nLater"},
      {"default script header, upper case in script mode", "Script", {"text", "content", "header"}, 0, true, text,
       style, {}, "<Page>.", header.toUtf8() + "\n\nINT. BANK\nBob waits.\nLater"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    prefs().PutInteger(QStringLiteral("PlainTextEncoding"), c.encoding);
    prefs().PutBoolean(QStringLiteral("ScriptMode"), c.scriptMode);
    prefs().PutString(QStringLiteral("OutlineHeader"), QStringLiteral("<Title> by <Author> \u00A9 <Current Date> <Copyright>"));
    prefs().PutString(QStringLiteral("ScriptHeader"), QString::fromUtf8(c.scriptHeader));
    list->setCell(0, StepRow::Outline, c.outlineText);
    setScript(c.scriptText, c.scriptStyle);
    const QString file = path(QStringLiteral("plain.txt"));
    exportOutline(c.action, c.keys, QStringLiteral("OutlineTXT"), file);
    EXPECT_EQ(readAll(file), c.expected);
  }

  // Layout: padded to the element margins, a blank line for space before, one for double spacing.
  prefs().PutBoolean(QStringLiteral("ScriptMode"), true);
  setScript(text, style);
  const QString file = path(QStringLiteral("layout.txt"));
  exportOutline("Script", {QStringLiteral("text"), QStringLiteral("content"), QStringLiteral("layout"), QStringLiteral("header")},
                QStringLiteral("OutlineTXT"), file);
  const QStringList lines = QString::fromUtf8(readAll(file)).split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 8) << lines.join(QLatin1Char('|')).toStdString();
  // The default header starts at the General margin: "GeneralLM" inches over Courier 12's whole
  // blank of 7 pixels.
  const double lm = main->ScriptField()->elementDict.value(QStringLiteral("GeneralLM")).toString().toDouble();
  const int indent = int(std::lround(int(lm * 72) / 7.0));
  EXPECT_EQ(lines.at(0), QString(indent, QLatin1Char(' ')) + header);
  EXPECT_EQ(lines.at(1), QString());
  EXPECT_EQ(lines.at(2).trimmed(), QStringLiteral("INT. BANK"));
  EXPECT_EQ(lines.at(3), QString());  // space before
  EXPECT_EQ(lines.at(4).trimmed(), QStringLiteral("Bob waits."));
  EXPECT_EQ(lines.at(5), QString());  // space before and double spacing
  EXPECT_EQ(lines.at(6), QString());
  EXPECT_EQ(lines.at(7).trimmed(), QStringLiteral("Later"));
  EXPECT_TRUE(lines.at(2).startsWith(QLatin1Char(' ')));
}

TEST_F(ExportRun, EveryFormatWritesOrKeepsTheOldFile) {
  list->setCell(0, StepRow::Title, QStringLiteral("Arrival"));
  list->setCell(0, StepRow::Outline, QStringLiteral("The crew meets at d\u00e9p\u00f4t \u2014 \u201cnow\u201d."));
  const QStringList base{QStringLiteral("titlecontent"), QStringLiteral("bookmarks")};
  const struct {
    const char* kind;
    const char* key;
    const char* starts;
  } formats[] = {{"OutlineTXT", "text", "Arrival"},
                 {"OutlineRTF", "rtf", "{\\rtf1"},
                 {"OutlineHTML", "html", "<!DOCTYPE"},
                 {"OutlinePDF", "pdf", "%PDF-1."}};
  for (const auto& f : formats) {
    SCOPED_TRACE(f.kind);
    const QString file = path(QStringLiteral("Draft")) + ExportModule::kindExtension(QLatin1String(f.kind));
    writeFile(file, "OLD FILE");
    // A full disk: the old file stays byte for byte and only the failure shows.
    messages.clear();
    signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit tiny = saved;
    tiny.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &tiny);
    exportOutline("Outline", base + QStringList{QLatin1String(f.key)}, QLatin1String(f.kind), path(QStringLiteral("Draft")));
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_EQ(readAll(file), QByteArray("OLD FILE"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_NE(messages.at(0), QStringLiteral("Export Successful."));
    EXPECT_FALSE(Methods::ProcessingData);
    // A good run replaces it.
    messages.clear();
    exportOutline("Outline", base + QStringList{QLatin1String(f.key)}, QLatin1String(f.kind), path(QStringLiteral("Draft")));
    EXPECT_TRUE(readAll(file).startsWith(f.starts)) << readAll(file).left(40).toStdString();
    EXPECT_EQ(messages, QStringList{QStringLiteral("Export Successful.")});
  }
  // No stray files: exactly the four targets.
  EXPECT_EQ(QDir(folders->root()).entryList({QStringLiteral("Draft*")}, QDir::Files).size(), 4);
}

TEST_F(ExportRun, EmptyOutlinesInEachFormat) {
  list->setCell(0, StepRow::Title, QString());
  list->setCell(0, StepRow::Outline, QString());
  // RTF: a valid empty document; PDF: its own failure message and no file.
  exportOutline("Outline", {QStringLiteral("rtf"), QStringLiteral("content")}, QStringLiteral("OutlineRTF"),
                path(QStringLiteral("empty.rtf")));
  const QByteArray rtf = readAll(path(QStringLiteral("empty.rtf")));
  EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
  EXPECT_TRUE(rtf.trimmed().endsWith('}'));
  messages.clear();
  exportOutline("Outline", {QStringLiteral("pdf"), QStringLiteral("content")}, QStringLiteral("OutlinePDF"),
                path(QStringLiteral("empty.pdf")));
  EXPECT_EQ(messages, QStringList{QStringLiteral("Export Failed.")});
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("empty.pdf"))));

  // One line of HTML is a page.
  list->setCell(0, StepRow::Outline, QStringLiteral("One line."));
  messages.clear();
  exportOutline("Outline", {QStringLiteral("html"), QStringLiteral("content")}, QStringLiteral("OutlineHTML"),
                path(QStringLiteral("Draft")));
  EXPECT_TRUE(readAll(path(QStringLiteral("Draft.html"))).contains("One line."));
  EXPECT_EQ(messages, QStringList{QStringLiteral("Export Successful.")});
}

TEST_F(ExportRun, ScratchPadExports) {
  UndoableListbox* pad = main->ScratchPadList();
  auto rowOf = [&](const QString& text, bool category) {
    for (int row = 0; row < pad->ListCount(); ++row)
      if (category ? pad->CellTag(row, 0).toString() == text : pad->Cell(row, 0) == text) return row;
    return -1;
  };
  // Refusals come before any dialog; nothing selected is refused too.
  pad->setListIndex(rowOf(QStringLiteral("Story"), true));
  main->runGlitchTimer(QStringLiteral("ExportPlainText"));
  settle();
  pad->setListIndex(-1);
  main->runGlitchTimer(QStringLiteral("ExportPDF"));
  settle();
  EXPECT_EQ(messages, (QStringList{QStringLiteral("Export Cancelled."), QStringLiteral("Export Cancelled.")}));
  EXPECT_TRUE(asked.isEmpty());

  ASSERT_TRUE(main->addNote(QStringLiteral("Plot"), QStringLiteral("Twist"), QStringLiteral("The vault is empty."), QString()));
  ASSERT_TRUE(main->addNote(QStringLiteral("Plot"), QStringLiteral("Escape"), QStringLiteral("They run.\rFast."), QString()));
  const int category = rowOf(QStringLiteral("Plot"), true);
  ASSERT_GE(category, 0);
  pad->setListIndex(category);
  prefs().PutInteger(QStringLiteral("PlainTextEncoding"), 0);
  answer = path(QStringLiteral("pad"));
  messages.clear();
  main->runGlitchTimer(QStringLiteral("ExportPlainText"));
  settle();
  EXPECT_EQ(asked.last().name, QStringLiteral("Heist - Scratch Pad Plot Lines.txt"));
  EXPECT_EQ(readAll(path(QStringLiteral("pad.txt"))),
            QByteArray("Scratch Pad: Plot Lines\n\nTwist\n\nThe vault is empty.\n\nEscape\n\nThey run.\nFast."));
  EXPECT_EQ(messages, QStringList{QStringLiteral("Export Successful.")});

  // A cancelled dialog writes nothing and says nothing.
  answer.clear();
  messages.clear();
  main->runGlitchTimer(QStringLiteral("ExportRichText"));
  settle();
  EXPECT_TRUE(messages.isEmpty());

  // The other formats write their file; the options stay the scratch pad's own.
  for (const char* action : {"ExportRichText", "ExportPDF", "ExportHTML"}) {
    SCOPED_TRACE(action);
    answer = path(QStringLiteral("pad"));
    messages.clear();
    main->runGlitchTimer(QLatin1String(action));
    settle();
    EXPECT_EQ(messages, QStringList{QStringLiteral("Export Successful.")});
    EXPECT_EQ(ExportModule::output().action, QStringLiteral("ScratchPad"));
  }
  EXPECT_TRUE(readAll(path(QStringLiteral("pad.rtf"))).contains("Scratch Pad: Plot Lines"));
  EXPECT_TRUE(readAll(path(QStringLiteral("pad.pdf"))).startsWith("%PDF-1."));
  EXPECT_TRUE(readAll(path(QStringLiteral("pad.html"))).contains("Scratch Pad: Plot Lines"));
}

}  // namespace
