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
  const char* file;  // the file name as the code knows it; a ".gif" or ".jpg" is drawn by us as ".png"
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
  // The whole table, in the order the build step draws it.
  static const std::vector<Entry>& entries();
  static Catalogue& shared();

 private:
  std::vector<QImage> slots_;
  QImage unknown_;
};

// Makes pure white see-through, as a picture drawn over a coloured row expects.
void makeTransparent(QImage& picture);

// A toolbar picture that is not square holds the icon on its left half and the icon's mask (black
// where it shows) on its right half; this gives the icon alone, see-through where the mask is white.
// A square picture comes back as it is.
QImage stripIcon(const QImage& picture);

// One accessor per picture, named after it (`delete` is a keyword, so its accessor is `delete_`).
// The main window's toolbars: strips of the icon and its mask.
QImage& first();
QImage& back();
QImage& add();
QImage& delete_();
QImage& forward();
QImage& last();
QImage& up();
QImage& down();
QImage& newdoc();
QImage& opendoc();
QImage& savedoc();
QImage& printer();
QImage& cut();
QImage& copy();
QImage& paste();
QImage& spellcheck();
QImage& thesaurus();
QImage& find();
QImage& undo();
QImage& redo();
QImage& bold();
QImage& italic();
QImage& underline();
QImage& togglecase();
QImage& strikeout();
QImage& leftalign();
QImage& centeralign();
QImage& rightalign();
QImage& justifyalign();
QImage& splitscreen();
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
// The panel tab strip, the divider and the notebook.
QImage& tabbg();
QImage& greytabsmall();
QImage& bluetabsmall();
QImage& greytab();
QImage& bluetab();
QImage& splitter();
QImage& dimple();
QImage& spiral();
QImage& edge();
QImage& sphole();
// The step and note lists.
QImage& oicon();
QImage& sicon();
QImage& nicon();
QImage& osicon();
QImage& onicon();
QImage& snicon();
QImage& osnicon();
QImage& backArrow();
QImage& backArrowMask();
QImage& stepmarker();
QImage& sp_notes();
QImage& sp_character();
QImage& sp_script();
QImage& sp_story();
QImage& sp_plot();
QImage& sp_development();
QImage& sp_research();
QImage& sp_folder();
QImage& sp_folder_contents();
QImage& sp_folder_open();
// The status bar and the output windows' header line.
QImage& progresspattern();
QImage& purplearrow();
QImage& greyarrow();
QImage& arrowdown();
QImage& arrow();
// The option pane.
QImage& radiooff();
QImage& radioon();
QImage& checkboxoff();
QImage& checkboxon();
QImage& OpenDrawer();
QImage& OpenDrawerMask();
QImage& CloseDrawer();
QImage& CloseDrawerMask();
// The splash, tip and getting-started windows.
QImage& splash();
QImage& greyball();
QImage& blueball();
QImage& lightbulb();
QImage& gsbuttonblue();
QImage& gsbuttongrey();
QImage& overviewPic();
QImage& interfacePic();
QImage& outlinePic();
QImage& charactersPic();
QImage& screenplayPic();
QImage& organizePic();
QImage& glossaryPic();
QImage& presentPic();
// The thesaurus window, the save prompt and the names wizard.
QImage& undoThes();
QImage& undoThesgrey();
QImage& undoThesmask();
QImage& redoThes();
QImage& redoThesgrey();
QImage& redoThesmask();
QImage& OSIcon64x64();
QImage& OSIcon64x64Mask();
QImage& RemoveImage();

}  // namespace Pictures
