// The style string: the stored form of an editor text's formats, kept beside the plain text.
// Each record is a position, "|", 27 flag characters and the terminator "¬":
//   bold italic underline | colour rrrgggbbb | alignment element linebreak hasStyle strikeout
//   spacebefore linespacing | left margin (4) | right margin (4)
// A record stands at position 1, at every paragraph break and wherever the character style
// changes; positions between records take the style of the last record that was not a break.
#include <optional>
#include <utility>

#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "platform/RuntimeException.h"

namespace {

const QChar Terminator(0x00AC);
constexpr int FlagCount = 27;

// The six character-style fields that run on from record to record.
struct RunningStyle {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  QRgb color = qRgb(0, 0, 0);
  bool hasStyle = false;

  bool differs(const charProps& r) const {
    return r.bold != bold || r.italic != italic || r.underline != underline || r.strikeout != strikeout ||
           r.textcolor.rgb() != color || r.hasStyle != hasStyle;
  }
  void take(const charProps& r) {
    bold = r.bold;
    italic = r.italic;
    underline = r.underline;
    strikeout = r.strikeout;
    color = r.textcolor.rgb();
    hasStyle = r.hasStyle;
  }
  void applyTo(charProps& r) const {
    r.bold = bold;
    r.italic = italic;
    r.underline = underline;
    r.strikeout = strikeout;
    r.textcolor = QColor::fromRgb(color);
    r.hasStyle = hasStyle;
  }
};

// A margin as exactly four characters: inches with two decimals, clamped to 0.00 - 9.99, so that
// a margin that is empty or out of range can never shift the places of the fields after it.
QString marginField(const QString& margin) {
  if (margin.size() == 4 && margin.at(1) == QLatin1Char('.') && margin.at(0).isDigit() &&
      margin.at(2).isDigit() && margin.at(3).isDigit())
    return margin;
  bool ok = false;
  double value = margin.trimmed().toDouble(&ok);
  if (!ok || !(value >= 0)) value = 0;
  value = std::min(value, 9.99);
  return QString::number(value, 'f', 2);
}

QChar digitField(int value, int highest) { return QChar('0' + std::clamp(value, 0, highest)); }

// One record read from a style string. Records the program's writer never produces (no "|", a
// position that is not a number, fewer than 27 flags, a flag that is not a digit, a margin that
// is not a number) give nothing.
struct StyleRecord {
  int position = 0;
  RunningStyle style;
  bool lineBreak = false;
  int alignment = 0;
  int element = 0;
  int spacebefore = 0;
  int linespacing = 0;
  QString LM, RM;
};

std::optional<StyleRecord> parseRecord(QStringView record) {
  const qsizetype bar = record.indexOf(QLatin1Char('|'));
  if (bar <= 0) return std::nullopt;
  const QStringView positionText = record.left(bar);
  for (QChar c : positionText)
    if (!c.isDigit() || c.unicode() > '9') return std::nullopt;
  bool ok = false;
  const int position = positionText.toInt(&ok);
  if (!ok || position < 1) return std::nullopt;

  QStringView flags = record.mid(bar + 1);
  const qsizetype secondBar = flags.indexOf(QLatin1Char('|'));
  if (secondBar >= 0) flags = flags.left(secondBar);
  if (flags.size() < FlagCount) return std::nullopt;
  for (int i = 0; i < 19; ++i)
    if (flags.at(i) < QLatin1Char('0') || flags.at(i) > QLatin1Char('9')) return std::nullopt;
  auto flag = [&](int place) { return flags.at(place - 1).unicode() - '0'; };
  auto margin = [&](int from) -> std::optional<QString> {
    // Inches as digits with at most one point, as the writer makes them.
    const QString text = flags.mid(from - 1, 4).toString();
    int digits = 0, points = 0;
    for (QChar c : text) {
      if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        ++digits;
      else if (c == QLatin1Char('.'))
        ++points;
      else
        return std::nullopt;
    }
    if (digits == 0 || points > 1) return std::nullopt;
    return text;
  };
  const auto LM = margin(20), RM = margin(24);
  if (!LM || !RM) return std::nullopt;

  StyleRecord r;
  r.position = position;
  r.style.bold = flag(1) != 0;
  r.style.italic = flag(2) != 0;
  r.style.underline = flag(3) != 0;
  r.style.color = CanvasFieldGlobals::getColor(flags.mid(3, 9).toString()).rgb();
  r.alignment = std::min(flag(13), 3);
  r.element = std::min(flag(14), 7);
  r.lineBreak = flag(15) != 0;
  r.style.hasStyle = flag(16) != 0;
  r.style.strikeout = flag(17) != 0;
  r.spacebefore = std::min(flag(18), 2);
  r.linespacing = std::min(flag(19), 2);
  r.LM = *LM;
  r.RM = *RM;
  return r;
}

// Clears a flag when the scope ends, also when it ends by a failure.
class ClearOnExit {
 public:
  explicit ClearOnExit(bool& flag) : flag_(flag) {}
  ~ClearOnExit() { flag_ = false; }
  ClearOnExit(const ClearOnExit&) = delete;
  ClearOnExit& operator=(const ClearOnExit&) = delete;

