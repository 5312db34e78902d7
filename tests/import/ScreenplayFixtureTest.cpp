// Our own five-page screenplay, with its page furniture, imported from every form we keep of it:
// each paragraph comes out with the element its writer marked by hand.

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "../mainwindow/MainWindowFixture.h"
#include "app/Methods.h"
#include "editor/CanvasFieldGlobals.h"
#include "import/ImportModule.h"
#include "mainwindow/OutlineWindow.h"
#include "undo/UndoableListbox.h"

namespace {

QString fixture(const QString& name) {
  return QStringLiteral(TELLWICK_SOURCE_DIR "/tests/import/fixtures/") + name;
}

struct Paragraph {
  int element;
  QString text;
  bool operator==(const Paragraph& o) const { return element == o.element && text == o.text; }
};

std::ostream& operator<<(std::ostream& os, const Paragraph& p) {
  return os << p.element << " " << p.text.toStdString();
}

std::vector<Paragraph> marked() {
  QFile f(fixture(QStringLiteral("low-tide.elements")));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  std::vector<Paragraph> out;
  for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    out.push_back({line.section(QLatin1Char('\t'), 0, 0).toInt(), line.section(QLatin1Char('\t'), 1)});
  }
  return out;
}

// The paragraphs of a script cell with the element of each one's record.
std::vector<Paragraph> paragraphs(const QString& text, const QString& style) {
  const QStringList texts = text.split(QChar(13));
  const QStringList records = style.split(QChar(0x00AC), Qt::SkipEmptyParts);
  EXPECT_EQ(texts.size(), records.size());
  std::vector<Paragraph> out;
  for (qsizetype i = 0; i < std::min(texts.size(), records.size()); ++i) {
    const QString flags = records[i].section(QLatin1Char('|'), 1);
    QString t = texts[i];
    // Typographic quotes of the word-processor copy read as the typed ones.
    t.replace(QChar(0x2019), QLatin1Char('\'')).replace(QChar(0x201C), QLatin1Char('"')).replace(QChar(0x201D), QLatin1Char('"'));
    out.push_back({flags.mid(13, 1).toInt(), t});
  }
  return out;
}

struct Form {
  const char* file;
  const char* type;
  const char* encoding;
};

class Screenplay : public mainwindowtest::MainWindowTest, public ::testing::WithParamInterface<Form> {
 protected:
  void importScript(bool split) {
    const Form& form = GetParam();
    ImportModule::importFile = fixture(QString::fromUtf8(form.file));
    ImportModule::importFileType = QString::fromUtf8(form.type);
    ImportModule::importEncoding = QString::fromUtf8(form.encoding);
    ImportModule::importOutline = false;
    ImportModule::splitImportData = split;
    Methods::msgBoxHook = [](const Methods::MsgBoxRequest& r) { ADD_FAILURE() << r.explanation.toStdString(); };
    ImportModule::Import();
  }
};

TEST_P(Screenplay, EveryParagraphHasTheElementItsWriterMarked) {
  importScript(false);
  ASSERT_EQ(list->ListCount(), 1);
  EXPECT_EQ(list->Cell(0, 1), QStringLiteral("FADE IN:"));
  const std::vector<Paragraph> got = paragraphs(list->Cell(0, 6), list->Cell(0, 7));
  const std::vector<Paragraph> want = marked();
  for (std::size_t i = 0; i < std::max(got.size(), want.size()); ++i) {
    if (i >= got.size() || i >= want.size() || !(got[i] == want[i])) {
      ADD_FAILURE() << "first difference at paragraph " << i << ": got "
                    << (i < got.size() ? got[i] : Paragraph{-1, {}}) << ", marked "
                    << (i < want.size() ? want[i] : Paragraph{-1, {}});
      break;
    }
  }
  EXPECT_EQ(got.size(), want.size());
}

