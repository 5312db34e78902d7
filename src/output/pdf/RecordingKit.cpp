#include "output/pdf/RecordingKit.h"

#include "platform/WholeFile.h"

namespace pdf {

void RecordingKit::record(const QString& op, const QVariantList& args) {
  Call c;
  c.op = op;
  c.args = args;
  c.page = page_;
  c.font = activeName_;
  c.style = style_;
  c.bits = bits_;
  c.color = color_;
  calls << c;
}

bool RecordingKit::CreateNewPDF(const QString& file) {
  record(QStringLiteral("CreateNewPDF"), {file});
  file_ = file;
  if (!canCreate) error_ = QStringLiteral("The file cannot be created.");
  return canCreate;
}

bool RecordingKit::Append() {
  ++page_;
  record(QStringLiteral("Append"), {});
  return true;
}

bool RecordingKit::CloseFile() {
  record(QStringLiteral("CloseFile"), {});
  if (!canClose) {
    error_ = QStringLiteral("The file cannot be written.");
    return false;
  }
  // A stand-in, so that what follows a written file follows here too.
  return platform::writeWholeFile(file_, QByteArrayLiteral("%PDF-1.3\n%recorded\n"), &error_);
}

int RecordingKit::SetFont(const QString& name, int style, double size, bool embed, int codePage) {
  record(QStringLiteral("SetFont"), {name, style, size, embed, codePage});
  if (missing.contains(name) || missingCodePages.contains(codePage)) return -1;
  activeName_ = name;
  style_ = style;
  bits_ = style & Underline;
  active_ = 0;
  return active_;
}

void RecordingKit::ChangeFontStyle(int bits) {
  record(QStringLiteral("ChangeFontStyle"), {bits});
  bits_ = bits;
}

double RecordingKit::GetTextWidth(const QString& text) const {
  double w = 0;
  for (const QChar c : text) w += widths.value(c, charWidth);
  return w;
}

void RecordingKit::SetFillColor(quint32 color) {
  record(QStringLiteral("SetFillColor"), {color});
  color_ = color;
}

void RecordingKit::WriteText(double x, double y, const QString& text) { record(QStringLiteral("WriteText"), {x, y, text}); }

int RecordingKit::AddBookmark(const QString& title, int parent, int page, bool open) {
  record(QStringLiteral("AddBookmark"), {title, parent, page, open});
  return bookmarks_++;
}

QList<RecordingKit::Call> RecordingKit::of(const QString& op) const {
  QList<Call> out;
  for (const Call& c : calls)
    if (c.op == op) out << c;
  return out;
}

QStringList RecordingKit::ops() const {
  QStringList out;
  for (const Call& c : calls) out << c.op;
  return out;
}

QStringList RecordingKit::textsOn(int page) const {
  QStringList out;
  for (const Call& c : calls)
    if (c.op == QLatin1String("WriteText") && c.page == page) out << c.args.at(2).toString();
  return out;
}

}  // namespace pdf
