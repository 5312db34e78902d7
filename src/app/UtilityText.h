#pragma once
// The text helpers the import needs: control characters, code pages and their decoding,
// character classes, number words and the PDF matrix arithmetic.

#include <QByteArray>
#include <QString>
#include <functional>

namespace UtilityModule {

// The text without the characters of codes 0 to 31, except the carriage return.
QString stripControlCharacters(const QString& text);
// checkEncoding with the conversion given: the text itself when the conversion keeps its length,
// else each character the conversion widens replaced by the first character it becomes.
QString checkEncoding(const QString& text, const std::function<QString(const QString&)>& convert);

// The encoding an RTF text declares: the code page one character past its first "\ansicp" (past
// the "g" of "\ansicpg"), all its digits; Windows Latin 1 when there is none. For an empty text the
// code page given is used (0: the "ExportEncoding" setting). The answer is an encoding name as
// decodeBytes and encodeText take it; a code page outside the table, no digits or a number too
// long for 32 bits give Mac Roman.
QString GetTextEncodingFromCodePage(const QString& text, int codePage);
// The same lookup on bytes, read as Latin 1 to find the code page.
QString GetTextEncodingFromCodePage(const QByteArray& text, int codePage);
// The charset HTML declares for a code page: "utf-8" for 0, "iso-8859-1" for 1252, "windows-"
// and the number for 874 and numbers beginning "12", the Mac name of the other Mac pages and
// "iso-8859-1" for anything else.
QString GetCharsetEncodingFromCodePage(int codePage);
// Bytes in the named encoding as text: our own tables for "windows-1252" and "macintosh", Qt's
// decoders for the names they know, Windows Latin 1 for any other. Undecodable bytes become U+FFFD.
QString decodeBytes(const QByteArray& bytes, const QString& encoding);
// Text as bytes of the named encoding (the way back of decodeBytes; Mac Roman for a name no
// encoder knows). A character the encoding cannot hold becomes what `missing` gives for its code
// point, or "?" without it.
QByteArray encodeText(const QString& text, const QString& encoding,
                      const std::function<QByteArray(char32_t)>& missing = {});

// True when the text is found in "ABCDEFGHIJKLMNOPQRSTUVWXYZ", ignoring case.
bool isAlphaUpper(const QString& text);
// True when the text holds one of the letters A to Z or a to z.
bool hasAlpha(const QString& text);
// True when the text is found in ".,!?':;-" followed by the double quote.
bool Punctuation(const QString& text);
// "one" to "ten" for 1 to 10, else empty.
QString GetNumToWord(int number);

// A PDF matrix [a b 0; c d 0; x y 1].
struct PdfMatrix {
  double a = 1, b = 0, c = 0, d = 1, x = 0, y = 0;
};
// The product m2 x m1: given the current transformation matrix first and the text matrix
// second, the text matrix times the current transformation matrix.
PdfMatrix MulMatrix(const PdfMatrix& m1, const PdfMatrix& m2);
// Replaces (x, y) by the point the matrix maps it to.
void Transform(const PdfMatrix& m, double& x, double& y);

}  // namespace UtilityModule

// One line of a PDF page for the import.
struct pdfLine {
  QString text;
  int x = 0;
  int y = 0;
  pdfLine(const QString& t, int px, int py) : text(t), x(px), y(py) {}
};

// Orders pdfLines by y (compareY) or by x: -1, 0 or 1, with no second key.
struct pdfLineComparer {
  bool compareY = false;
  explicit pdfLineComparer(bool byY) : compareY(byY) {}
  int Compare(const pdfLine& a, const pdfLine& b) const {
    const int p = compareY ? a.y : a.x, q = compareY ? b.y : b.x;
    return p < q ? -1 : (p > q ? 1 : 0);
  }
};
