// The picture catalogue: the pictures our tool draws at build time, one shared picture per name,
// and a missing file that gives a blank picture until it turns up.
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/Pictures.h"
#include "platform/Folders.h"

namespace {

// Points the resources folder elsewhere while it lives.
class ResourcesAt {
 public:
  explicit ResourcesAt(const QString& folder) {
    platform::setSpecialFolderOverride(platform::SpecialFolder::Resources, folder);
  }
  ~ResourcesAt() {
    platform::setSpecialFolderOverride(platform::SpecialFolder::Resources, QStringLiteral(TELLWICK_BUILD_RESOURCES));
  }
};

const char* const kNames[] = {"oicon",    "sicon",        "nicon",          "osicon",      "onicon",
                              "snicon",   "osnicon",      "stepmarker",     "sp_notes",    "sp_character",
                              "sp_script", "sp_story",    "sp_plot",        "sp_development", "sp_research",
                              "backArrow", "backArrowMask", "spiral",       "edge",
                              "sp_folder", "sp_folder_contents", "sp_folder_open", "sphole"};

}  // namespace

TEST(Pictures, EveryPictureIsDrawnAtTheSizeItsUsersExpect) {
  Pictures::Catalogue catalogue;
  for (const char* name : kNames) {
    const QImage& picture = catalogue.picture(QString::fromLatin1(name));
    EXPECT_FALSE(picture.isNull()) << name;
    // A picture that is white all over would draw nothing on a see-through row.
    bool drawn = false;
    for (int y = 0; y < picture.height() && !drawn; ++y)
      for (int x = 0; x < picture.width() && !drawn; ++x) drawn = picture.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_TRUE(drawn) << name;
  }
  const QSize icon = catalogue.picture(QStringLiteral("snicon")).size();
  for (const char* name : {"oicon", "sicon", "nicon", "osicon", "onicon", "osnicon"})
    EXPECT_EQ(catalogue.picture(QString::fromLatin1(name)).size(), icon) << name;
  // The title strip's toggle shows columns 25 to 44 of the script icon: its mark must be there.
  const QImage& script = catalogue.picture(QStringLiteral("sicon"));
  ASSERT_GE(script.width(), 45);
  int marked = 0;
  for (int y = 0; y < script.height(); ++y)
    for (int x = 25; x < 45; ++x) marked += script.pixel(x, y) != qRgb(255, 255, 255);
  EXPECT_GT(marked, 40);
  EXPECT_EQ(catalogue.picture(QStringLiteral("spiral")).width(), 51);
  EXPECT_EQ(catalogue.picture(QStringLiteral("edge")).width(), 11);
  EXPECT_EQ(catalogue.picture(QStringLiteral("backArrow")).size(), catalogue.picture(QStringLiteral("backArrowMask")).size());
}

TEST(Pictures, EveryCallHandsOutTheSamePictureAndAChangeToItIsSeenByLaterCallers) {
  Pictures::Catalogue catalogue;
  QImage& first = catalogue.picture(QStringLiteral("backArrow"));
  QImage& second = catalogue.picture(QStringLiteral("backArrow"));
  EXPECT_EQ(&first, &second);
  first.setPixelColor(0, 0, QColor(1, 2, 3));
  EXPECT_EQ(catalogue.picture(QStringLiteral("backArrow")).pixelColor(0, 0), QColor(1, 2, 3));
  // The program's own accessors share one catalogue.
  EXPECT_EQ(&Pictures::sicon(), &Pictures::sicon());
  EXPECT_EQ(&Pictures::sicon(), &Pictures::Catalogue::shared().picture(QStringLiteral("sicon")));
}

TEST(Pictures, AMissingFileGivesABlankPictureUntilTheFileIsThere) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ResourcesAt resources(folder.path());
  Pictures::Catalogue catalogue;
  QImage& missing = catalogue.picture(QStringLiteral("spiral"));
  EXPECT_TRUE(missing.isNull());
  EXPECT_EQ(missing.width(), 0);
  {
    // Drawing it draws nothing and does not fail.
    QImage target(20, 20, QImage::Format_RGB32);
    target.fill(Qt::white);
    QPainter p(&target);
    p.drawImage(0, 0, missing);
    p.end();
    EXPECT_EQ(target.pixel(5, 5), qRgb(255, 255, 255));
  }
  EXPECT_TRUE(catalogue.picture(QStringLiteral("spiral")).isNull());

  // Installed later, the file is found on the next call, and kept from then on.
  ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("pictures")));
  ASSERT_TRUE(QFile::copy(QStringLiteral(TELLWICK_BUILD_RESOURCES "/pictures/spiral.png"),
                          folder.filePath(QStringLiteral("pictures/spiral.png"))));
  QImage& found = catalogue.picture(QStringLiteral("spiral"));
  EXPECT_FALSE(found.isNull());
  const qint64 key = found.cacheKey();
  ASSERT_TRUE(QFile::remove(folder.filePath(QStringLiteral("pictures/spiral.png"))));
  EXPECT_EQ(catalogue.picture(QStringLiteral("spiral")).cacheKey(), key);
}

