// The script exported as PDF from the real main window, read back with Poppler and checked with
// qpdf and pdftotext: the file's version and information, bookmarks, embedded fonts, the title
// page ahead of the body pages, each page's lines, continuation labels and searchable text.
#include <gtest/gtest.h>
#include <poppler-qt6.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <iostream>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include "../mainwindow/MainWindowFixture.h"
#include "../support/ScriptGenerator.h"
#include "AssemblyTestSupport.h"
#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "output/ExportModule.h"
#include "output/ExportRun.h"
#include "output/OutputPages.h"
#include "output/PDFModule.h"
#include "output/pdf/PdfWriter.h"
#include "platform/FileDialogs.h"
#include "undo/UndoableListbox.h"

using namespace outputtest;

namespace {

QString run(const QString& program, const QStringList& arguments, int* exitCode = nullptr) {
  QProcess p;
  p.start(program, arguments);
  p.waitForFinished(60000);
  if (exitCode) *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
}

QString simplified(const QString& s) { return s.simplified().toUpper(); }

class PdfExport : public mainwindowtest::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Methods::msgBoxHook = [this](const Methods::MsgBoxRequest& r) { messages << r.message; };
    App::instance()->mPrefs->PutBoolean(QStringLiteral("launchExport"), false);
    Methods::ProjectTitle = QStringLiteral("Heist");
    Methods::Author = QStringLiteral("Ann L\u00e9e");
  }
  void TearDown() override {
    Methods::msgBoxHook = nullptr;
    platform::saveDialogHook = nullptr;
    Methods::ProjectTitle.clear();
    Methods::Author.clear();
    MainWindowTest::TearDown();
  }
  // The wizard's part, then the queued action.
  void exportScript(const QStringList& keys, const QString& file) {
    output::OutputAssembly& m = ExportModule::output();
    m.action = QStringLiteral("Script");
    m.options.clear();
    for (const QString& k : keys) m.options.set(k);
    m.ticks.clear();
    platform::saveDialogHook = [file](const platform::FileDialogRequest&) { return file; };
    ASSERT_TRUE(ExportModule::getExportFile(QStringLiteral("OutlinePDF")));
    main->runGlitchTimer(QStringLiteral("OutlinePDF"));
    settle();
  }
  QStringList messages;
};

