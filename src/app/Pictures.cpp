#include "app/Pictures.h"

#include <QDir>
#include <QFileInfo>
#include <iterator>

#include "platform/Folders.h"

namespace Pictures {

namespace {

// The names the code asks for and the files that hold them; only the six small marks drawn over
// coloured rows are made see-through.
constexpr Entry kEntries[] = {
    // The main window's toolbars: strips of the icon and its mask.
    {"first", "first.gif", false},
    {"back", "back.gif", false},
    {"add", "add.gif", false},
    {"delete", "delete.gif", false},
    {"forward", "forward.gif", false},
    {"last", "last.gif", false},
    {"up", "up.gif", false},
    {"down", "down.gif", false},
    {"newdoc", "newdoc.gif", false},
    {"opendoc", "opendoc.gif", false},
    {"savedoc", "savedoc.gif", false},
    {"printer", "printer.gif", false},
    {"cut", "cut.gif", false},
    {"copy", "copy.gif", false},
    {"paste", "paste.gif", false},
    {"spellcheck", "spellcheck.gif", false},
    {"thesaurus", "thesaurus.gif", false},
    {"find", "find.gif", false},
    {"undo", "undo.gif", false},
    {"redo", "redo.gif", false},
    {"bold", "bold.gif", false},
    {"italic", "italic.gif", false},
    {"underline", "underline.gif", false},
    {"togglecase", "togglecase.gif", false},
    {"strikeout", "strikeout.gif", false},
    {"leftalign", "leftalign.gif", false},
    {"centeralign", "centeralign.gif", false},
    {"rightalign", "rightalign.gif", false},
    {"justifyalign", "justifyalign.gif", false},
    {"splitscreen", "splitscreen.gif", false},
    // The print preview's toolbar.
    {"printerpreview", "printerpreview.gif", false},
    {"cog", "cog.gif", false},
    {"firstIcon", "firstIcon.gif", false},
    {"backIcon", "backIcon.gif", false},
    {"forwardIcon", "forwardIcon.gif", false},
    {"lastIcon", "lastIcon.gif", false},
    {"singlepage", "singlepage.gif", false},
    {"doublepage", "doublepage.gif", false},
    {"fullpageicon", "fullpageicon.gif", false},
    {"pagewidthicon", "pagewidthicon.gif", false},
    {"zoomin", "zoomin.gif", false},
    {"zoomout", "zoomout.gif", false},
    {"fullscreenicon", "fullscreenicon.gif", false},
    {"closepreview", "closepreview.gif", false},
    // The panel tab strip, the divider and the notebook.
    {"tabbg", "tabbg.gif", false},
    {"greytabsmall", "greytabsmall.gif", false},
    {"bluetabsmall", "bluetabsmall.gif", false},
    {"greytab", "greytab.gif", false},
    {"bluetab", "bluetab.gif", false},
    {"splitter", "splitter.gif", false},
    {"dimple", "dimple.gif", false},
    {"spiral", "spiral.gif", false},
    {"edge", "edge.gif", false},
    {"sphole", "sphole.gif", false},
    // The step and note lists.
    {"oicon", "oicon.gif", false},
    {"sicon", "sicon.gif", false},
    {"nicon", "nicon.gif", false},
    {"osicon", "osicon.gif", false},
    {"onicon", "onicon.gif", false},
    {"snicon", "snicon.gif", false},
    {"osnicon", "osnicon.gif", false},
    {"backArrow", "backArrow.gif", false},
    {"backArrowMask", "backArrowMask.gif", false},
    {"stepmarker", "stepmarker.gif", false},
    {"sp_notes", "sp_notes.gif", false},
    {"sp_character", "sp_character.gif", false},
    {"sp_script", "sp_script.gif", false},
    {"sp_story", "sp_story.gif", false},
    {"sp_plot", "sp_plot.gif", false},
    {"sp_development", "sp_development.gif", false},
    {"sp_research", "sp_research.gif", false},
    {"sp_folder", "sp_folder.gif", false},
    {"sp_folder_contents", "sp_folder_contents.gif", false},
    {"sp_folder_open", "sp_folder_open.gif", false},
    // The status bar and the output windows' header line.
    {"progresspattern", "progresspattern3.gif", false},
    {"purplearrow", "purplearrow.gif", false},
    {"greyarrow", "greyarrow.gif", false},
    {"arrowdown", "arrow-down.gif", true},
    {"arrow", "arrow.gif", true},
    // The option pane.
    {"radiooff", "radiooff.gif", true},
    {"radioon", "radioon.gif", true},
    {"checkboxoff", "checkboxoff.gif", true},
    {"checkboxon", "checkboxon.gif", true},
    {"OpenDrawer", "OpenDrawer.gif", false},
    {"OpenDrawerMask", "OpenDrawerMask.gif", false},
    {"CloseDrawer", "CloseDrawer.gif", false},
    {"CloseDrawerMask", "CloseDrawerMask.gif", false},
    // The splash, tip and getting-started windows.
    {"splash", "tellwick-splash.jpg", false},
    {"greyball", "greyball.gif", false},
    {"blueball", "blueball.gif", false},
    {"lightbulb", "lightbulb.jpg", false},
    {"gsbuttonblue", "gsbuttonblue.gif", false},
    {"gsbuttongrey", "gsbuttongrey.gif", false},
    {"overviewPic", "tellwick-overviewPic.gif", false},
    {"interfacePic", "tellwick-interfacePic.gif", false},
    {"outlinePic", "tellwick-outlinePic.gif", false},
    {"charactersPic", "tellwick-charactersPic.gif", false},
    {"screenplayPic", "tellwick-screenplayPic.gif", false},
    {"organizePic", "tellwick-organizePic.gif", false},
    {"glossaryPic", "tellwick-glossaryPic.gif", false},
    {"presentPic", "tellwick-presentPic.gif", false},
    // The thesaurus window, the save prompt and the names wizard.
    {"undoThes", "undoThes.gif", false},
    {"undoThesgrey", "undoThesgrey.gif", false},
    {"undoThesmask", "undoThesmask.gif", false},
    {"redoThes", "redoThes.gif", false},
    {"redoThesgrey", "redoThesgrey.gif", false},
    {"redoThesmask", "redoThesmask.gif", false},
    {"OSIcon64x64", "OSXIcon64x64.png", false},
    {"OSIcon64x64Mask", "OSXIcon64x64Mask.png", false},
    {"RemoveImage", "RemoveImage.jpg", false},
};
constexpr int kCount = int(std::size(kEntries));

int indexOf(const QString& name) {
  for (int i = 0; i < kCount; ++i)
    if (name == QLatin1String(kEntries[i].name)) return i;
  return -1;
}

// Our pictures are drawn as PNG: a name given as ".gif" or ".jpg" keeps its base name.
QString drawnFile(const char* file) {
  QString name = QString::fromLatin1(file);
  if (name.endsWith(QLatin1String(".gif")) || name.endsWith(QLatin1String(".jpg")))
    name = name.left(name.size() - 4) + QStringLiteral(".png");
  return QStringLiteral("pictures/") + name;
}

}  // namespace

Catalogue::Catalogue() : slots_(kCount) {}

Catalogue& Catalogue::shared() {
  static Catalogue catalogue;
  return catalogue;
}

QString Catalogue::fileFor(const QString& name) {
  const int i = indexOf(name);
  return i < 0 ? QString() : drawnFile(kEntries[i].file);
}

QImage& Catalogue::picture(const QString& name) {
  const int i = indexOf(name);
  if (i < 0) {
    unknown_ = QImage();
    return unknown_;
  }
  QImage& slot = slots_[size_t(i)];
  if (!slot.isNull()) return slot;
  // The folder is asked for anew on every try, so a picture installed later is found.
  const QString folder = platform::specialFolder(platform::SpecialFolder::Resources);
  if (folder.isEmpty()) return slot;
  const QString path = QDir(folder).filePath(drawnFile(kEntries[i].file));
  if (!QFileInfo(path).isFile() || !slot.load(path)) {
    slot = QImage();
    return slot;
  }
  if (kEntries[i].transparent) makeTransparent(slot);
  return slot;
}

void makeTransparent(QImage& picture) {
  if (picture.isNull()) return;
  if (picture.format() != QImage::Format_ARGB32) picture = picture.convertToFormat(QImage::Format_ARGB32);
  const QRgb white = qRgb(255, 255, 255);
  for (int y = 0; y < picture.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x)
      if (line[x] == white) line[x] = qRgba(0, 0, 0, 0);
  }
}

