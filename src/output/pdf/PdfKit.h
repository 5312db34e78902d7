#pragma once
// The operations the PDF writer asks of a PDF library, one document per object. Failures come
// back as results, never as exceptions. Page units are the program's page pixels (a point each at
// 72 per inch); with SetPageCoords(1) the origin is the top left corner, y grows downward and a
// text's y is its baseline. The writer draws with the kit's current state (active font and style
// flags, fill colour, word spacing, text scaling) and sets what it needs before it writes.

#include <QString>
#include <QtGlobal>
#include <memory>

namespace pdf {

class PdfKit {
 public:
  enum DocInfo { Author = 0, Creator = 1, Keywords = 2, Producer = 3, Subject = 4, Title = 5 };
  // SetFont styles; ChangeFontStyle bits.
  enum FontStyle { Regular = 0, Italic = 1, Bold = 2, BoldItalic = 3, BoldItalicUnderlined = 7 };
  enum StyleBits { Underline = 4, StrikeOut = 8 };
  // Code pages SetFont takes: Windows 1252 and Unicode.
  enum CodePage { Windows1252 = 2, Unicode = 39 };

  virtual ~PdfKit() = default;

  // False when the file cannot be created; nothing is written to it before CloseFile.
  virtual bool CreateNewPDF(const QString& file) = 0;
  virtual void SetPDFVersion(int minor) = 0;
  virtual void SetDocInfo(DocInfo index, const QString& text) = 0;
  // 1: one continuous column; 1: the viewer opens on the bookmarks.
  virtual void SetPageLayout(int layout) = 0;
  virtual void SetPageMode(int mode) = 0;
  // Size of every page appended afterwards.
  virtual void SetPageWidth(double width) = 0;
  virtual void SetPageHeight(double height) = 0;
  // 1: top-down coordinates.
  virtual void SetPageCoords(int coords) = 0;
  virtual bool Append() = 0;
  virtual void EndPage() = 0;
  // Writes and closes the file, ending a page still open; false (the old file kept) when it
  // cannot. LastError says why.
  virtual bool CloseFile() = 0;
  virtual QString LastError() const = 0;

  // Loads a font and makes it active: a handle of 0 or more, negative when it cannot be loaded.
  virtual int SetFont(const QString& name, int style, double size, bool embed, int codePage) = 0;
  // Underline and strike-out of the active font.
  virtual void ChangeFontStyle(int bits) = 0;
  virtual int GetActiveFont() const = 0;
  virtual bool GetIsFixedPitch() const = 0;
  // Width of a text in the active font and size, page units.
  virtual double GetTextWidth(const QString& text) const = 0;
  // Ascent and line spacing of the active font and size, page units.
  virtual double GetAscent() const = 0;
  virtual double GetLineSpacing() const = 0;

  static quint32 RGB(int red, int green, int blue) {
    return quint32(red & 0xff) | quint32(green & 0xff) << 8 | quint32(blue & 0xff) << 16;
  }
  virtual void SetFillColor(quint32 color) = 0;
  virtual void SetWordSpacing(double extra) = 0;
  virtual void SetTextScaling(double percent) = 0;
  virtual void WriteText(double x, double y, const QString& text) = 0;
  // A rule one unit wide in the fill colour (struck-out text in styled runs).
  virtual void DrawLine(double x1, double y1, double x2, double y2) = 0;

  // A top-level bookmark (parent -1) on a page counted from 1; returns its handle, negative on
  // failure.
  virtual int AddBookmark(const QString& title, int parent, int page, bool open) = 0;
  // Kind 0: the page shown with `top` at the window's top and `left` at its left, `zoom` 0 keeping
  // the viewer's zoom.
  virtual void SetBookmarkDest(int handle, int kind, double left, double top, double zoom, double unused) = 0;
};

// The kit every PDF run uses: PoDoFo.
std::unique_ptr<PdfKit> makePodofoKit();

}  // namespace pdf
