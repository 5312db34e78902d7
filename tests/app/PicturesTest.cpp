// The picture catalogue: the pictures our tool draws at build time, one shared picture per name,
// and a missing file that gives a blank picture until it turns up.
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QSet>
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

TEST(Pictures, EveryCatalogueEntryIsAPngOfItsListedSizeUnderItsGivenName) {
  // A toolbar strip holds the 32-pixel icon and its mask side by side.
  const QSize strip(64, 32);
  const struct {
    const char* name;
    const char* file;
    QSize size;
  } table[] = {
      {"first", "first.png", strip}, {"back", "back.png", strip}, {"add", "add.png", strip},
      {"delete", "delete.png", strip}, {"forward", "forward.png", strip}, {"last", "last.png", strip},
      {"up", "up.png", strip}, {"down", "down.png", strip}, {"newdoc", "newdoc.png", strip},
      {"opendoc", "opendoc.png", strip}, {"savedoc", "savedoc.png", strip}, {"printer", "printer.png", strip},
      {"cut", "cut.png", strip}, {"copy", "copy.png", strip}, {"paste", "paste.png", strip},
      {"spellcheck", "spellcheck.png", strip}, {"thesaurus", "thesaurus.png", strip}, {"find", "find.png", strip},
      {"undo", "undo.png", strip}, {"redo", "redo.png", strip}, {"bold", "bold.png", strip},
      {"italic", "italic.png", strip}, {"underline", "underline.png", strip},
      {"togglecase", "togglecase.png", strip}, {"strikeout", "strikeout.png", strip},
      {"leftalign", "leftalign.png", strip}, {"centeralign", "centeralign.png", strip},
      {"rightalign", "rightalign.png", strip}, {"justifyalign", "justifyalign.png", strip},
      {"splitscreen", "splitscreen.png", strip}, {"printerpreview", "printerpreview.png", strip},
      {"cog", "cog.png", strip}, {"firstIcon", "firstIcon.png", strip}, {"backIcon", "backIcon.png", strip},
      {"forwardIcon", "forwardIcon.png", strip}, {"lastIcon", "lastIcon.png", strip},
      {"singlepage", "singlepage.png", strip}, {"doublepage", "doublepage.png", strip},
      {"fullpageicon", "fullpageicon.png", strip}, {"pagewidthicon", "pagewidthicon.png", strip},
      {"zoomin", "zoomin.png", strip}, {"zoomout", "zoomout.png", strip},
      {"fullscreenicon", "fullscreenicon.png", strip}, {"closepreview", "closepreview.png", strip},
      {"tabbg", "tabbg.png", {4, 20}}, {"greytabsmall", "greytabsmall.png", {78, 20}},
      {"bluetabsmall", "bluetabsmall.png", {78, 20}}, {"greytab", "greytab.png", {104, 30}},
      {"bluetab", "bluetab.png", {104, 30}}, {"splitter", "splitter.png", {9, 32}}, {"dimple", "dimple.png", {14, 7}},
      {"spiral", "spiral.png", {51, 18}}, {"edge", "edge.png", {11, 8}}, {"sphole", "sphole.png", {24, 37}},
      {"oicon", "oicon.png", {58, 16}}, {"sicon", "sicon.png", {58, 16}}, {"nicon", "nicon.png", {58, 16}},
      {"osicon", "osicon.png", {58, 16}}, {"onicon", "onicon.png", {58, 16}}, {"snicon", "snicon.png", {58, 16}},
      {"osnicon", "osnicon.png", {58, 16}}, {"backArrow", "backArrow.png", {12, 12}},
      {"backArrowMask", "backArrowMask.png", {12, 12}}, {"stepmarker", "stepmarker.png", {60, 16}},
      {"sp_notes", "sp_notes.png", {16, 16}}, {"sp_character", "sp_character.png", {16, 16}},
      {"sp_script", "sp_script.png", {16, 16}}, {"sp_story", "sp_story.png", {16, 16}},
      {"sp_plot", "sp_plot.png", {16, 16}}, {"sp_development", "sp_development.png", {16, 16}},
      {"sp_research", "sp_research.png", {16, 16}}, {"sp_folder", "sp_folder.png", {16, 16}},
      {"sp_folder_contents", "sp_folder_contents.png", {16, 16}}, {"sp_folder_open", "sp_folder_open.png", {16, 16}},
      {"progresspattern", "progresspattern3.png", {16, 14}}, {"purplearrow", "purplearrow.png", {10, 25}},
      {"greyarrow", "greyarrow.png", {10, 25}}, {"arrowdown", "arrow-down.png", {9, 5}}, {"arrow", "arrow.png", {8, 9}},
      {"radiooff", "radiooff.png", {24, 24}}, {"radioon", "radioon.png", {24, 24}},
      {"checkboxoff", "checkboxoff.png", {24, 32}}, {"checkboxon", "checkboxon.png", {24, 32}},
      {"OpenDrawer", "OpenDrawer.png", {20, 18}}, {"OpenDrawerMask", "OpenDrawerMask.png", {20, 18}},
      {"CloseDrawer", "CloseDrawer.png", {20, 18}}, {"CloseDrawerMask", "CloseDrawerMask.png", {20, 18}},
      {"splash", "tellwick-splash.png", {500, 325}}, {"greyball", "greyball.png", {26, 26}},
      {"blueball", "blueball.png", {26, 26}}, {"lightbulb", "lightbulb.png", {39, 55}},
      {"gsbuttonblue", "gsbuttonblue.png", {80, 25}}, {"gsbuttongrey", "gsbuttongrey.png", {80, 25}},
      {"overviewPic", "tellwick-overviewPic.png", {438, 305}}, {"interfacePic", "tellwick-interfacePic.png", {438, 305}},
      {"outlinePic", "tellwick-outlinePic.png", {438, 305}},
      {"charactersPic", "tellwick-charactersPic.png", {438, 305}},
      {"screenplayPic", "tellwick-screenplayPic.png", {438, 305}},
      {"organizePic", "tellwick-organizePic.png", {438, 305}}, {"glossaryPic", "tellwick-glossaryPic.png", {438, 305}},
      {"presentPic", "tellwick-presentPic.png", {438, 305}}, {"undoThes", "undoThes.png", {16, 16}},
      {"undoThesgrey", "undoThesgrey.png", {16, 16}}, {"undoThesmask", "undoThesmask.png", {16, 16}},
      {"redoThes", "redoThes.png", {16, 16}}, {"redoThesgrey", "redoThesgrey.png", {16, 16}},
      {"redoThesmask", "redoThesmask.png", {16, 16}}, {"OSIcon64x64", "OSXIcon64x64.png", {64, 64}},
      {"OSIcon64x64Mask", "OSXIcon64x64Mask.png", {64, 64}}, {"RemoveImage", "RemoveImage.png", {16, 16}},
  };
  ASSERT_EQ(std::size(table), Pictures::Catalogue::entries().size());
  Pictures::Catalogue catalogue;
  for (const auto& row : table) {
    const QString name = QString::fromLatin1(row.name);
    const QString file = QStringLiteral("pictures/") + QString::fromLatin1(row.file);
    EXPECT_EQ(Pictures::Catalogue::fileFor(name), file) << row.name;
    QImageReader reader(QStringLiteral(TELLWICK_BUILD_RESOURCES "/") + file);
    EXPECT_EQ(reader.format(), QByteArray("png")) << row.file;
    EXPECT_EQ(reader.size(), row.size) << row.file;
    QImage& picture = catalogue.picture(name);
    EXPECT_EQ(picture.size(), row.size) << row.name;
    EXPECT_EQ(&picture, &catalogue.picture(name)) << row.name;
  }
  // White is made see-through for the six small marks only.
  const QSet<QString> transparent = {QStringLiteral("arrow"), QStringLiteral("radiooff"), QStringLiteral("radioon"),
                                     QStringLiteral("checkboxoff"), QStringLiteral("checkboxon"),
                                     QStringLiteral("arrowdown")};
  for (const auto& entry : Pictures::Catalogue::entries())
    EXPECT_EQ(entry.transparent, transparent.contains(QString::fromLatin1(entry.name))) << entry.name;
  EXPECT_EQ(qAlpha(catalogue.picture(QStringLiteral("arrowdown")).pixel(0, 4)), 0);
  EXPECT_EQ(qAlpha(catalogue.picture(QStringLiteral("greyball")).pixel(0, 0)), 255);
  // The accessors reach the shared catalogue under the listed names.
  EXPECT_EQ(&Pictures::delete_(), &Pictures::Catalogue::shared().picture(QStringLiteral("delete")));
  EXPECT_EQ(&Pictures::progresspattern(), &Pictures::Catalogue::shared().picture(QStringLiteral("progresspattern")));
}

TEST(Pictures, AToolbarStripGivesItsIconSeeThroughWhereTheMaskIsWhite) {
  const QImage& strip = Pictures::Catalogue::shared().picture(QStringLiteral("cut"));
  ASSERT_EQ(strip.size(), QSize(64, 32));
  const QImage icon = Pictures::stripIcon(strip);
  ASSERT_EQ(icon.size(), QSize(32, 32));
  int shown = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const bool masked = strip.pixel(32 + x, y) == qRgb(0, 0, 0);
      EXPECT_EQ(qAlpha(icon.pixel(x, y)) > 0, masked && qAlpha(strip.pixel(x, y)) > 0) << x << "," << y;
      shown += masked;
    }
  EXPECT_GT(shown, 40);
  // A square picture and a blank one pass through unchanged.
  const QImage& square = Pictures::Catalogue::shared().picture(QStringLiteral("sp_plot"));
  EXPECT_EQ(Pictures::stripIcon(square).cacheKey(), square.cacheKey());
  EXPECT_TRUE(Pictures::stripIcon(QImage()).isNull());
}