const std::vector<Entry>& Catalogue::entries() {
  static const std::vector<Entry> all(std::begin(kEntries), std::end(kEntries));
  return all;
}

QImage stripIcon(const QImage& picture) {
  if (picture.isNull() || picture.width() != 2 * picture.height()) return picture;
  const int side = picture.height();
  QImage icon = picture.copy(0, 0, side, side).convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < side; ++y) {
    auto* line = reinterpret_cast<QRgb*>(icon.scanLine(y));
    for (int x = 0; x < side; ++x) {
      // Grey m in the mask lets 255 - m of the icon through.
      const int through = 255 - qGray(picture.pixel(side + x, y));
      const QRgb c = line[x];
      line[x] = qRgba(qRed(c), qGreen(c), qBlue(c), qAlpha(c) * through / 255);
    }
  }
  return icon;
}

#define TW_PICTURE(accessor, name) \
  QImage& accessor() { return Catalogue::shared().picture(QStringLiteral(name)); }
TW_PICTURE(first, "first")
TW_PICTURE(back, "back")
TW_PICTURE(add, "add")
TW_PICTURE(delete_, "delete")
TW_PICTURE(forward, "forward")
TW_PICTURE(last, "last")
TW_PICTURE(up, "up")
TW_PICTURE(down, "down")
TW_PICTURE(newdoc, "newdoc")
TW_PICTURE(opendoc, "opendoc")
TW_PICTURE(savedoc, "savedoc")
TW_PICTURE(printer, "printer")
TW_PICTURE(cut, "cut")
TW_PICTURE(copy, "copy")
TW_PICTURE(paste, "paste")
TW_PICTURE(spellcheck, "spellcheck")
TW_PICTURE(thesaurus, "thesaurus")
TW_PICTURE(find, "find")
TW_PICTURE(undo, "undo")
TW_PICTURE(redo, "redo")
TW_PICTURE(bold, "bold")
TW_PICTURE(italic, "italic")
TW_PICTURE(underline, "underline")
TW_PICTURE(togglecase, "togglecase")
TW_PICTURE(strikeout, "strikeout")
TW_PICTURE(leftalign, "leftalign")
TW_PICTURE(centeralign, "centeralign")
TW_PICTURE(rightalign, "rightalign")
TW_PICTURE(justifyalign, "justifyalign")
TW_PICTURE(splitscreen, "splitscreen")
TW_PICTURE(printerpreview, "printerpreview")
TW_PICTURE(cog, "cog")
TW_PICTURE(firstIcon, "firstIcon")
TW_PICTURE(backIcon, "backIcon")
TW_PICTURE(forwardIcon, "forwardIcon")
TW_PICTURE(lastIcon, "lastIcon")
TW_PICTURE(singlepage, "singlepage")
TW_PICTURE(doublepage, "doublepage")
TW_PICTURE(fullpageicon, "fullpageicon")
TW_PICTURE(pagewidthicon, "pagewidthicon")
TW_PICTURE(zoomin, "zoomin")
TW_PICTURE(zoomout, "zoomout")
TW_PICTURE(fullscreenicon, "fullscreenicon")
TW_PICTURE(closepreview, "closepreview")
TW_PICTURE(tabbg, "tabbg")
TW_PICTURE(greytabsmall, "greytabsmall")
TW_PICTURE(bluetabsmall, "bluetabsmall")
TW_PICTURE(greytab, "greytab")
TW_PICTURE(bluetab, "bluetab")
TW_PICTURE(splitter, "splitter")
TW_PICTURE(dimple, "dimple")
TW_PICTURE(spiral, "spiral")
TW_PICTURE(edge, "edge")
TW_PICTURE(sphole, "sphole")
TW_PICTURE(oicon, "oicon")
TW_PICTURE(sicon, "sicon")
TW_PICTURE(nicon, "nicon")
TW_PICTURE(osicon, "osicon")
TW_PICTURE(onicon, "onicon")
TW_PICTURE(snicon, "snicon")
TW_PICTURE(osnicon, "osnicon")
TW_PICTURE(backArrow, "backArrow")
TW_PICTURE(backArrowMask, "backArrowMask")
TW_PICTURE(stepmarker, "stepmarker")
TW_PICTURE(sp_notes, "sp_notes")
TW_PICTURE(sp_character, "sp_character")
TW_PICTURE(sp_script, "sp_script")
TW_PICTURE(sp_story, "sp_story")
TW_PICTURE(sp_plot, "sp_plot")
TW_PICTURE(sp_development, "sp_development")
TW_PICTURE(sp_research, "sp_research")
TW_PICTURE(sp_folder, "sp_folder")
TW_PICTURE(sp_folder_contents, "sp_folder_contents")
TW_PICTURE(sp_folder_open, "sp_folder_open")
TW_PICTURE(progresspattern, "progresspattern")
TW_PICTURE(purplearrow, "purplearrow")
TW_PICTURE(greyarrow, "greyarrow")
TW_PICTURE(arrowdown, "arrowdown")
TW_PICTURE(arrow, "arrow")
TW_PICTURE(radiooff, "radiooff")
TW_PICTURE(radioon, "radioon")
TW_PICTURE(checkboxoff, "checkboxoff")
TW_PICTURE(checkboxon, "checkboxon")
TW_PICTURE(OpenDrawer, "OpenDrawer")
TW_PICTURE(OpenDrawerMask, "OpenDrawerMask")
TW_PICTURE(CloseDrawer, "CloseDrawer")
TW_PICTURE(CloseDrawerMask, "CloseDrawerMask")
TW_PICTURE(splash, "splash")
TW_PICTURE(greyball, "greyball")
TW_PICTURE(blueball, "blueball")
TW_PICTURE(lightbulb, "lightbulb")
TW_PICTURE(gsbuttonblue, "gsbuttonblue")
TW_PICTURE(gsbuttongrey, "gsbuttongrey")
TW_PICTURE(overviewPic, "overviewPic")
TW_PICTURE(interfacePic, "interfacePic")
TW_PICTURE(outlinePic, "outlinePic")
TW_PICTURE(charactersPic, "charactersPic")
TW_PICTURE(screenplayPic, "screenplayPic")
TW_PICTURE(organizePic, "organizePic")
TW_PICTURE(glossaryPic, "glossaryPic")
TW_PICTURE(presentPic, "presentPic")
TW_PICTURE(undoThes, "undoThes")
TW_PICTURE(undoThesgrey, "undoThesgrey")
TW_PICTURE(undoThesmask, "undoThesmask")
TW_PICTURE(redoThes, "redoThes")
TW_PICTURE(redoThesgrey, "redoThesgrey")
TW_PICTURE(redoThesmask, "redoThesmask")
TW_PICTURE(OSIcon64x64, "OSIcon64x64")
TW_PICTURE(OSIcon64x64Mask, "OSIcon64x64Mask")
TW_PICTURE(RemoveImage, "RemoveImage")
#undef TW_PICTURE

}  // namespace Pictures