TEST_F(PdfExport, AScriptWithTitlePageHeaderFooterAndBookmarks) {
  main->TPField()->setTextAndStyle(T("HEIST¶by Ann L\u00e9e"), QString());
  const testsupport::GeneratedScript script = testsupport::generateScript(5, 3);
  list->setCell(0, StepRow::Title, QStringLiteral("Scene"));
  list->setCell(0, StepRow::Script, script.text);
  list->setCell(0, StepRow::ScriptStyle, script.style);
  const int second = list->AddRow(QStringLiteral("2"));
  list->setCell(second, StepRow::Title, QStringLiteral("Getaway"));
  list->setCell(second, StepRow::Script, QStringLiteral("They run \u2014 \u201cnow\u201d, caf\u00e9 closed."));
  App::instance()->mPrefs->PutString(QStringLiteral("ScriptFooter"), QStringLiteral("<Title> draft"));
  const QString file = folders->root() + QStringLiteral("/Heist.pdf");
  exportScript({QStringLiteral("pdf"), QStringLiteral("titlecontent"), QStringLiteral("numbering"),
                QStringLiteral("titlepage"), QStringLiteral("header"), QStringLiteral("footer"),
                QStringLiteral("bookmarks")},
               file);
  ASSERT_EQ(messages, QStringList{QStringLiteral("Export Successful.")});

  int code = -1;
  const QString check = run(QStringLiteral("qpdf"), {QStringLiteral("--check"), file}, &code);
  EXPECT_EQ(code, 0) << check.toStdString();
  QFile raw(file);
  ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
  EXPECT_TRUE(raw.read(8).startsWith("%PDF-1.3"));

  std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(file);
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->info(QStringLiteral("Title")), QStringLiteral("Heist"));
  EXPECT_EQ(doc->info(QStringLiteral("Author")), QStringLiteral("Ann L\u00e9e"));
  EXPECT_TRUE(doc->info(QStringLiteral("Creator")).startsWith(QStringLiteral("Tellwick ")));
  EXPECT_EQ(doc->info(QStringLiteral("Producer")), doc->info(QStringLiteral("Creator")));
  EXPECT_EQ(doc->info(QStringLiteral("Keywords")), QStringLiteral("Tellwick, Screenplay, Script, Story"));
  EXPECT_EQ(doc->pageMode(), Poppler::Document::UseOutlines);
  for (const Poppler::FontInfo& font : doc->fonts()) EXPECT_TRUE(font.isEmbedded()) << font.name().toStdString();
  EXPECT_FALSE(doc->fonts().isEmpty());

  // One title page, then the body pages as laid out.
  const output::layout::LaidOutDocument& laid = PDFModule::layout().laid;
  const int titlePages = PDFModule::pageOffset();
  ASSERT_EQ(titlePages, 1);
  ASSERT_EQ(doc->numPages(), titlePages + laid.Pages);
  ASSERT_GE(laid.Pages, 4);

  // A bookmark per step title, at the page of its line.
  const QList<Poppler::OutlineItem> outline = doc->outline();
  QStringList names;
  for (const Poppler::OutlineItem& item : outline) names << item.name();
  ASSERT_EQ(names.size(), 3) << names.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(names.at(0), QStringLiteral("Title Page"));
  EXPECT_EQ(names.at(1), QStringLiteral("1. Scene"));
  ASSERT_TRUE(outline.at(1).destination());
  EXPECT_EQ(outline.at(1).destination()->pageNumber(), 2);
  ASSERT_TRUE(outline.at(2).destination());
  EXPECT_EQ(outline.at(2).destination()->pageNumber(), doc->numPages());

  // Every laid-out line stands on its page; the header and footer on every body page after the
  // first; a speech broken by a page end is labelled on both pages.
  const QString& text = ExportModule::output().document.text;
  bool more = false;
  for (int p = 1; p <= laid.Pages; ++p) {
    SCOPED_TRACE(p);
    std::unique_ptr<Poppler::Page> page = doc->page(titlePages + p - 1);
    ASSERT_TRUE(page);
    const QString shown = simplified(page->text(QRectF()));
    for (int line = 1; line <= laid.lines; ++line) {
      if (laid.PageAtLine.value(line) != p) continue;
      const int s = laid.nLines.at(line), e = laid.nLines.at(line + 1);
      QString lineText = text.mid(s - 1, e - s);
      lineText.replace(QChar(0), QLatin1Char(' '));
      EXPECT_TRUE(shown.contains(simplified(lineText))) << lineText.toStdString();
    }
    if (p > 1) {
      EXPECT_TRUE(shown.contains(QStringLiteral("HEIST DRAFT")));
    }
    if (shown.contains(QStringLiteral("(MORE)"))) {
      more = true;
      std::unique_ptr<Poppler::Page> next = doc->page(titlePages + p);
      ASSERT_TRUE(next);
      EXPECT_TRUE(simplified(next->text(QRectF())).contains(QStringLiteral("(CONT'D)")));
    }
  }
  EXPECT_TRUE(more);

  // The text can be found as typed (the unstyled step is a scene heading, in capitals): accents,
  // dashes, curly quotes.
  const QString plain = run(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
  for (const QString& word : {QStringLiteral("caf\u00e9"), QStringLiteral("\u2014"), QStringLiteral("\u201cnow\u201d"),
                              QStringLiteral("L\u00e9e")}) {
    EXPECT_TRUE(plain.contains(word, Qt::CaseInsensitive)) << word.toStdString();
  }
  std::unique_ptr<Poppler::Page> last = doc->page(doc->numPages() - 1);
  EXPECT_FALSE(last->search(QStringLiteral("caf\u00e9"), Poppler::Page::IgnoreCase).isEmpty());
}

