// The title page and the headers and footers on real output: preview pictures, PDF files read
// back with Poppler, and the title page exported alone as plain text or PDF, all from the real
// main window's title-page editor and settings.
#include <gtest/gtest.h>
#include <poppler-qt6.h>
#include <signal.h>
#include <sys/resource.h>

#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QRegularExpression>

#include "../mainwindow/MainWindowFixture.h"
#include "AssemblyTestSupport.h"
#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "output/ExportModule.h"
#include "output/OutputPages.h"
#include "output/PageDevice.h"
#include "output/PDFModule.h"
#include "output/PrintModule.h"
#include "output/html/HTMLModule.h"
#include "output/rtf/RTFModule.h"
#include "platform/FileDialogs.h"

using namespace outputtest;

namespace {

QString para(int alignment, int spaceBefore = 0, int lineSpacing = 0) {
  return elementFlags(0, alignment, spaceBefore, lineSpacing);
}
QString runAt(int position, const QString& flags) { return QString::number(position) + QLatin1Char('|') + flags + Sep; }

class TitlePageOutput : public mainwindowtest::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Methods::msgBoxHook = [this](const Methods::MsgBoxRequest& r) { messages << r.message; };
    // The place of the written file is shown, not the file opened.
    App::instance()->mPrefs->PutBoolean(QStringLiteral("launchExport"), false);
  }
  void TearDown() override {
    Methods::msgBoxHook = nullptr;
    platform::saveDialogHook = nullptr;
    MainWindowTest::TearDown();
  }
  CanvasField* titlePage() const { return main->TPField(); }
  // "HURRICANE" centred; "by Ann Lee" centred after two blank lines; "Draft" double-spaced after two.
  void setTitlePage() {
    const QString text = T("HURRICANE¶by Ann Lee¶Draft");
    titlePage()->setTextAndStyle(text, runAt(1, para(1)) + runAt(10, para(1, 2)) + runAt(21, para(0, 2, 2)));
    ASSERT_EQ(titlePage()->Text, text);
  }
  // "HURRICANE" centred; "by Ann Lée" centred after two blank lines.
  void setAccentedTitlePage() {
    const QString text = T("HURRICANE¶by Ann L\u00e9e");
    titlePage()->setTextAndStyle(text, runAt(1, para(1)) + runAt(10, para(1, 2)));
    ASSERT_EQ(titlePage()->Text, text);
  }
  QString path(const char* name) const { return folders->root() + QLatin1Char('/') + QLatin1String(name); }
  void pref(const char* key, int value) { App::instance()->mPrefs->PutInteger(QLatin1String(key), value); }
  QStringList messages;
};

QByteArray readAll(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Rows of a picture that hold a dark pixel.
QList<int> inkRows(const QImage& image) {
  QList<int> rows;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) {
        rows << y;
        break;
      }
  return rows;
}

}  // namespace

TEST_F(TitlePageOutput, PlainTextPaddedSpacedAndMarked) {
  setTitlePage();
  pref("PlainTextEncoding", 1);
  const QString file = path("title.txt");
  ASSERT_TRUE(ExportModule::exportTitlePageTXT(file));
  const QByteArray bytes = readAll(file);
  ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
  const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QLatin1Char('\n'));
  // Two empty lines before "by"; two and one for the double spacing before "Draft".
  ASSERT_EQ(lines.size(), 8);
  EXPECT_EQ(lines.at(1), QString());
  EXPECT_EQ(lines.at(2), QString());
  EXPECT_EQ(lines.at(4) + lines.at(5) + lines.at(6), QString());
  EXPECT_EQ(lines.at(0).trimmed(), QStringLiteral("HURRICANE"));
  EXPECT_EQ(lines.at(3).trimmed(), QStringLiteral("by Ann Lee"));
  EXPECT_EQ(lines.at(7).trimmed(), QStringLiteral("Draft"));
  EXPECT_FALSE(bytes.endsWith('\n'));
  // Centred on a page of 12-point Courier: both centred lines' middles within a space of each
  // other, and both right of the left-aligned line's start.
  const int pads0 = int(lines.at(0).indexOf(QLatin1Char('H')));
  const int pads3 = int(lines.at(3).indexOf(QLatin1Char('b')));
  const int pads7 = int(lines.at(7).indexOf(QLatin1Char('D')));
  EXPECT_LE(std::abs((2 * pads0 + 9) - (2 * pads3 + 10)), 2);
  EXPECT_GT(pads0, pads7);
  EXPECT_TRUE(messages.contains(QStringLiteral("Export Successful.")));
  // The progress ran over every character but the breaks.
  EXPECT_EQ(main->StatusBar()->maximum(), 9 + 10 + 5);

  // Without the setting: no mark.
  pref("PlainTextEncoding", 0);
  ASSERT_TRUE(ExportModule::exportTitlePageTXT(file));
  EXPECT_TRUE(readAll(file).startsWith(' '));
}

