#include "output/rtf/RtfTables.h"

#include <QFontDatabase>
#include <algorithm>
#include <limits>

namespace {

template <typename Other>
bool sameName(QStringView a, Other b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A font name inside a table group: the characters that would end or break the entry are
// escaped, and ";" (which ends it) is left out.
QString tableName(const QString& fontName) {
  QString out;
  out.reserve(fontName.size());
  for (QChar ch : fontName) {
    if (ch == QLatin1Char(';')) continue;
    if (ch == QLatin1Char('\\') || ch == QLatin1Char('{') || ch == QLatin1Char('}')) out += QLatin1Char('\\');
    out += ch;
  }
  return out;
}

int component(int value) { return std::clamp(value, 0, 255); }

}  // namespace

// ---- RtfColor ----

RtfColor::RtfColor() { c.append(QColor(0, 0, 0)); }

QColor RtfColor::getcolor(int number) const {
  if (number >= 1 && number <= count()) return c.at(number);
  return QColor(0, 0, 0);
}

int RtfColor::getid(const QColor& colour) const {
  for (int i = 1; i <= count(); ++i) {
    const QColor& k = c.at(i);
    if (k.red() == colour.red() && k.green() == colour.green() && k.blue() == colour.blue()) return i;
  }
  return 0;
}

void RtfColor::addcolor(const QColor& colour) { c.append(QColor(colour.red(), colour.green(), colour.blue())); }

QString RtfColor::getstring() const {
  QString out = QStringLiteral("{\\colortbl;");
  for (int i = 1; i <= count(); ++i) {
    const QColor& k = c.at(i);
    out += QStringLiteral("\\red") + QString::number(k.red()) + QStringLiteral("\\green") +
           QString::number(k.green()) + QStringLiteral("\\blue") + QString::number(k.blue()) + QLatin1Char(';');
  }
  out += QLatin1Char('}');
  return out;
}

bool RtfColor::parse(QString text) {
  c.clear();
  int red = 0, green = 0, blue = 0;
  QStringView rest(text);
  while (!rest.isEmpty()) {
    const QChar ch = rest.front();
    rest = rest.mid(1);
    if (ch == QLatin1Char('{')) {
      RTFModule::RtfIgnoreGroup(rest);
    } else if (ch == QLatin1Char(';') || ch == QLatin1Char('}')) {
      c.append(QColor(component(red), component(green), component(blue)));
      if (ch == QLatin1Char('}')) break;
    } else if (ch == QLatin1Char('\\')) {
      QString word;
      int param = 0;
      RTFModule::RtfParseCommand(rest, word, param);
      if (sameName(word, u"red"))
        red = param;
      else if (sameName(word, u"green"))
        green = param;
      else if (sameName(word, u"blue"))
        blue = param;
    }
  }
  return true;
}

// ---- RtfFont ----

RtfFont::RtfFont() { append(0, QString(), QString(), 0); }

void RtfFont::append(int fontId, const QString& fontName, const QString& fontFamily, int fontCharset) {
  name.append(fontName);
  id.append(fontId);
  family.append(fontFamily);
  charset.append(fontCharset);
}

void RtfFont::addfont(const QString& fontName) {
  QString fam = QStringLiteral("fnil");
  if (sameName(fontName, u"Times"))
    fam = QStringLiteral("froman");
  else if (sameName(fontName, u"Helvetica"))
    fam = QStringLiteral("fswiss");
  else if (sameName(fontName, u"Courier"))
    fam = QStringLiteral("fmodern");
  append(count() + 1, fontName, fam, 0);
}

int RtfFont::getid(const QString& fontName) const {
  for (int i = 0; i < name.size(); ++i)
    if (sameName(name.at(i), fontName)) return id.at(i);
  return 0;
}

QString RtfFont::getstring() const {
  QString out = QStringLiteral("{\\fonttbl");
  for (int i = 1; i <= count(); ++i) {
    out += QStringLiteral("{\\f") + QString::number(id.at(i));
    if (charset.at(i) > 0) out += QStringLiteral("\\fcharset") + QString::number(charset.at(i));
    if (!family.at(i).isEmpty()) out += QLatin1Char('\\') + family.at(i);
    out += QLatin1Char(' ') + tableName(name.at(i)) + QStringLiteral(";}");
  }
  out += QLatin1Char('}');
  return out;
}

bool RtfFont::parse(QString text) {
  int depth = 1;
  int current = 0;
  QStringView rest(text);
  while (!rest.isEmpty()) {
    const QChar ch = rest.front();
    if (ch == QLatin1Char('{')) {
      rest = rest.mid(1);
      if (++depth > 2) {
        RTFModule::RtfIgnoreGroup(rest);
        depth = 2;
      }
    } else if (ch == QLatin1Char('}')) {
      rest = rest.mid(1);
      --depth;
    } else if (ch == QLatin1Char('\\')) {
      rest = rest.mid(1);
      QString word;
      int param = 0;
      RTFModule::RtfParseCommand(rest, word, param);
      if (sameName(word, u"f")) {
        append(param, QString(), QString(), -1);
        current = count();
      } else if (sameName(word, u"fcharset")) {
        charset[current] = param;
      } else {
        for (const char* f : {"froman", "fswiss", "fmodern", "fscript", "fdecor", "ftech", "fnil"})
          if (sameName(word, QLatin1String(f))) family[current] = QLatin1String(f);
      }
    } else if (ch == QChar(13) || ch == QChar(10)) {
      rest = rest.mid(1);
    } else {
      name[current] = RTFModule::RtfParseLabel(rest);
    }
    if (depth == 0) return true;
  }
  return false;
}

QString RtfFont::getfont(int number) const {
  int at = 0;
  for (int i = 1; i <= count(); ++i)
    if (id.at(i) == number) {
      at = i;
      break;
    }
  if (at == 0) return QStringLiteral("System");
  const QStringList installed = QFontDatabase::families();
  auto isInstalled = [&](const QString& n) {
    return std::any_of(installed.begin(), installed.end(), [&](const QString& f) { return sameName(f, n); });
  };
  if (!name.at(at).isEmpty() && isInstalled(name.at(at))) return name.at(at);
  static const struct {
    const char* family;
    const char* fallback;
  } standIns[] = {{"froman", "Times"},   {"fswiss", "Helvetica"},     {"fmodern", "Courier"},
                  {"fscript", "Script"}, {"fdecor", "Zapf Chancery"}, {"ftech", "Symbol"}};
  QString fallback = QStringLiteral("Geneva");
  for (const auto& s : standIns)
    if (sameName(family.at(at), QLatin1String(s.family))) fallback = QLatin1String(s.fallback);
  return isInstalled(fallback) ? fallback : QStringLiteral("System");
}

int RtfFont::getcharset(int number) const {
  for (int i = 1; i <= count(); ++i)
    if (id.at(i) == number) return charset.at(i);
  return 0;
}

// ---- Scanner ----

namespace RTFModule {

bool RtfIsAlpha(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

bool RtfIsNumeric(QChar c) {
  const char16_t u = c.unicode();
  return (u >= '0' && u <= '9') || u == '-';
}

namespace {

int hexValue(QChar c) {
  const char16_t u = c.unicode();
  if (u >= '0' && u <= '9') return u - '0';
  if (u >= 'a' && u <= 'f') return u - 'a' + 10;
  if (u >= 'A' && u <= 'F') return u - 'A' + 10;
  return 0;  // not a hexadecimal digit: counts as 0
}

// A number text of the scanner: an optional leading "-" and the digits up to the first
// character that is not one; held within 32 bits.
int numberValue(QStringView digits) {
  bool negative = false;
  qsizetype i = 0;
  if (i < digits.size() && digits.at(i) == QLatin1Char('-')) {
    negative = true;
    ++i;
  }
  qint64 value = 0;
  for (; i < digits.size() && digits.at(i).isDigit() && digits.at(i).unicode() <= '9'; ++i) {
    value = value * 10 + (digits.at(i).unicode() - '0');
    if (value > qint64(1) << 31) value = qint64(1) << 31;
  }
  if (negative) value = -value;
  return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void RtfParseCommand(QStringView& text, QString& word, int& param) {
  word.clear();
  if (text.isEmpty()) {
    param = 1;
    return;
  }
  const QChar first = text.front();
  text = text.mid(1);
  if (first == QLatin1Char('\'')) {
    word = QStringLiteral("'");
    const qsizetype n = std::min<qsizetype>(2, text.size());
    int value = 0;
    for (qsizetype i = 0; i < n; ++i) value = value * 16 + hexValue(text.at(i));
    text = text.mid(n);
    param = value;
    return;
  }
  if (!RtfIsAlpha(first)) {
    word = first;
    return;
  }
  qsizetype i = 0;
  while (i < text.size() && RtfIsAlpha(text.at(i))) ++i;
  word = first + text.left(i).toString();
  text = text.mid(i);
  qsizetype n = 0;
  if (!text.isEmpty() && RtfIsNumeric(text.front()))
    while (n < text.size() && RtfIsNumeric(text.at(n))) ++n;
  param = n > 0 ? numberValue(text.left(n)) : 1;
  text = text.mid(n);
  // A blank delimiter belongs to the word; any other stays in the text.
  if (!text.isEmpty() && text.front() == QLatin1Char(' ')) text = text.mid(1);
}

void RtfIgnoreGroup(QStringView& text) {
  qint64 depth = 1;
  while (!text.isEmpty()) {
    const QChar ch = text.front();
    text = text.mid(1);
    if (ch == QLatin1Char('{')) {
      ++depth;
    } else if (ch == QLatin1Char('}')) {
      --depth;
    } else if (ch == QLatin1Char('\\')) {
      QString word;
      int param = 0;
      RtfParseCommand(text, word, param);
      if (word.compare(QLatin1String("bin"), Qt::CaseInsensitive) == 0 && param > 0)
        text = text.mid(std::min<qsizetype>(param, text.size()));
    }
    if (depth == 0) return;
  }
}

QString RtfParseLabel(QStringView& text) {
  QString label;
  qsizetype i = 0;
  while (i < text.size()) {
    const QChar ch = text.at(i);
    if (ch == QLatin1Char(';')) {
      label = text.left(i).toString();
      text = text.mid(i + 1);
      return label;
    }
    if (ch == QLatin1Char('\\') || ch == QLatin1Char('{') || ch == QLatin1Char('}')) break;
    ++i;
  }
  label = text.left(i).toString();
  text = text.mid(i);
  return label;
}

}  // namespace RTFModule
