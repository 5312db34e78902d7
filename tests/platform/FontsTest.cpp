// The screen faces: stored names map to installed fonts, and each style gets its own face.
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/Fonts.h"

namespace {
// Dark pixels of a word drawn in the font: bold and italic faces ink differently from regular.
QImage draw(const QFont& font) {
  QImage image(200, 40, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setFont(font);
  p.setPen(Qt::black);
  p.drawText(4, 30, QStringLiteral("Hamlet"));
  return image;
}
}  // namespace

TEST(Fonts, EveryCourierStyleHasItsOwnFace) {
  testsupport::loadKnownFonts();
  platform::installFonts();
  struct Case {
    bool bold, italic;
    const char* style;
  } cases[] = {{false, false, "Regular"}, {true, false, "Bold"}, {false, true, "Italic"}, {true, true, "Bold Italic"}};
  QList<QImage> pictures;
  for (const Case& c : cases) {
    QFont font(QStringLiteral("Courier"));
    font.setPixelSize(24);
    font.setBold(c.bold);
    font.setItalic(c.italic);
    const QFontInfo info(font);
    EXPECT_EQ(info.family(), QStringLiteral("Courier Prime")) << c.style;
    EXPECT_EQ(info.styleName(), QString::fromLatin1(c.style));
    pictures.append(draw(font));
  }
  for (int a = 0; a < pictures.size(); ++a)
    for (int b = a + 1; b < pictures.size(); ++b) EXPECT_NE(pictures[a], pictures[b]) << a << " vs " << b;
}

TEST(Fonts, StoredNamesMapToTheirMetricTwins) {
  testsupport::loadKnownFonts();
  platform::installFonts();
  const std::pair<const char*, const char*> cases[] = {
      {"Courier New", "Liberation Mono"}, {"Arial", "Liberation Sans"}, {"Times New Roman", "Liberation Serif"}};
  for (const auto& [stored, installed] : cases)
    EXPECT_EQ(QFontInfo(QFont(QString::fromLatin1(stored))).family(), QString::fromLatin1(installed)) << stored;
}

TEST(Fonts, FontMenusOfferTheStoredNamesOfInstalledFontsAndSystem) {
  struct Case {
    QStringList families;
    QStringList added;
  } cases[] = {
      {{"Liberation Sans", "Courier Prime"}, {"Courier", "Arial", "System"}},
      {{"Liberation Mono", "Liberation Serif", "Arial"}, {"Courier New", "Times New Roman", "System"}},
      {{"DejaVu Sans"}, {"System"}},
      {{"System", "Courier"}, {}},
      {{}, {"System"}},
  };
  for (const Case& c : cases) {
    QStringList names = platform::withStoredNames(c.families);
    for (const QString& family : c.families) names.removeOne(family);
    names.sort();
    QStringList added = c.added;
    added.sort();
    EXPECT_EQ(names, added) << c.families.join(QLatin1Char(',')).toStdString();
  }
}
