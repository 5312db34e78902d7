#pragma once
// The text helpers the import needs: control characters, code pages and their decoding,
// character classes, number words and the PDF matrix arithmetic.

#include <QByteArray>
#include <QString>
#include <functional>

namespace UtilityModule {

// The text without the characters of codes 0 to 31, except the carriage return.
QString stripControlCharacters(const QString& text);

// The encoding an RTF text declares: the code page behind its first "\ansicpg" (all its digits,
// so a five-digit Mac code page is read whole), Windows Latin 1 when there is none. For an empty
// text the code page given is used (0: the "ExportEncoding" setting). The answer is an encoding
// name as decodeBytes takes it; a code page outside the known set gives Mac Roman.
QString GetTextEncodingFromCodePage(const QString& text, int codePage);
// The same lookup on bytes, read as Latin 1 to find the code page.
QString GetTextEncodingFromCodePage(const QByteArray& text, int codePage);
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
