#pragma once
// Reading and writing the records of a style string, shared by the writers of a whole text, of one
// outline step and of a selection, and by the loaders of a whole text and of the steps of a script.

#include <QColor>
#include <QString>
#include <QStringView>
#include <algorithm>
#include <optional>

#include "editor/CanvasFieldGlobals.h"
#include "editor/charProps.h"

namespace stylestring {

inline const QChar Terminator(0x00AC);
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
inline QString marginField(const QString& margin) {
  if (margin.size() == 4 && margin.at(1) == QLatin1Char('.') && margin.at(0).isDigit() &&
      margin.at(2).isDigit() && margin.at(3).isDigit())
    return margin;
  bool ok = false;
  double value = margin.trimmed().toDouble(&ok);
  if (!ok || !(value >= 0)) value = 0;
  value = std::min(value, 9.99);
  return QString::number(value, 'f', 2);
}

inline QChar digitField(int value, int highest) { return QChar('0' + std::clamp(value, 0, highest)); }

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

  // The paragraph format the record carries.
  void applyFormatTo(charProps& r) const {
    r.alignment = alignment;
    r.element = element;
    r.spacebefore = spacebefore;
    r.linespacing = float(linespacing);
    r.LM = LM;
    r.RM = RM;
  }
};

inline std::optional<StyleRecord> parseRecord(QStringView record) {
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

// Appends one record for position `position` whose character fields come from `character` and
// whose paragraph fields and line-break flag come from `paragraph` and `lineBreak`.
inline void appendRecord(QString& out, int position, const charProps& character, const charProps& paragraph,
                         bool lineBreak) {
  out += QString::number(position);
  out += QLatin1Char('|');
  out += QLatin1Char(character.bold ? '1' : '0');
  out += QLatin1Char(character.italic ? '1' : '0');
  out += QLatin1Char(character.underline ? '1' : '0');
  out += CanvasFieldGlobals::getColorValue(character.textcolor);
  out += digitField(paragraph.alignment, 3);
  out += digitField(paragraph.element, 7);
  out += QLatin1Char(lineBreak ? '1' : '0');
  out += QLatin1Char(character.hasStyle ? '1' : '0');
  out += QLatin1Char(character.strikeout ? '1' : '0');
  out += digitField(paragraph.spacebefore, 2);
  out += digitField(qRound(paragraph.linespacing), 2);
  out += marginField(paragraph.LM);
  out += marginField(paragraph.RM);
  out += Terminator;
}

// Applies the records of a style string to the 1-based records of a text whose positions run to
// `L`: each record's character style runs on to the characters up to the next record, and a
// paragraph-break record takes its own style and sets its paragraph's format. Only a record at
// position 1 starts a running style at a paragraph break. The characters before the first record
// take the blank style when `styleBeforeFirst`, else they keep their own.
inline void applyRecords(QStringView style, charPropsArray& props, int L, bool styleBeforeFirst) {
  RunningStyle running;
  int last = 0;
  for (QStringView piece : style.split(Terminator)) {
    if (piece.isEmpty()) continue;
    const std::optional<StyleRecord> record = parseRecord(piece);
    // A damaged record, or one outside the text, is passed over; the rest still loads.
    if (!record || record->position > L) continue;
    const int p = record->position;
    if (last > 0 || styleBeforeFirst)
      for (int q = last + 1; q <= p - 1; ++q) running.applyTo(*props[q]);
    last = p;
    if (p == 1 || !record->lineBreak) running = record->style;
    charProps& r = *props[p];
    if (record->lineBreak) {
      record->style.applyTo(r);
      record->applyFormatTo(r);
    } else {
      running.applyTo(r);
    }
  }
  if (last > 0 && last < L)
    for (int q = last + 1; q <= L; ++q) running.applyTo(*props[q]);
}

}  // namespace stylestring