 private:
  bool& flag_;
};

}  // namespace

QString CanvasField::getStyle() const {
  TW_TRAIL("CanvasField.getStyle");
  QString out;
  const int L = int(Text.size());
  const int U = propsUBound();
  out.reserve(64);
  RunningStyle running;
  for (int i = 1; i <= L; ++i) {
    if (i > U) break;
    const charProps* r = props.at(i).get();
    if (!r) continue;
    const bool due = r->isLineBreak || running.differs(*r);
    if (!due) continue;
    // The style of a paragraph break never runs on into the characters after it.
    if (!r->isLineBreak || i == 1) running.take(*r);
    out += QString::number(i);
    out += QLatin1Char('|');
    out += QLatin1Char(r->bold ? '1' : '0');
    out += QLatin1Char(r->italic ? '1' : '0');
    out += QLatin1Char(r->underline ? '1' : '0');
    out += CanvasFieldGlobals::getColorValue(r->textcolor);
    out += digitField(r->alignment, 3);
    out += digitField(r->element, 7);
    out += QLatin1Char(r->isLineBreak ? '1' : '0');
    out += QLatin1Char(r->hasStyle ? '1' : '0');
    out += QLatin1Char(r->strikeout ? '1' : '0');
    out += digitField(r->spacebefore, 2);
    out += digitField(qRound(r->linespacing), 2);
    out += marginField(r->LM);
    out += marginField(r->RM);
    out += Terminator;
  }
  return out;
}

void CanvasField::setTextAndStyle(const QString& text, const QString& style) {
  TW_TRAIL("CanvasField.setTextAndStyle");
  dataChange = true;
  ClearOnExit clearDataChange(dataChange);

  resetForData();
  Text = UtilityModule::convertText(text);

  if (Text.isEmpty()) {
    // An empty text ignores the style string: its one record keeps the element it was given.
    charProps& first = *props[1];
    first.alignment = getAlignment(first.element);
    first.LM = first.RM = QStringLiteral("0.00");
    ForcesetStyle = true;
    setCaret();
    drawTextPic();
    return;
  }

  const int L = int(Text.size());
  SelStart += L;
  {
    // The loaded records belong to no keystroke: an open typing record must not collect them.
    const ChangeActionRef openTyping = std::exchange(typingAction, nullptr);
    try {
      buildCharProps(Text, QStringLiteral("add"));
    } catch (...) {
      typingAction = openTyping;
      throw;
    }
    typingAction = openTyping;
  }

  RunningStyle running;
  int last = 0;
  for (QStringView piece : QStringView(style).split(Terminator)) {
    if (piece.isEmpty()) continue;
    const std::optional<StyleRecord> record = parseRecord(piece);
    // A damaged record, or one outside this text, is passed over; the rest still loads.
    if (!record || record->position > L) continue;
    const int p = record->position;
    for (int q = last + 1; q <= p - 1; ++q) running.applyTo(*props[q]);
    last = p;
    if (p == 1 || !record->lineBreak) running = record->style;
    charProps& r = *props[p];
    if (record->lineBreak) {
      record->style.applyTo(r);
      r.alignment = record->alignment;
      r.element = record->element;
      r.spacebefore = record->spacebefore;
      r.linespacing = float(record->linespacing);
      r.LM = record->LM;
      r.RM = record->RM;
    } else {
      running.applyTo(r);
    }
  }
  if (last > 0 && last < L)
    for (int q = last + 1; q <= L; ++q) running.applyTo(*props[q]);

  Pages = 0;
  wrapText(QString(), QString(), false, L);

  if (!updatingElements) {
    currentline = getLine(SelStart);
    if (liveSpell) updateSpell = true;
    renderText(true);
    setCharPos();
    ForcesetStyle = true;
    if (textOnline.contains(currentline))
      setCaret();
    else
      setStyle();
    drawTextPic();
  }
}