TEST_F(TitlePageOutput, PlainTextOfAnEmptyTitlePageIsAnEmptyFile) {
  titlePage()->setTextAndStyle(T("¶¶"), QString());
  pref("PlainTextEncoding", 1);
  const QString file = path("empty.txt");
  ASSERT_TRUE(ExportModule::exportTitlePageTXT(file));
  EXPECT_TRUE(QFile::exists(file));
  EXPECT_EQ(readAll(file), QByteArray());
}

TEST_F(TitlePageOutput, AFullDiskKeepsTheOldFileWhole) {
  setTitlePage();
  const QString file = path("kept.txt");
  {
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("OLD TITLE PAGE");
  }
  signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit tiny = saved;
  tiny.rlim_cur = 8;
  setrlimit(RLIMIT_FSIZE, &tiny);
  const bool written = ExportModule::exportTitlePageTXT(file);
  setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_FALSE(written);
  EXPECT_EQ(readAll(file), QByteArray("OLD TITLE PAGE"));
  EXPECT_EQ(messages, QStringList{QStringLiteral("Export Failed: File could not be created.")});
}

TEST_F(TitlePageOutput, TheDeferredExportWritesTheChosenFile) {
  setTitlePage();
  platform::FileDialogRequest asked;
  platform::saveDialogHook = [&](const platform::FileDialogRequest& r) {
    asked = r;
    return path("chosen");
  };
  ASSERT_TRUE(ExportModule::getExportFile(QStringLiteral("TitlePageTXT")));
  EXPECT_EQ(asked.title, QStringLiteral("Save Title Page"));
  EXPECT_EQ(asked.name, QStringLiteral("Untitled Project.txt"));
  EXPECT_EQ(ExportModule::ExportFile(), path("chosen.txt"));
  main->runGlitchTimer(QStringLiteral("TitlePageTXT"));
  settle();
  EXPECT_TRUE(readAll(path("chosen.txt")).contains("HURRICANE"));
  EXPECT_TRUE(messages.contains(QStringLiteral("Export Successful.")));
}

TEST_F(TitlePageOutput, PdfTitlePageAheadOfTheBodyWithBookmarks) {
  setTitlePage();
  list->setCell(0, StepRow::Title, QStringLiteral("Arrival"));
  list->setCell(0, StepRow::Outline, QStringLiteral("The storm comes."));
  output::OutputAssembly& m = ExportModule::output();
  m.action = QStringLiteral("Outline");
  m.options.clear();
  for (const char* key : {"pdf", "titlepage", "bookmarks", "header", "title", "content"})
    m.options.set(QLatin1String(key));
  ExportModule::resetExport();
  m.buildOutlineData(ExportModule::buildHFData(), 2);
  m.chopPropsBreak();
  const QString file = path("script.pdf");
  ASSERT_TRUE(PDFModule::buildPDF(file)) << PDFModule::lastError().toStdString();
  EXPECT_EQ(PDFModule::pageOffset(), 1);

  std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(file);
  ASSERT_TRUE(doc);
  ASSERT_EQ(doc->numPages(), 2);
  const QList<Poppler::OutlineItem> outline = doc->outline();
  ASSERT_FALSE(outline.isEmpty());
  EXPECT_EQ(outline.at(0).name(), QStringLiteral("Title Page"));
  ASSERT_TRUE(outline.at(0).destination());
  EXPECT_EQ(outline.at(0).destination()->pageNumber(), 1);
  // The title page's words on page 1; the body's header 27 units below page 2's top edge.
  QString first;
  for (const auto& box : doc->page(0)->textList()) first += box->text() + QLatin1Char(' ');
  EXPECT_TRUE(first.contains(QStringLiteral("HURRICANE")));
  bool header = false;
  for (const auto& box : doc->page(1)->textList()) {
    if (box->text() != QLatin1String("Untitled")) continue;
    header = true;
    EXPECT_LT(box->boundingBox().top(), 27);
    EXPECT_GT(box->boundingBox().bottom(), 26);
    EXPECT_LT(box->boundingBox().bottom(), 32);
  }
  EXPECT_TRUE(header);
}