TEST(Pictures, NoResourcesFolderADamagedFileOrAnUnknownNameGiveBlankPictures) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  {
    ResourcesAt resources(folder.filePath(QStringLiteral("gone")));
    Pictures::Catalogue catalogue;
    EXPECT_TRUE(catalogue.picture(QStringLiteral("edge")).isNull());
  }
  ResourcesAt resources(folder.path());
  ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("pictures")));
  QFile damaged(folder.filePath(QStringLiteral("pictures/edge.png")));
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write("\x89PNG\r\n\x1a\n not really");
  damaged.close();
  Pictures::Catalogue catalogue;
  EXPECT_TRUE(catalogue.picture(QStringLiteral("edge")).isNull());
  EXPECT_TRUE(catalogue.picture(QStringLiteral("noSuchPicture")).isNull());
}

TEST(Pictures, AGifNameIsLookedForAsTheDrawnPng) {
  EXPECT_EQ(Pictures::Catalogue::fileFor(QStringLiteral("backArrowMask")), QStringLiteral("pictures/backArrowMask.png"));
  EXPECT_EQ(Pictures::Catalogue::fileFor(QStringLiteral("sp_development")), QStringLiteral("pictures/sp_development.png"));
  EXPECT_EQ(Pictures::Catalogue::fileFor(QStringLiteral("unknown")), QString());
}

TEST(Pictures, MakingTransparentClearsPureWhiteOnly) {
  QImage picture(3, 1, QImage::Format_RGB32);
  picture.setPixelColor(0, 0, QColor(255, 255, 255));
  picture.setPixelColor(1, 0, QColor(254, 254, 254));
  picture.setPixelColor(2, 0, QColor(10, 20, 30));
  Pictures::makeTransparent(picture);
  EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
  EXPECT_EQ(picture.pixel(1, 0), qRgb(254, 254, 254));
  EXPECT_EQ(picture.pixel(2, 0), qRgb(10, 20, 30));
  QImage none;
  Pictures::makeTransparent(none);
  EXPECT_TRUE(none.isNull());
}

TEST(Pictures, TheOptionPanePicturesFitWhereThePaneDrawsThem) {
  Pictures::Catalogue catalogue;
  const struct {
    const char* name;
    QSize size;
  } sizes[] = {{"OpenDrawer", {20, 18}},     {"OpenDrawerMask", {20, 18}}, {"CloseDrawer", {20, 18}},
               {"CloseDrawerMask", {20, 18}}, {"radioon", {24, 24}},       {"radiooff", {24, 24}},
               {"checkboxon", {24, 32}},      {"checkboxoff", {24, 32}}};
  for (const auto& s : sizes) EXPECT_EQ(catalogue.picture(QString::fromLatin1(s.name)).size(), s.size) << s.name;
  // The state pictures' white is see-through; the swatch's square inside the box is solid.
  for (const char* name : {"radioon", "radiooff", "checkboxon", "checkboxoff"})
    EXPECT_EQ(qAlpha(catalogue.picture(QString::fromLatin1(name)).pixel(0, 0)), 0) << name;
  EXPECT_EQ(qAlpha(catalogue.picture(QStringLiteral("checkboxoff")).pixel(10, 17)), 255);
  // A mask is black exactly where its mark is drawn.
  for (const char* mark : {"OpenDrawer", "CloseDrawer"}) {
    const QImage& picture = catalogue.picture(QString::fromLatin1(mark));
    const QImage& mask = catalogue.picture(QString::fromLatin1(mark) + QStringLiteral("Mask"));
    int shown = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        const bool drawn = picture.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_EQ(drawn, mask.pixel(x, y) == qRgb(0, 0, 0)) << mark << " " << x << "," << y;
        shown += drawn;
      }
    EXPECT_GT(shown, 20) << mark;
  }
}
