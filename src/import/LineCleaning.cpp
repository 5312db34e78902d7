// Strips the page furniture of a typed or printed screenplay from one line: revision marks,
// scene numbers, continuation labels, "(MORE)" and the cue a page break repeats after it, page
// numbers and a PDF converter's banner.

#include "app/UtilityModule.h"
#include "app/UtilityText.h"
#include "import/ImportModule.h"
#include "platform/RuntimeException.h"

namespace ImportModule {

namespace {

constexpr auto CI = Qt::CaseInsensitive;

// The character at a 1-based position; 0 outside the line.
char16_t at(const QString& line, qsizetype p) { return p >= 1 && p <= line.size() ? line.at(p - 1).unicode() : 0; }
bool isDigit(char16_t c) { return c >= '0' && c <= '9'; }
bool isDigit19(char16_t c) { return c >= '1' && c <= '9'; }
bool isLetter(char16_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The number the leading digits spell; 0 when the text does not begin with one.
long long numericValue(const QString& text) {
  long long value = 0;
  for (QChar c : text) {
    if (!isDigit(c.unicode())) break;
    if (value < 1000000000000LL) value = value * 10 + (c.unicode() - '0');
  }
  return value;
}

QString trimStart(const QString& s) {
  qsizetype i = 0;
  while (i < s.size() && s.at(i).isSpace()) ++i;
  return s.mid(i);
}
QString trimEnd(const QString& s) {
  qsizetype n = s.size();
  while (n > 0 && s.at(n - 1).isSpace()) --n;
  return s.left(n);
}

// Nothing but white space is left once every "OUT" (exact capitals) is removed.
bool onlyOut(QString text) { return text.remove(QStringLiteral("OUT"), Qt::CaseSensitive).trimmed().isEmpty(); }

bool isLabel(const QString& text) {
  return text.left(10).compare(QLatin1String("CONTINUED:"), CI) == 0 ||
         text.compare(QLatin1String("OMITTED"), CI) == 0 || text.compare(QLatin1String("OMIT"), CI) == 0 ||
         onlyOut(text);
}

// Keeps characters 1 to r (r the first of the last two spaces together, with a third before it).
bool cutTrailingRun(QString& line) {
  const qsizetype r = line.lastIndexOf(QLatin1String("  ")) + 1;
  if (r >= 1 && at(line, r - 1) == ' ') {
    line = trimEnd(line.left(r));
    return true;
  }
  return false;
}

void sceneNumbers(QString& line, bool numberedEnds) {
  if (isDigit(at(line, 1))) {
    const qsizetype p = line.indexOf(QLatin1String("  ")) + 1;
    if (p >= 1 && at(line, p + 2) == ' ') {
      line = trimStart(line.mid(p - 1));
    } else if (p < 1 && numberedEnds) {
      const qsizetype space = line.indexOf(QLatin1Char(' '));
      if (space >= 0) line = trimStart(line.mid(space));
    }
  }
  const char16_t last = at(line, line.size());
  if (isDigit(last)) {
    if (!cutTrailingRun(line) && !line.contains(QLatin1String("  ")) && numberedEnds) {
      const qsizetype space = line.lastIndexOf(QLatin1Char(' '));
      if (space >= 0) line = trimEnd(line.left(space + 1));
    }
  } else if (isLetter(last) && at(line, line.size() - 1) == '-' && isDigit(at(line, line.size() - 2))) {
    cutTrailingRun(line);
  }
}

bool pageNumber(const QString& line) {
  const qsizetype n = line.size();
  const char16_t first = at(line, 1);
  if (at(line, n) == '.' && isDigit19(first)) {
    if (isDigit19(at(line, n - 1))) return true;
    if (isDigit19(at(line, n - 2)) || isDigit19(at(line, n - 3))) return true;
  }
  if (line == QLatin1String(".")) return true;
  return isDigit(first) && isDigit(at(line, n)) && numericValue(line) > 0 && !line.contains(QLatin1Char(' '));
}

}  // namespace

void parseScriptLine(QString& line) {
  TW_TRAIL("ImportModule.parseScriptLine");
  const bool numberedEnds = !line.isEmpty() && isDigit(at(line, 1)) && isDigit(at(line, line.size()));
  const bool numberedSpaced = numberedEnds && line.contains(QLatin1Char(' '));

  while (line.endsWith(QLatin1Char('*'))) line = line.chopped(1).trimmed();

  if (!importOutline || splitImportData) sceneNumbers(line, numberedEnds);

  if (line.left(11).compare(QLatin1String("(CONTINUED)"), CI) == 0 || isLabel(line)) {
    line.clear();
  } else if (line.compare(QLatin1String("(MORE)"), CI) == 0) {
    lastLineText = line;
    line.clear();
  } else if (lastLineText.compare(QLatin1String("(MORE)"), CI) == 0 &&
             line.right(8).compare(QLatin1String("(CONT'D)"), CI) == 0) {
    line.clear();
  }

  if (!importOutline || numberedSpaced) {
    if (pageNumber(line)) {
      line.clear();
    } else {
      QString scratch;
      for (QChar c : line)
        if (c != QLatin1Char(' ') && c != QLatin1Char('.') && !isDigit(c.unicode())) scratch += c;
      if (scratch.isEmpty() || isLabel(scratch)) line.clear();
    }
  }

  if (line.left(16).compare(QLatin1String("Converted to PDF"), CI) == 0 ||
      line.left(14).compare(QLatin1String("ConvertedtoPDF"), CI) == 0)
    line.clear();
}

}  // namespace ImportModule