TEST_F(TitlePageOutput, PdfOfTheTitlePageAloneAndItsFailures) {
  setTitlePage();
  output::OutputAssembly& m = ExportModule::output();
  m.options.clear();
  m.options.set(QStringLiteral("pdf"));
  m.options.set(QStringLiteral("bookmarks"));
  const QString file = path("title.pdf");
  ASSERT_TRUE(ExportModule::exportTitlePagePDF(file));
  std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(file);
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->numPages(), 1);
  EXPECT_TRUE(doc->outline().isEmpty());
  EXPECT_TRUE(messages.contains(QStringLiteral("Export Successful.")));

  // A folder that does not exist: reported, nothing left behind.
  messages.clear();
  const QString missing = path("no/such/folder/title.pdf");
  EXPECT_FALSE(ExportModule::exportTitlePagePDF(missing));
  EXPECT_FALSE(QFile::exists(missing));
  EXPECT_EQ(messages, QStringList{QStringLiteral("Error: PDF could not be created.")});
}

TEST_F(TitlePageOutput, PreviewPicturesAtZoomOneAndTwo) {
  setTitlePage();
  output::OutputAssembly& m = PrintModule::output();
  m.action = QStringLiteral("Outline");
  m.options.clear();
  m.options.set(QStringLiteral("header"));
  m.options.set(QStringLiteral("footer"));
  App::instance()->mPrefs->PutString(QStringLiteral("OutlineFooter"), QStringLiteral("<Page X of Y>"));
  PrintModule::resetPrint();
  PrintModule::buildHFData();
  const int top = PrintModule::layout().page.topMargin;
  for (double zoom : {1.0, 2.0}) {
    SCOPED_TRACE(zoom);
    const QList<QImage> pictures = PrintModule::previewTitlePage(1, 1, zoom);
    ASSERT_EQ(pictures.size(), 1);
    const QImage& page = pictures.at(0);
    EXPECT_EQ(page.width(), int(612 * zoom));
    EXPECT_EQ(PrintModule::titlePageCount(), 1);
    const QList<int> rows = inkRows(page);
    ASSERT_FALSE(rows.isEmpty());
    // The first line's ink ends at its baseline, a line's ascent below the zoomed top margin.
    EXPECT_GE(rows.first(), int(top * zoom));
    EXPECT_LE(rows.first(), int(top * zoom) + int(15 * zoom));
    EXPECT_TRUE(page.save(path(zoom == 1 ? "title1.png" : "title2.png")));

    const QImage hf = PrintModule::previewHeaderFooter(2, 3, zoom);
    const QList<int> hfRows = inkRows(hf);
    ASSERT_FALSE(hfRows.isEmpty());
    // Header ink just above its baseline at 37; footer ink above (792 - 27).
    EXPECT_LE(hfRows.first(), int(37 * zoom));
    EXPECT_GE(hfRows.first(), int(37 * zoom) - int(14 * zoom));
    EXPECT_LE(hfRows.last(), int(765 * zoom) + int(4 * zoom));
    EXPECT_GE(hfRows.last(), int(765 * zoom) - int(12 * zoom));
    EXPECT_TRUE(hf.save(path(zoom == 1 ? "hf1.png" : "hf2.png")));
  }
}

TEST_F(TitlePageOutput, PrintedAloneOnAPrinter) {
  setTitlePage();
  PrintModule::output().action = QStringLiteral("TitlePage");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  const QString file = path("printed.pdf");
  printer.setOutputFileName(file);
  EXPECT_EQ(PrintModule::printTitlePage(printer), 1);
  EXPECT_EQ(PrintModule::titlePageCount(), 1);
  std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(file);
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->numPages(), 1);
  QString words;
  for (const auto& box : doc->page(0)->textList()) words += box->text() + QLatin1Char(' ');
  EXPECT_TRUE(words.contains(QStringLiteral("HURRICANE")));
  EXPECT_TRUE(words.contains(QStringLiteral("Draft")));
}

