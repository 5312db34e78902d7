#include "output/OutputDocument.h"

#include <vector>

#include "editor/EditText.h"
#include "editor/StyleRecord.h"
#include "platform/RuntimeException.h"

namespace output {

void OutputDocument::reset() {
  text.clear();
  props.clear();
  props.append(newCharProps());
  propsCount = 0;
}

bool OutputDocument::endsWithBreak() const { return !text.isEmpty() && text.back() == edittext::CR; }

void OutputDocument::dropLast() {
  if (text.isEmpty()) return;
  text.chop(1);
  props.removeLast();
}

std::vector<RunSlot> readRuns(const QString& text, QStringView style, bool skipPastEnd) {
  const int n = int(text.size());
  std::vector<RunSlot> work(size_t(n) + 1);
  for (int i = 1; i <= n; ++i) work[size_t(i)].lineBreak = text.at(i - 1) == edittext::CR;

  stylestring::RunningStyle current;
  int previous = 0;
  qsizetype from = 0;
  while (from < style.size()) {
    qsizetype end = style.indexOf(stylestring::Terminator, from);
    if (end < 0) end = style.size();
    const QStringView piece = style.mid(from, end - from);
    from = end + 1;
    if (piece.isEmpty()) continue;
    const std::optional<stylestring::StyleRecord> run = stylestring::parseRecord(piece);
    if (!run) continue;  // the editor's reader skips it too, so the output shows what the editor shows
    const int p = run->position;
    if (p > n) {
      if (skipPastEnd) continue;
      throw platform::OutOfBoundsException(
          QStringLiteral("A style run at %1 lies past the end of a text of %2 characters.").arg(p).arg(n));
    }
    for (int q = previous + 1; q <= p - 1; ++q) work[size_t(q)].style = current;
    previous = p;
    RunSlot& w = work[size_t(p)];
    if (p == 1 || !w.lineBreak) current = run->style;
    if (p == 1 || w.lineBreak) {
      w.style = run->style;
      w.formatted = true;
      w.alignment = run->alignment;
      w.element = run->element;
      w.spacebefore = run->spacebefore;
      w.linespacing = run->linespacing;
      w.LM = run->LM;
      w.RM = run->RM;
    } else {
      w.style = current;
    }
  }
  if (previous > 0 && previous < n)
    for (int q = previous + 1; q <= n; ++q) work[size_t(q)].style = current;
  return work;
}

void appendStyled(OutputDocument& doc, const QString& text, QStringView style, bool generalOnly) {
  const int n = int(text.size());
  const std::vector<RunSlot> work = readRuns(text, style, false);

  if (n == 0) return;
  doc.text += text;
  doc.props.reserve(doc.props.size() + n);
  const QString zero = QStringLiteral("0.00");
  for (int i = 1; i <= n; ++i) {
    const RunSlot& w = work[size_t(i)];
    charPropsRef r = newCharProps();
    r->isLineBreak = w.lineBreak;
    if (w.formatted) {
      r->alignment = w.alignment;
      r->element = generalOnly ? 0 : w.element;
      r->spacebefore = w.spacebefore;
      r->linespacing = float(w.linespacing);
      r->LM = w.LM;
      r->RM = w.RM;
    } else {
      r->LM = zero;
      r->RM = zero;
    }
    if (!w.lineBreak) w.style.applyTo(*r);
    doc.props.append(std::move(r));
  }
  doc.props[1]->isLineBreak = true;
}

void chopTrailingBreaks(OutputDocument& doc) {
  while (doc.endsWithBreak()) doc.dropLast();
}

}  // namespace output
