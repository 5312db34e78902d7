#pragma once
// The picture catalogue: one accessor per ready-made picture of the interface, named after it. An
// accessor loads its file from the resources folder on first use and from then on hands every
// caller the same picture, so a mask given to it by one user shows for every later one. While the
// file is missing the picture is blank (a null QImage, which draws nothing and measures 0 by 0)
// and every call looks for the file again.

#include <QImage>
#include <QString>
#include <vector>

namespace Pictures {

struct Entry {
  const char* name;  // the accessor's name
  const char* file;  // the file name as the code knows it; a ".gif" is drawn by us as ".png"
  bool transparent;  // white pixels are made see-through once, right after the load
};

// A set of cached pictures over the catalogue's table. The program uses the shared one; tests make
// their own to start from empty slots.
class Catalogue {
 public:
  Catalogue();
  // The picture called `name`; an unknown name gives a blank picture.
  QImage& picture(const QString& name);
  // The file that holds the picture called `name` inside the resources folder ("" when unknown).
  static QString fileFor(const QString& name);
  static Catalogue& shared();

 private:
  std::vector<QImage> slots_;
  QImage unknown_;
};

// Makes pure white see-through, as a picture drawn over a coloured row expects.
void makeTransparent(QImage& picture);

QImage& oicon();
QImage& sicon();
QImage& nicon();
QImage& osicon();
QImage& onicon();
QImage& snicon();
QImage& osnicon();
QImage& stepmarker();
QImage& sp_notes();
QImage& sp_character();
QImage& sp_script();
QImage& sp_story();
QImage& sp_plot();
QImage& sp_development();
QImage& sp_research();
QImage& backArrow();
QImage& backArrowMask();
QImage& spiral();
QImage& edge();
// The scratch pad's category folders: closed and empty, closed with notes, open; and the tile
// of the ring binding along the top of the note editor.
QImage& sp_folder();
QImage& sp_folder_contents();
QImage& sp_folder_open();
QImage& sphole();
// The print preview's toolbar.
QImage& printerpreview();
QImage& cog();
QImage& firstIcon();
QImage& backIcon();
QImage& forwardIcon();
QImage& lastIcon();
QImage& singlepage();
QImage& doublepage();
QImage& fullpageicon();
QImage& pagewidthicon();
QImage& zoomin();
QImage& zoomout();
QImage& fullscreenicon();
QImage& closepreview();
// The thesaurus window's Undo and Redo buttons: enabled, disabled, and the mask of both.
QImage& undoThes();
QImage& undoThesgrey();
QImage& undoThesmask();
QImage& redoThes();
QImage& redoThesgrey();
QImage& redoThesmask();
// The option pane: the disclosure marks of a closed (OpenDrawer) and an open (CloseDrawer) section,
// black-where-shown masks of them, and the radio and check items' state pictures.
QImage& OpenDrawer();
QImage& OpenDrawerMask();
QImage& CloseDrawer();
QImage& CloseDrawerMask();
QImage& radioon();
QImage& radiooff();
QImage& checkboxon();
QImage& checkboxoff();

}  // namespace Pictures