TEST_F(TitlePageOutput, HeadersPageByPageOnALaidOutScript) {
  // A script of three pages or so: a heading and a hundred and twenty short actions.
  QString text = QStringLiteral("INT. HOUSE");
  QString style = run(1, elementFlags(1).toLatin1().constData());
  for (int i = 0; i < 120; ++i) {
    style += run(int(text.size()) + 1, elementFlags(2).toLatin1().constData());
    text += CR + QStringLiteral("Rain falls.");
  }
  list->setCell(0, StepRow::Script, text);
  list->setCell(0, StepRow::ScriptStyle, style);
  output::OutputAssembly& m = PrintModule::output();
  m.action = QStringLiteral("Script");
  m.options.clear();
  m.options.set(QStringLiteral("header"));
  m.options.set(QStringLiteral("footer"));
  m.options.set(QStringLiteral("content"));
  App::instance()->mPrefs->PutString(QStringLiteral("ScriptFooter"), QStringLiteral("<Page X of Y>"));
  PrintModule::resetPrint();
  m.buildOutlineData(PrintModule::buildHFData(), 1);
  PrintModule::printWrap();
  const int pages = PrintModule::layout().laid.Pages;
  ASSERT_GE(pages, 2);
  PrintModule::resetHF();
  QStringList headers, footers;
  for (int page = 1; page <= pages; ++page) {
    output::RecordingDevice h, f;
    PrintModule::createHeader(h, page);
    PrintModule::createFooter(f, page);
    headers << h.textOnPage(1);
    footers << f.textOnPage(1);
  }
  EXPECT_EQ(headers.at(0), QString());  // not on the script's first page
  EXPECT_EQ(headers.at(1), QStringLiteral("2."));
  EXPECT_EQ(footers.at(0), QString());
  EXPECT_EQ(footers.last(), QStringLiteral("%1 of %1").arg(pages));
}

TEST_F(TitlePageOutput, PdfWritesCharactersBeyondLatin1InTheEmbeddedFont) {
  const QString text = QStringLiteral("\u03A9MEGA \u2014 \u0160koda");
  titlePage()->setTextAndStyle(text, runAt(1, para(1)));
  ExportModule::output().options.clear();
  const QString file = path("greek.pdf");
  ASSERT_TRUE(ExportModule::exportTitlePagePDF(file));
  std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(file);
  ASSERT_TRUE(doc);
  QString words;
  for (const auto& box : doc->page(0)->textList()) words += box->text() + QLatin1Char(' ');
  EXPECT_EQ(words.simplified(), text);
}

// ---- The title page as RTF and HTML, and the writers on the export run ----

TEST_F(TitlePageOutput, TitlePageAloneAsRtf) {
  setAccentedTitlePage();
  const QString file = path("title.rtf");
  ASSERT_TRUE(ExportModule::exportTitlePageRTF(file));
  const QByteArray bytes = readAll(file);
  ASSERT_TRUE(bytes.startsWith("{\\rtf1\\ansi\\ansicpg10000{\\fonttbl"));
  EXPECT_TRUE(bytes.contains("\\titlepg\\pgnstarts0\\pgnrestart\\f1\\fs24 \\li0\\ri0\\qc\\sl240\\sb0 HURRICANE"));
  // é in Mac Roman.
  EXPECT_TRUE(bytes.contains("by Ann L\x8e" "e"));
  EXPECT_FALSE(bytes.contains("\\page"));
  EXPECT_TRUE(bytes.endsWith("\\par}"));
  EXPECT_TRUE(messages.contains(QStringLiteral("Export Successful.")));

  // The code page follows the setting.
  App::instance()->mPrefs->PutInteger(QStringLiteral("ExportEncoding"), 1252);
  ASSERT_TRUE(ExportModule::exportTitlePageRTF(file));
  EXPECT_TRUE(readAll(file).contains("\\ansicpg1252"));
  EXPECT_TRUE(readAll(file).contains("by Ann L\xe9" "e"));
}

