#include "app/Pictures.h"

#include <QDir>
#include <QFileInfo>
#include <iterator>

#include "platform/Folders.h"

namespace Pictures {

namespace {

// Later pictures join this table; their users call them through an accessor of the same name.
constexpr Entry kEntries[] = {
    {"oicon", "oicon.gif", false},
    {"sicon", "sicon.gif", false},
    {"nicon", "nicon.gif", false},
    {"osicon", "osicon.gif", false},
    {"onicon", "onicon.gif", false},
    {"snicon", "snicon.gif", false},
    {"osnicon", "osnicon.gif", false},
    {"stepmarker", "stepmarker.gif", false},
    {"sp_notes", "sp_notes.gif", false},
    {"sp_character", "sp_character.gif", false},
    {"sp_script", "sp_script.gif", false},
    {"sp_story", "sp_story.gif", false},
    {"sp_plot", "sp_plot.gif", false},
    {"sp_development", "sp_development.gif", false},
    {"sp_research", "sp_research.gif", false},
    {"backArrow", "backArrow.gif", false},
    {"backArrowMask", "backArrowMask.gif", false},
    {"spiral", "spiral.gif", false},
    {"edge", "edge.gif", false},
    {"sp_folder", "sp_folder.gif", true},
    {"sp_folder_contents", "sp_folder_contents.gif", true},
    {"sp_folder_open", "sp_folder_open.gif", true},
    {"sphole", "sphole.gif", false},
    // The toolbars' buttons.
    {"newdoc", "newdoc.png", false},
    {"opendoc", "opendoc.png", false},
    {"savedoc", "savedoc.png", false},
    {"printer", "printer.png", false},
    {"cut", "cut.png", false},
    {"copy", "copy.png", false},
    {"paste", "paste.png", false},
    {"spellcheck", "spellcheck.png", false},
    {"thesaurus", "thesaurus.png", false},
    {"find", "find.png", false},
    {"undo", "undo.png", false},
    {"redo", "redo.png", false},
    {"bold", "bold.png", false},
    {"italic", "italic.png", false},
    {"underline", "underline.png", false},
    {"togglecase", "togglecase.png", false},
    {"strikeout", "strikeout.png", false},
    {"leftalign", "leftalign.png", false},
    {"centeralign", "centeralign.png", false},
    {"rightalign", "rightalign.png", false},
    {"justifyalign", "justifyalign.png", false},
    {"splitscreen", "splitscreen.png", false},
    {"firststep", "firststep.png", false},
    {"stepback", "stepback.png", false},
    {"addstep", "addstep.png", false},
    {"deletestep", "deletestep.png", false},
    {"stepforward", "stepforward.png", false},
    {"laststep", "laststep.png", false},
    {"stepup", "stepup.png", false},
    {"stepdown", "stepdown.png", false},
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
    // The thesaurus window's history buttons (the PNG's alpha stands in for the mask).
    {"undoThes", "undoThes.gif", false},
    {"undoThesgrey", "undoThesgrey.gif", false},
    {"undoThesmask", "undoThesmask.gif", false},
    {"redoThes", "redoThes.gif", false},
    {"redoThesgrey", "redoThesgrey.gif", false},
    {"redoThesmask", "redoThesmask.gif", false},
    // The option pane: section disclosure marks with their masks, and the items' state pictures.
    {"OpenDrawer", "OpenDrawer.gif", false},
    {"OpenDrawerMask", "OpenDrawerMask.gif", false},
    {"CloseDrawer", "CloseDrawer.gif", false},
    {"CloseDrawerMask", "CloseDrawerMask.gif", false},
    {"radioon", "radioon.gif", true},
    {"radiooff", "radiooff.gif", true},
    {"checkboxon", "checkboxon.gif", true},
    {"checkboxoff", "checkboxoff.gif", true},
    // The name wizard's delete buttons.
    {"RemoveImage", "RemoveImage.png", false},
};
constexpr int kCount = int(std::size(kEntries));

int indexOf(const QString& name) {
  for (int i = 0; i < kCount; ++i)
    if (name == QLatin1String(kEntries[i].name)) return i;
  return -1;
}

// Our pictures are drawn as PNG: a name given as ".gif" keeps its base name.
QString drawnFile(const char* file) {
  QString name = QString::fromLatin1(file);
  if (name.endsWith(QLatin1String(".gif"))) name = name.left(name.size() - 4) + QStringLiteral(".png");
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

#define TW_PICTURE(name) \
  QImage& name() { return Catalogue::shared().picture(QStringLiteral(#name)); }
TW_PICTURE(oicon)
TW_PICTURE(OpenDrawer)
TW_PICTURE(OpenDrawerMask)
TW_PICTURE(CloseDrawer)
TW_PICTURE(CloseDrawerMask)
TW_PICTURE(radioon)
TW_PICTURE(radiooff)
TW_PICTURE(checkboxon)
TW_PICTURE(checkboxoff)
TW_PICTURE(sicon)
TW_PICTURE(nicon)
TW_PICTURE(osicon)
TW_PICTURE(onicon)
TW_PICTURE(snicon)
TW_PICTURE(osnicon)
TW_PICTURE(stepmarker)
TW_PICTURE(sp_notes)
TW_PICTURE(sp_character)
TW_PICTURE(sp_script)
TW_PICTURE(sp_story)
TW_PICTURE(sp_plot)
TW_PICTURE(sp_development)
TW_PICTURE(sp_research)
TW_PICTURE(backArrow)
TW_PICTURE(backArrowMask)
TW_PICTURE(spiral)
TW_PICTURE(edge)
TW_PICTURE(sp_folder)
TW_PICTURE(sp_folder_contents)
TW_PICTURE(sp_folder_open)
TW_PICTURE(sphole)
TW_PICTURE(printerpreview)
TW_PICTURE(cog)
TW_PICTURE(firstIcon)
TW_PICTURE(backIcon)
TW_PICTURE(forwardIcon)
TW_PICTURE(lastIcon)
TW_PICTURE(singlepage)
TW_PICTURE(doublepage)
TW_PICTURE(fullpageicon)
TW_PICTURE(pagewidthicon)
TW_PICTURE(zoomin)
TW_PICTURE(zoomout)
TW_PICTURE(fullscreenicon)
TW_PICTURE(closepreview)
TW_PICTURE(undoThes)
TW_PICTURE(undoThesgrey)
TW_PICTURE(undoThesmask)
TW_PICTURE(redoThes)
TW_PICTURE(redoThesgrey)
TW_PICTURE(redoThesmask)
#undef TW_PICTURE

}  // namespace Pictures
