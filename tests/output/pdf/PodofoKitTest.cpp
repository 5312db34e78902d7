// The PoDoFo kit on its own: which names load, fixed pitch, widths, a file that cannot be made,
// and a written file checked by its first bytes and by qpdf.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "TestSupport.h"
#include "output/pdf/PdfKit.h"
#include "output/pdf/PdfWriter.h"

namespace {

using pdf::PdfKit;

TEST(PodofoKit, FontsLoadByStoredNameOrPostScriptNameAndKnowTheirPitch) {
  QTemporaryDir folder;
  auto kit = pdf::makePodofoKit();
  ASSERT_TRUE(kit->CreateNewPDF(folder.path() + QStringLiteral("/fonts.pdf")));
  kit->SetPageCoords(1);
  ASSERT_TRUE(kit->Append());
  const struct {
    const char* name;
    int style;
    bool loads, fixed;
  } cases[] = {
      {"Courier", PdfKit::Regular, true, true},
      {"Courier", PdfKit::BoldItalicUnderlined, true, true},
      {"Courier New", PdfKit::Bold, true, true},
      {"Helvetica", PdfKit::Regular, true, false},
      {"Times-Roman", PdfKit::Italic, true, false},
      {"LiberationSans", PdfKit::Regular, true, false},
      {"Nowhere Grotesk", PdfKit::Regular, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int handle = kit->SetFont(QLatin1String(c.name), c.style, 12, true, PdfKit::Unicode);
    EXPECT_EQ(handle >= 0, c.loads);
    if (!c.loads) continue;
    EXPECT_EQ(kit->GetActiveFont(), handle);
    EXPECT_EQ(kit->GetIsFixedPitch(), c.fixed);
    // Either code page gives the same Unicode font.
    EXPECT_EQ(kit->SetFont(QLatin1String(c.name), c.style, 12, true, PdfKit::Windows1252), handle);
  }
  // Courier Prime's advance with its fraction, the same for every Latin character.
  kit->SetFont(QStringLiteral("Courier"), PdfKit::Regular, 12, true, PdfKit::Unicode);
  const double m = kit->GetTextWidth(QStringLiteral("M"));
  EXPECT_NEAR(m, 7.2, 0.01);
  EXPECT_NE(m, int(m));
  EXPECT_DOUBLE_EQ(kit->GetTextWidth(QStringLiteral("caf\u00e9 x")), 6 * m);
}

TEST(PodofoKit, AFileIsWrittenOnlyOnClosingAndOnlyWhereItCanBe) {
  QTemporaryDir folder;
  auto missing = pdf::makePodofoKit();
  EXPECT_FALSE(missing->CreateNewPDF(folder.path() + QStringLiteral("/no such folder/a.pdf")));
  EXPECT_FALSE(missing->LastError().isEmpty());

  const QString path = folder.path() + QStringLiteral("/two.pdf");
  auto kit = pdf::makePodofoKit();
  ASSERT_TRUE(kit->CreateNewPDF(path));
  kit->SetPDFVersion(3);
  kit->SetPageWidth(612);
  kit->SetPageHeight(792);
  kit->SetPageCoords(1);
  ASSERT_TRUE(kit->Append());
  ASSERT_GE(kit->SetFont(QStringLiteral("Courier"), PdfKit::Regular, 12, true, PdfKit::Unicode), 0);
  kit->SetFillColor(PdfKit::RGB(200, 0, 0));
  kit->WriteText(72, 72, QStringLiteral("Harbour"));
  const int mark = kit->AddBookmark(QStringLiteral("Harbour"), -1, 1, true);
  EXPECT_EQ(mark, 0);
  kit->SetBookmarkDest(mark, 0, 0, 57, 0, 0);
  kit->EndPage();
  ASSERT_TRUE(kit->Append());
  kit->WriteText(72, 72, QStringLiteral("Vault"));
  EXPECT_FALSE(QFile::exists(path));
  ASSERT_TRUE(kit->CloseFile()) << kit->LastError().toStdString();
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().startsWith("%PDF-1.3"));
  QProcess qpdf;
  qpdf.start(QStringLiteral("qpdf"), {QStringLiteral("--show-npages"), path});
  ASSERT_TRUE(qpdf.waitForFinished(20000));
  EXPECT_EQ(qpdf.readAllStandardOutput().trimmed(), QByteArray("2"));
}

}  // namespace