TEST_F(TitlePageOutput, TitlePageAloneAsHtmlThroughTheDeferredAction) {
  setAccentedTitlePage();
  platform::saveDialogHook = [&](const platform::FileDialogRequest&) { return path("Title"); };
  ASSERT_TRUE(ExportModule::getExportFile(QStringLiteral("TitlePageHTML")));
  EXPECT_EQ(ExportModule::ExportFile(), path("Title.html"));
  main->runGlitchTimer(QStringLiteral("TitlePageHTML"));
  settle();
  const QString page = QString::fromUtf8(readAll(path("Title.html")));
  EXPECT_TRUE(page.contains(QStringLiteral("<TITLE>Untitled Project - Title Page</TITLE>")));
  EXPECT_TRUE(page.contains(QStringLiteral("Document created with")));
  // Laid out in a preformatted block: centred by padding blanks, the name's é by its entity.
  const qsizetype pre = page.indexOf(QStringLiteral("<PRE><font face=\"Courier, monospace\">"));
  ASSERT_GT(pre, 0);
  const QString content = page.mid(pre, page.indexOf(QStringLiteral("</PRE>")) - pre);
  EXPECT_TRUE(content.contains(QRegularExpression(QStringLiteral(">\\s{10,}HURRICANE\\n"))));
  EXPECT_TRUE(content.contains(QRegularExpression(QStringLiteral("\\n\\n\\n\\s{10,}by Ann L&eacute;e"))));
  EXPECT_FALSE(content.contains(QChar(0)));
  EXPECT_TRUE(messages.contains(QStringLiteral("Export Successful.")));

  // The plain-text export after it pads with blanks again.
  ASSERT_TRUE(ExportModule::exportTitlePageTXT(path("title.txt")));
  EXPECT_FALSE(readAll(path("title.txt")).contains('\0'));
}

TEST_F(TitlePageOutput, OutlineWithHeaderFooterAndTitlePageFromTheExportRun) {
  setAccentedTitlePage();
  list->setCell(0, StepRow::Title, QStringLiteral("Arrival"));
  list->setCell(0, StepRow::Outline, QStringLiteral("The storm {comes} \\ here."));
  output::OutputAssembly& m = ExportModule::output();
  m.action = QStringLiteral("Outline");
  m.options.clear();
  for (const char* key : {"rtf", "titlepage", "header", "footer", "title", "content"}) m.options.set(QLatin1String(key));
  ExportModule::resetExport();
  m.buildOutlineData(ExportModule::buildHFData(), 2);
  m.chopPropsBreak();
  const QString rtf = RTFModule::buildRTF(true, true, true);
  EXPECT_TRUE(rtf.contains(QStringLiteral("\\margl1080\\margr1080\\margt1080\\margb1080 \\titlepg\\pgnstarts0")));
  EXPECT_TRUE(rtf.contains(QStringLiteral("{\\header\\pard\\li0\\ri0\\plain\\f1\\fs24 ")));
  EXPECT_TRUE(rtf.contains(QStringLiteral("\\page ")));
  EXPECT_TRUE(rtf.contains(QStringLiteral("Arrival")));
  EXPECT_TRUE(rtf.contains(QStringLiteral("The storm \\{comes\\} \\\\ here.")));
  EXPECT_TRUE(rtf.endsWith(QStringLiteral("\\par}")));

  // The same outline as HTML, one line per paragraph.
  m.options.set(QStringLiteral("rtf"), false);
  m.options.set(QStringLiteral("html"));
  ExportModule::resetExport();
  m.buildOutlineData(ExportModule::buildHFData(), 2);
  m.chopPropsBreak();
  ExportModule::plainWrap();
  ExportModule::ExportFile() = path("outline.html");
  HTMLModule::buildHTML(QStringLiteral("Storm Outline by Ann"));
  ASSERT_EQ(HTMLModule::state().htmlPages.size(), 1);
  const QString page = HTMLModule::state().htmlPages.first();
  EXPECT_TRUE(page.contains(QStringLiteral("<TITLE>Storm Outline by Ann</TITLE>")));
  EXPECT_TRUE(page.contains(QStringLiteral("Outline created with")));
  EXPECT_TRUE(page.contains(QStringLiteral("Arrival")));
  EXPECT_TRUE(page.contains(QStringLiteral("The storm {comes} \\ here.")));
  EXPECT_TRUE(page.contains(QStringLiteral("font-family: ") + main->TitleField()->TextFont));
}
