// Rebuilds the lines of PDF pages from positioned text records: pieces on one baseline join a
// line, a baseline drawn again from its left end is dropped, each page's lines are sorted from
// the top down, and empty lines mark the page's gaps and lines that start further left.

#include <algorithm>
#include <cmath>

#include "app/Methods.h"
#include "app/UtilityModule.h"
#include "app/UtilityText.h"
#include "controls/StatusBarClass.h"
#include "import/ImportModule.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/RuntimeException.h"

namespace ImportModule {

namespace {

constexpr QChar CR(13);
constexpr auto CI = Qt::CaseInsensitive;

int whole(double v) { return int(std::lround(v)); }

bool isContinuationLabel(const QString& t) {
  return t.startsWith(QLatin1String("CONTINUED:"), CI) || t.compare(QLatin1String("(CONTINUED)"), CI) == 0 ||
         t.compare(QLatin1String("(MORE)"), CI) == 0;
}

class PageAssembler {
 public:
  explicit PageAssembler(bool outline) : outline_(outline) {}

  void page(const PdfPage& records) {
    lines_.clear();
    skip_ = false;
    for (const PdfTextRecord& record : records)
      for (const QString& piece : record.pieces) collect(record, piece);
    if (!pending_.isEmpty()) take(pendingX_, pendingY_);
    if (lines_.empty()) return;
    std::stable_sort(lines_.begin(), lines_.end(),
                     [cmp = pdfLineComparer(true)](const pdfLine& a, const pdfLine& b) { return cmp.Compare(a, b) > 0; });
    lineStartX_ = 0;
    prevY_ = 0;
    pitch_ = 0;
    lastLineText.clear();
    measurePitch();
    assemble();
  }

  QString result() const { return result_; }

 private:
  void take(int px, int py) {
    QString text = pending_;
    pending_.clear();
    text.remove(CR);
    lastLineText = text;
    if (!text.isEmpty()) lines_.emplace_back(text, px, py);
  }

  void collect(const PdfTextRecord& record, QString text) {
    if (text.size() == 1 && text.at(0).unicode() == 0) text = QStringLiteral(" ");
    const UtilityModule::PdfMatrix m = UtilityModule::MulMatrix(record.ctm, record.tm);
    double x = 0, y = 0;
    UtilityModule::Transform(m, x, y);
    const int X = whole(x), Y = whole(y);
    if (lineStartX_ == 0) lineStartX_ = X;
    const int step = std::abs(Y - prevY_);
    if (step > 1) skip_ = false;
    if (step <= 1 && X >= prevX_ + prevWidth_ + whole(record.SpaceWidth) && !text.startsWith(QLatin1Char(' ')))
      text.prepend(QLatin1Char(' '));
    if ((Y > prevY_ && step > 1) || Y < prevY_) take(lineStartX_, prevY_);

    if (step == 0 && X < prevX_) {
      // Back on the baseline at its left: a repeated drawing, or numbers added at a heading's ends.
      if (UtilityModule::hasAlpha(pending_) || UtilityModule::Digit(text.left(1))) {
        skip_ = true;
      } else {
        take(lineStartX_, prevY_);
        pending_ = text;
      }
    } else if (step == 1 && X < prevX_) {
      // A raised or lowered mark to the left is a line of its own.
      QString mark = text;
      mark.remove(CR);
      if (!mark.isEmpty()) lines_.emplace_back(mark, X, Y);
    } else if (!skip_) {
      pending_ += text;
    }

    if (skip_ || isContinuationLabel(text) || text == QString(CR)) return;
    if (Y < prevY_) lineStartX_ = X;
    prevX_ = X;
    prevY_ = Y;
    prevWidth_ = whole(record.TextWidth);
    if (!pending_.isEmpty() && !text.isEmpty()) {
      pendingX_ = lineStartX_;
      pendingY_ = Y;
    }
  }

  void measurePitch() {
    for (const pdfLine& line : lines_) {
      const int drop = prevY_ - line.y;
      if (line.y < prevY_ && drop > 8 && (pitch_ == 0 || pitch_ > drop)) pitch_ = drop;
      if (!isContinuationLabel(line.text) && !line.text.trimmed().isEmpty()) prevY_ = line.y;
    }
  }

  void assemble() {
    prevY_ = 0;
    // A baseline dropped at the end of the collection must not take the page's first line with it.
    skip_ = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      const pdfLine& line = lines_[i];
      pendingX_ = line.x;
      pendingY_ = line.y;
      bool pageNumber = false;
      if (!outline_) {
        pageNumber = true;
        for (QChar c : line.text)
          if (c != QLatin1Char(' ') && c != QLatin1Char('.') && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            pageNumber = false;
      }
      const bool repeatedCue = i <= 2 && line.text.endsWith(QLatin1String("(CONT'D)"), CI);
      const bool furniture = pageNumber || repeatedCue || isContinuationLabel(line.text);
      const int extraGap = line.y < prevY_ - pitch_ ? (prevY_ - pitch_) - line.y : 0;
      if (repeatedCue) skip_ = true;
      if (!skip_) {
        if (line.x < prevLineX_ - 3 && !lastLineText.endsWith(QLatin1String("(CONT'D)"), CI))
          result_ += CR;
        else if (pitch_ != 0 && extraGap > 2 && !furniture)
          result_ += CR;
        else if (pitch_ == 0 && line.y < prevY_ && line.x == prevLineX_ && lastLineText.endsWith(QLatin1Char('.')))
          result_ += CR;
        lastLineText = line.text;
        result_ += QLatin1String("  ") + line.text + CR;
        if (!furniture) {
          if (line.y < prevY_ || prevY_ == 0) prevLineX_ = line.x;
          prevY_ = line.y;
        }
      }
      skip_ = false;
    }
  }

  bool outline_;
  std::vector<pdfLine> lines_;
  QString pending_;
  QString result_;
  int lineStartX_ = 0, prevX_ = 0, prevWidth_ = 0, prevY_ = 0;
  int pendingX_ = 0, pendingY_ = 0;
  bool skip_ = false;
  int pitch_ = 0;
  int prevLineX_ = 0;
};

}  // namespace

QString pdfPagesToText(const QList<PdfPage>& pages, bool outline, const std::function<void()>& onPage) {
  TW_TRAIL("ImportModule.pdfPagesToText");
  PageAssembler assembler(outline);
  for (const PdfPage& page : pages) {
    if (onPage) onPage();
    assembler.page(page);
  }
  return UtilityModule::convertText(assembler.result());
}

QString GetPDFText() {
  TW_TRAIL("ImportModule.GetPDFText");
  QList<PdfPage> pages;
  switch (readPdfPages(importFile, pages)) {
    case PdfOpenResult::PasswordRequired: return QStringLiteral("<PASSWORD REQUIRED>");
    case PdfOpenResult::ExtractionNotAllowed: return QStringLiteral("<EXTRACTION NOT ALLOWED>");
    case PdfOpenResult::NotOpened: return {};  // damaged or no PDF: nothing to import
    case PdfOpenResult::Read: break;
  }
  Methods::ShowStatusBar(false);
  struct Restore {
    ~Restore() { Methods::ShowStatusBar(true); }
  } restore;
  if (OutlineWindow::exists())
    if (StatusBarClass* bar = OutlineWindow::instance()->StatusBar()) bar->setMaximum(int(pages.size()));
  return pdfPagesToText(pages, importOutline, [] { Methods::updateProgressBar(1); });
}

}  // namespace ImportModule