TEST(PdfFonts, StoredNamesAndOtherFamiliesFindTrueTypeFiles) {
  const struct {
    const char* family;
    bool bold, italic;
    const char* file;  // the file's name; empty: it cannot be loaded
  } cases[] = {
      {"Courier", false, false, "CourierPrime-Regular.ttf"},
      {"courier", true, true, "CourierPrime-BoldItalic.ttf"},
      {"Courier New", false, true, "LiberationMono-Italic.ttf"},
      {"Arial", true, false, "LiberationSans-Bold.ttf"},
      {"Helvetica", false, false, "LiberationSans-Regular.ttf"},
      {"Times New Roman", false, false, "LiberationSerif-Regular.ttf"},
      {"Times-Roman", false, false, "LiberationSerif-Regular.ttf"},
      {"DejaVu Sans", false, false, "DejaVuSans.ttf"},
      {"No Such Font", false, false, ""},
      {"Courier Prime Sans", false, false, ""},  // only CFF files
      {"", false, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.family);
    EXPECT_EQ(QFileInfo(pdf::trueTypeFile(QLatin1String(c.family), c.bold, c.italic)).fileName(), QLatin1String(c.file));
  }
  EXPECT_EQ(pdf::fallbackFamily(true, true), QStringLiteral("Courier"));
  EXPECT_EQ(pdf::fallbackFamily(true, false), QStringLiteral("Times-Roman"));
  EXPECT_EQ(pdf::fallbackFamily(false, true), QStringLiteral("Helvetica"));
  EXPECT_EQ(pdf::measuringFamily(QStringLiteral("Courier")), QStringLiteral("Courier Prime"));
}

TEST_F(PdfExport, AFontThatCannotBeLoadedFallsBackAndIsEmbedded) {
  const struct {
    const char* font;
    const char* action;
    const char* embedded;
  } cases[] = {{"No Such Font", "Script", "CourierPrime"},
               {"Courier Prime Sans", "Script", "CourierPrime"},
               {"No Such Font", "Outline", "LiberationSans"},
               {"Courier", "Script", "CourierPrime"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.font) + " " + c.action);
    main->ScriptField()->TextFont = QLatin1String(c.font);
    list->setCell(0, StepRow::Title, QStringLiteral("Vault"));
    list->setCell(0, StepRow::Outline, QStringLiteral("Cold night."));
    list->setCell(0, StepRow::Script, QStringLiteral("Cold night."));
    const QString file = folders->root() + QStringLiteral("/fallback.pdf");
    QFile::remove(file);
    messages.clear();
    output::OutputAssembly& m = ExportModule::output();
    m.action = QLatin1String(c.action);
    m.options.clear();
    for (const char* key : {"pdf", "titlecontent"}) m.options.set(QLatin1String(key));
    platform::saveDialogHook = [file](const platform::FileDialogRequest&) { return file; };
    ASSERT_TRUE(ExportModule::getExportFile(QStringLiteral("OutlinePDF")));
    main->runGlitchTimer(QStringLiteral("OutlinePDF"));
    settle();
    EXPECT_EQ(messages, QStringList{QStringLiteral("Export Successful.")});
    std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(file);
    ASSERT_TRUE(doc);
    const QList<Poppler::FontInfo> fonts = doc->fonts();
    ASSERT_FALSE(fonts.isEmpty());
    for (const Poppler::FontInfo& font : fonts) {
      EXPECT_TRUE(font.isEmbedded());
      EXPECT_TRUE(font.name().contains(QLatin1String(c.embedded))) << font.name().toStdString();
    }
  }
}