TEST_P(Screenplay, SplitIntoOneStepPerSceneNamedByItsHeading) {
  importScript(true);
  QStringList titles;
  for (int r = 0; r < list->ListCount(); ++r) titles << list->Cell(r, 1);
  EXPECT_EQ(titles, (QStringList{QStringLiteral("FADE IN:"), QStringLiteral("EXT. HARROW POINT PIER - NIGHT"),
                                 QStringLiteral("INT. HARBOUR OFFICE - NIGHT"),
                                 QStringLiteral("EXT. HARROW POINT PIER - CONTINUOUS"),
                                 QStringLiteral("INT. MARGARET LANE - WHEELHOUSE - NIGHT"),
                                 QStringLiteral("EXT. HARROW POINT PIER - NIGHT")}));
  // The script learned its places, people and transitions.
  for (const char* name : {"MAYA", "TOMAS", "RADIO VOICE"})
    EXPECT_TRUE(CanvasFieldGlobals::ACCharacters.contains(QString::fromUtf8(name))) << name;
  for (const char* place : {"HARROW POINT PIER", "HARBOUR OFFICE", "MARGARET LANE"})
    EXPECT_TRUE(CanvasFieldGlobals::ACLocations.contains(QString::fromUtf8(place))) << place;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, Screenplay,
    ::testing::Values(Form{"low-tide.txt", "TXT", "UTF-8"}, Form{"low-tide-utf8-bom-crlf.txt", "TXT", "UTF-8"},
                      Form{"low-tide-cp1252-crlf.txt", "TXT", "Windows Latin1"},
                      Form{"low-tide-macroman-lf.txt", "TXT", "Mac Roman"}, Form{"low-tide.rtf", "RTF", "Mac Roman"},
                      Form{"low-tide-groff.pdf", "PDF", ""}),
    [](const ::testing::TestParamInfo<Form>& info) {
      return QString::fromUtf8(info.param.file).replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QString())
          .toStdString();
    });

}  // namespace

namespace {

class PdfRefusals : public mainwindowtest::MainWindowTest {};

TEST_F(PdfRefusals, LockedForbiddenDamagedOrForeignPdfsSayWhyAndChangeNothing) {
  const QString damaged = QDir(folders->root()).filePath(QStringLiteral("damaged.pdf"));
  {
    QFile in(fixture(QStringLiteral("low-tide-groff.pdf")));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QFile out(damaged);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(in.readAll().left(300));
  }
  struct Case {
    QString file;
    const char* message;
    const char* explanation;
  } cases[] = {
      {fixture(QStringLiteral("low-tide-locked.pdf")), "PDF Import Failed", "A password is required to open this document."},
      {fixture(QStringLiteral("low-tide-noextract.pdf")), "PDF Import Failed",
       "Extracting content from this document is not allowed."},
      {damaged, "File Import Failed", "There is no data to import."},
      {fixture(QStringLiteral("low-tide.rtf")), "File Import Failed", "There is no data to import."},
  };
  std::vector<Methods::MsgBoxRequest> shown;
  Methods::msgBoxHook = [&](const Methods::MsgBoxRequest& r) { shown.push_back(r); };
  list->setCell(0, 1, QStringLiteral("Untouched"));
  for (const Case& c : cases) {
    shown.clear();
    ImportModule::importFile = c.file;
    ImportModule::importFileType = QStringLiteral("PDF");
    ImportModule::Import();
    ASSERT_EQ(shown.size(), 1u) << c.explanation;
    EXPECT_EQ(shown[0].title, QStringLiteral("File Import Failed"));
    EXPECT_EQ(shown[0].message, QString::fromUtf8(c.message));
    EXPECT_EQ(shown[0].explanation, QString::fromUtf8(c.explanation));
    EXPECT_EQ(list->ListCount(), 1);
    EXPECT_EQ(list->Cell(0, 1), QStringLiteral("Untouched"));
    EXPECT_FALSE(Methods::ProcessingData);
  }
}

}  // namespace