TEST_F(PdfExport, ABoldRedStepTitleAsAPersonSeesIt) {
  list->setCell(0, StepRow::Title, QStringLiteral("Vault"));
  list->setCell(0, StepRow::TitleStyle, styleRun(1, elementFlags(0)));
  list->setCell(0, StepRow::Outline, QStringLiteral("The crew waits in the dark."));
  const QString file = folders->root() + QStringLiteral("/red.pdf");
  output::OutputAssembly& m = ExportModule::output();
  m.action = QStringLiteral("Outline");
  m.options.clear();
  // As the wizard leaves them: the custom colour's row stores the colour under "color".
  for (const char* key : {"pdf", "titlecontent", "numbering", "bold", "custom", "color", "header", "footer"})
    m.options.set(QLatin1String(key));
  m.options.color = QColor(255, 0, 0);
  m.options.colorSet = true;
  platform::saveDialogHook = [file](const platform::FileDialogRequest&) { return file; };
  ASSERT_TRUE(ExportModule::getExportFile(QStringLiteral("OutlinePDF")));
  main->runGlitchTimer(QStringLiteral("OutlinePDF"));
  settle();
  std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(file);
  ASSERT_TRUE(doc);
  std::unique_ptr<Poppler::Page> page = doc->page(0);
  ASSERT_TRUE(page);
  const QImage image = page->renderToImage(72, 72);
  ASSERT_FALSE(image.isNull());
  const QString kept = QDir::temp().filePath(QStringLiteral("tellwick-pdf-red-title.png"));
  image.save(kept);
  std::cout << "Rendered page: " << kept.toStdString() << std::endl;
  // The title's box is drawn in red and in the bold face; the content stays black.
  QRectF titleBox, contentBox;
  for (const auto& box : page->textList()) {
    if (box->text() == QLatin1String("Vault")) titleBox = box->boundingBox();
    if (box->text() == QLatin1String("crew")) contentBox = box->boundingBox();
  }
  ASSERT_FALSE(titleBox.isNull());
  ASSERT_FALSE(contentBox.isNull());
  auto inkIn = [&](const QRectF& box, bool red) {
    int n = 0;
    for (int y = int(box.top()); y <= int(box.bottom()); ++y)
      for (int x = int(box.left()); x <= int(box.right()); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (red ? (c.red() > 180 && c.green() < 90 && c.blue() < 90) : (c.red() < 90 && c.green() < 90 && c.blue() < 90)) ++n;
      }
    return n;
  };
  EXPECT_GT(inkIn(titleBox, true), 10);
  EXPECT_EQ(inkIn(contentBox, true), 0);
  EXPECT_GT(inkIn(contentBox, false), 10);
  bool boldFace = false;
  for (const Poppler::FontInfo& font : doc->fonts()) boldFace = boldFace || font.name().contains(QLatin1String("Bold"));
  EXPECT_TRUE(boldFace);
}

TEST_F(PdfExport, BookmarksCountTitlePagesAndMarkALongTitleOnce) {
  // A title page of two pages.
  QString tp;
  for (int k = 1; k <= 70; ++k) tp += QStringLiteral("Line %1").arg(k) + (k < 70 ? QString(QChar(13)) : QString());
  main->TPField()->setTextAndStyle(tp, QString());
  // A title of two lines, then a short one.
  const QString longTitle = QString(QStringLiteral("The long way round the harbour ")).repeated(4).trimmed();
  list->setCell(0, StepRow::Title, longTitle);
  list->setCell(0, StepRow::Outline, QStringLiteral("They walk."));
  const int second = list->AddRow(QStringLiteral("2"));
  list->setCell(second, StepRow::Title, QStringLiteral("Vault"));
  list->setCell(second, StepRow::Outline, QStringLiteral("Cold."));
  const QString file = folders->root() + QStringLiteral("/marks.pdf");
  output::OutputAssembly& m = ExportModule::output();
  m.action = QStringLiteral("Outline");
  m.options.clear();
  for (const char* key : {"pdf", "titlecontent", "titlepage", "bookmarks"}) m.options.set(QLatin1String(key));
  platform::saveDialogHook = [file](const platform::FileDialogRequest&) { return file; };
  ASSERT_TRUE(ExportModule::getExportFile(QStringLiteral("OutlinePDF")));
  main->runGlitchTimer(QStringLiteral("OutlinePDF"));
  settle();
  ASSERT_EQ(PDFModule::pageOffset(), 2);
  std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(file);
  ASSERT_TRUE(doc);
  QList<Poppler::OutlineItem> marks;
  for (const Poppler::OutlineItem& item : doc->outline())
    if (item.name() != QLatin1String("Title Page")) marks << item;
  ASSERT_EQ(marks.size(), 2);
  // The long title wraps: its bookmark holds its first line only.
  EXPECT_TRUE(longTitle.startsWith(marks.at(0).name())) << marks.at(0).name().toStdString();
  EXPECT_LT(marks.at(0).name().size(), longTitle.size());
  EXPECT_EQ(marks.at(1).name(), QStringLiteral("Vault"));
  for (const Poppler::OutlineItem& item : marks) {
    ASSERT_TRUE(item.destination());
    EXPECT_EQ(item.destination()->pageNumber(), 3);
  }
}

TEST_F(PdfExport, ScriptPagesAreNumberedFromTheFirstPageSetting) {
  const testsupport::GeneratedScript script = testsupport::generateScript(3, 5);
  list->setCell(0, StepRow::Title, QStringLiteral("Scene"));
  list->setCell(0, StepRow::Script, script.text);
  list->setCell(0, StepRow::ScriptStyle, script.style);
  App::instance()->mPrefs->PutString(QStringLiteral("ScriptHeader"), QStringLiteral("<Page>."));
  App::instance()->mPrefs->PutInteger(QStringLiteral("ScriptHFirstPage"), 5);
  const QString file = folders->root() + QStringLiteral("/numbered.pdf");
  exportScript({QStringLiteral("pdf"), QStringLiteral("content"), QStringLiteral("header")}, file);
  ASSERT_EQ(messages, QStringList{QStringLiteral("Export Successful.")});
  std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(file);
  ASSERT_TRUE(doc);
  ASSERT_GE(doc->numPages(), 3);
  // Body page 1 carries no header in a script; page 2 is numbered 6, page 3 is 7.
  auto words = [&](int page) {
    QStringList out;
    for (const auto& box : doc->page(page)->textList()) out << box->text();
    return out;
  };
  EXPECT_FALSE(words(0).contains(QStringLiteral("5.")));
  EXPECT_TRUE(words(1).contains(QStringLiteral("6.")));
  EXPECT_TRUE(words(2).contains(QStringLiteral("7.")));
}

TEST_F(PdfExport, ContinuationLabelsStandAtTheElementMargins) {
  // Letter paper, no header or footer, Scene Heading margins 1.50 and 1.00 inch, Character 3.50.
  CanvasField* field = main->ScriptField();
  ASSERT_EQ(field->PageWidth, 612);
  field->elementDict.insert(QStringLiteral("SlugLM"), QStringLiteral("1.50"));
  field->elementDict.insert(QStringLiteral("SlugRM"), QStringLiteral("1.00"));
  field->elementDict.insert(QStringLiteral("CharacterLM"), QStringLiteral("3.50"));
  // Scripts until one breaks a speech over a page.
  int tops = 0, bottoms = 0, mores = 0;
  for (unsigned seed = 1; seed <= 8 && mores == 0; ++seed) {
    SCOPED_TRACE(seed);
    const testsupport::GeneratedScript script = testsupport::generateScript(6, seed);
    list->setCell(0, StepRow::Script, script.text);
    list->setCell(0, StepRow::ScriptStyle, script.style);
    list->setCell(0, StepRow::Title, QStringLiteral("Scene"));
    const QString file = folders->root() + QStringLiteral("/labels.pdf");
    messages.clear();
    exportScript({QStringLiteral("pdf"), QStringLiteral("titlecontent"), QStringLiteral("numbering")}, file);
    std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(file);
    ASSERT_TRUE(doc);
    for (int p = 0; p < doc->numPages(); ++p) {
      for (const auto& box : doc->page(p)->textList()) {
        const QRectF b = box->boundingBox();
        if (box->text() == QLatin1String("CONTINUED:")) {
          ++tops;
          EXPECT_NEAR(b.left(), 108, 1);
          EXPECT_LT(b.top(), 30);
          EXPECT_GT(b.bottom(), 27);
        } else if (box->text() == QLatin1String("(CONTINUED)")) {
          ++bottoms;
          EXPECT_NEAR(b.right(), 540, 1);
          EXPECT_LT(b.top(), 752);
          EXPECT_GT(b.bottom(), 749);
        } else if (box->text() == QLatin1String("(MORE)")) {
          ++mores;
          EXPECT_NEAR(b.left(), 252, 1);
        }
      }
    }
  }
  EXPECT_GT(tops, 0);
  EXPECT_EQ(bottoms, tops);
  EXPECT_GT(mores, 0);
}

}  // namespace
