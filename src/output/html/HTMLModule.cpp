#include "output/html/HTMLModule.h"

#include <QFileInfo>
#include <cstring>
#include <QUrl>

#include "app/App.h"
#include "app/UtilityText.h"
#include "app/Methods.h"
#include "editor/CanvasField.h"
#include "editor/EditText.h"
#include "mainwindow/OutlineWindow.h"
#include "output/ExportModule.h"
#include "output/OutputPages.h"
#include "platform/RuntimeException.h"

namespace HTMLModule {

namespace {

constexpr char16_t kNul = 0;
const QString kLineEnd = QStringLiteral("\n");
constexpr int kPageBytes = 30000;
constexpr int kScreenplayPageBytes = 35000;

const HtmlRun& currentRun() {
  const HtmlRun* run = state().run;
  if (!run) throw platform::NilObjectException(QStringLiteral("No HTML export is being built."));
  return *run;
}

bool isLayoutExport(const HtmlRun& run) {
  return run.action == QLatin1String("Script") || run.action == QLatin1String("TitlePage") ||
         (run.action == QLatin1String("ScratchPad") && run.options.has("layout"));
}

// Text inside a double-quoted attribute.
QString attribute(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text) {
    switch (c.unicode()) {
      case '&': out += QStringLiteral("&amp;"); break;
      case '<': out += QStringLiteral("&lt;"); break;
      case '>': out += QStringLiteral("&gt;"); break;
      case '"': out += QStringLiteral("&quot;"); break;
      default:
        if (c.unicode() >= 32) out += c;
    }
  }
  return out;
}

// A font name as a CSS family: plain names as they are, any other quoted, with nothing in it
// that could end the rule, the sheet or the style element.
QString cssFamily(const QString& name) {
  bool plain = !name.isEmpty();
  for (QChar c : name)
    if (!(c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('_')))
      plain = false;
  if (plain) return name;
  QString out = QStringLiteral("\"");
  for (QChar c : name) {
    const char16_t u = c.unicode();
    if (u < 32) continue;
    if (u == '"' || u == '\\' || u == '<' || u == '>' || u == '{' || u == '}' || u == ';')
      out += QLatin1Char('\\') + QString::number(u, 16).toUpper() + QLatin1Char(' ');
    else
      out += c;
  }
  return out + QLatin1Char('"');
}

// A page's file name as a link: the name alone, percent-encoded.
QString link(const QString& file) {
  return QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(file).fileName()));
}

// The host of the maker's address, for the comment line.
QString makerHost(const QString& address) {
  const QString host = QUrl(address).host();
  return host.isEmpty() ? address : host;
}

// A comment's text: nothing in it may end the comment.
QString commentText(QString text) {
  text.replace(QLatin1String("--"), QLatin1String("- -"));
  text.remove(QLatin1Char('>'));
  return text;
}

void appendEscaped(QString& out, QChar c);

}  // namespace

State& state() {
  static State instance;
  return instance;
}

void resetStyle() {
  State& s = state();
  s.oldBold = s.oldUnderline = s.oldItalic = s.oldStrikeOut = false;
  s.oldTextColor = QColor(0, 0, 0);
}

void resetHTML(bool full) {
  TW_TRAIL("HTMLModule.resetHTML");
  State& s = state();
  s.body = QString();
  s.needFontTag = s.lastWasInFontTag = s.paraOpen = false;
  resetStyle();
  if (!full) return;
  const HtmlRun& run = currentRun();
  s.useEscapeDictionary = run.codePage == 1252 || run.codePage == 10000;
  s.htmlPages.clear();
  s.LeftMargin = isLayoutExport(run) ? 10 : 25;
  s.pointSize = run.size;
  s.propsCount = run.propsCount;
  s.outlineFont = run.titleFont;
  s.data = run.text ? *run.text : QString();
}

// ---- Escaping ----

void createEscapeDict() {
  TW_TRAIL("HTMLModule.createEscapeDict");
  State& s = state();
  QHash<char32_t, QString>& d = s.HTMLEscapeDict;
  d.clear();
  d.insert('&', QStringLiteral("&amp;"));
  d.insert('<', QStringLiteral("&lt;"));
  d.insert('>', QStringLiteral("&gt;"));
  static const char* const named[96] = {
      "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",   "ordf",
      "laquo",  "not",    nullptr,  "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",
      "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave",
      "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",
      "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",
      "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute",
      "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave",
      "iacute", "icirc",  "iuml",   "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide",
      "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};
  for (char32_t u = 0xA0; u <= 0xFF; ++u) {
    const char* name = named[u - 0xA0];
    if (!name) continue;  // the soft hyphen passes through
    const bool numeric = u == 0xA4 || u == 0xA6 || u == 0xC1 || u == 0xC8 || u == 0xCA;
    d.insert(u, numeric ? QStringLiteral("&#%1;").arg(uint(u)) : QStringLiteral("&%1;").arg(QLatin1String(name)));
  }
  for (char32_t u = 0x100; u <= 0x17F; ++u) d.insert(u, QStringLiteral("&#%1;").arg(uint(u)));
  // Punctuation and signs by their code points; the quotes straight when the first table is
  // made for a Courier export.
  const HtmlRun* run = s.run;
  const bool courier = run && run->font.compare(QLatin1String("Courier"), Qt::CaseInsensitive) == 0;
  const struct {
    char32_t c;
    const char* replacement;
  } more[] = {{0x0192, "&#402;"},   {0x2013, "&#8211;"}, {0x2014, "&#8212;"}, {0x2018, "'"},
              {0x2019, "'"},        {0x2020, "&#8224;"}, {0x2021, "&#8225;"}, {0x2022, "&#8226;"},
              {0x2026, "..."},      {0x2030, "&#8240;"}, {0x20AC, "&euro;"},  {0x2122, "&#8482;"},
              {0x221A, "&#8730;"},  {0x2260, "&lt;&gt;"}, {0x2264, "&lt;="},  {0x2265, "&gt;="},
              {0xFB01, "fi"},       {0xFB02, "fl"}};
  for (const auto& m : more) d.insert(m.c, QLatin1String(m.replacement));
  d.insert(0x201C, courier ? QStringLiteral("&#34;") : QStringLiteral("&#8220;"));
  d.insert(0x201D, courier ? QStringLiteral("&#34;") : QStringLiteral("&#8221;"));
  s.escapeDictBuilt = true;
}

namespace {

// One character of user text; a surrogate half goes out as it is, next to its partner.
void appendEscaped(QString& out, QChar c) {
  State& s = state();
  const char16_t u = c.unicode();
  switch (u) {
    case '&': out += QStringLiteral("&amp;"); return;
    case '<': out += QStringLiteral("&lt;"); return;
    case '>': out += QStringLiteral("&gt;"); return;
    case 13:
    case 10: out += QStringLiteral("<br>"); return;
    case 9: out += c; return;
    default: break;
  }
  // Other control characters have no place in a page.
  if (u < 32 || u == 0x7F) return;
  if (s.useEscapeDictionary && u >= 0xA0) {
    if (!s.escapeDictBuilt) createEscapeDict();
    const auto found = s.HTMLEscapeDict.constFind(char32_t(u));
    if (found != s.HTMLEscapeDict.constEnd()) {
      out += *found;
      return;
    }
  }
  out += c;
}

}  // namespace

QString HTMLescape(const QString& text) {
  TW_TRAIL("HTMLModule.HTMLescape");
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    // A CR LF pair is one line end.
    if (text.at(i) == QChar(13) && i + 1 < text.size() && text.at(i + 1) == QChar(10)) ++i;
    appendEscaped(out, text.at(i));
  }
  return out;
}

// ---- Style runs ----

bool colorsEqual(const QColor& a, const QColor& b) {
  return a.red() == b.red() && a.blue() == b.blue() && a.green() == b.green();
}

QString hexPad(const QString& digits) { return digits.size() == 2 ? digits : QStringLiteral("0") + digits; }

QString colorToString(const QColor& c) {
  auto hex = [](int v) { return hexPad(QString::number(v, 16).toUpper()); };
  return hex(c.red()) + hex(c.green()) + hex(c.blue());
}

void closeStyle() {
  TW_TRAIL("HTMLModule.closeStyle");
  State& s = state();
  if (s.oldUnderline) s.body += QStringLiteral("</u>");
  if (s.oldItalic) s.body += QStringLiteral("</i>");
  if (s.oldBold) s.body += QStringLiteral("</b>");
  if (s.oldStrikeOut) s.body += QStringLiteral("</strike>");
  if (s.lastWasInFontTag) {
    s.lastWasInFontTag = false;
    s.body += QStringLiteral("</font>");
  }
}

void parseLine(const QString& line, int start) {
  TW_TRAIL("HTMLModule.parseLine");
  State& s = state();
  const HtmlRun& run = currentRun();
  if (!run.props) throw platform::NilObjectException(QStringLiteral("There are no style records."));
  charPropsArray& props = *run.props;
  QString& body = s.body;
  const int length = int(line.size());
  if (length == 0) return;
  if (line.at(0).unicode() == kNul) {
    closeStyle();
    resetStyle();
  }
  const int lastNul = int(line.lastIndexOf(QChar(kNul)));  // 0-based; -1 without padding
  const bool scriptKind = run.action == QLatin1String("Script") || run.action == QLatin1String("TitlePage");
  const bool content = run.options.has("titlecontent") || run.options.has("content");
  const bool titles = run.options.has("title");
  static const QColor black(0, 0, 0);

  int i = start;
  bool pendingWritten = false, bulletSeen = false;
  QString pending;
  for (int j = 1; j <= length; ++j) {
    // Padding goes out once the text after the last NUL begins.
    if (!pendingWritten && j - 1 > lastNul) {
      body += pending;
      pendingWritten = true;
    }
    const QChar ch = line.at(j - 1);
    if (!(pendingWritten && i <= s.propsCount && i < props.size() && props.at(i))) {
      if (ch.unicode() == kNul)
        pending += QLatin1Char(' ');
      else
        appendEscaped(pending, ch);
      continue;
    }
    charProps& R = *props[i];
    if (bulletSeen) R.bold = true;
    // Colour.
    s.needFontTag = s.lastWasInFontTag ? !colorsEqual(R.textcolor, s.oldTextColor) : !colorsEqual(R.textcolor, black);
    if (s.needFontTag) {
      if (s.lastWasInFontTag) body += QStringLiteral("</font>");
      if (colorsEqual(R.textcolor, black)) {
        s.lastWasInFontTag = false;
      } else {
        body += QStringLiteral("<font color=\"#") + colorToString(R.textcolor) + QStringLiteral("\">");
        s.lastWasInFontTag = true;
      }
    }
    if (i > 1) {
      if (!R.underline && s.oldUnderline) body += QStringLiteral("</u>");
      if (!R.italic && s.oldItalic) body += QStringLiteral("</i>");
      if (!R.bold && s.oldBold) body += QStringLiteral("</b>");
      if (!R.strikeout && s.oldStrikeOut) body += QStringLiteral("</strike>");
    }
    if (R.bold && !s.oldBold) body += QStringLiteral("<b>");
    if (R.italic && !s.oldItalic) body += QStringLiteral("<i>");
    if (R.underline && !s.oldUnderline) body += QStringLiteral("<u>");
    if (R.strikeout && !s.oldStrikeOut) body += QStringLiteral("<strike>");

    const bool isCR = ch == edittext::CR;
    if (!(scriptKind && isCR)) {
      if (isCR || (start == 1 && j == 1)) {
        if (s.paraOpen) {
          body += QStringLiteral("</p>");
          s.paraOpen = false;
        }
        if (content) {
          static const char* words[] = {"left", "center", "right", "justify"};
          body += QStringLiteral("<p align=\"");
          if (R.alignment >= 0 && R.alignment <= 3) body += QLatin1String(words[R.alignment]);
          body += QStringLiteral("\">");
          s.paraOpen = true;
        } else if (titles) {
          body += QStringLiteral("<BR>");
        }
        if (!isCR) appendEscaped(body, ch);
      } else if (ch.unicode() != 4 && ch.unicode() != 5) {
        const QChar atData = i - 1 < s.data.size() ? s.data.at(i - 1) : QChar();
        if (atData.unicode() == ExportModule::bulletVal) {
          // A bullet in a run already bold has its "<b>" written already.
          if (!R.bold) body += QStringLiteral("<b>");
          R.bold = true;
          bulletSeen = true;
        }
        appendEscaped(body, ch);
      }
    }
    s.oldBold = R.bold;
    s.oldUnderline = R.underline;
    s.oldItalic = R.italic;
    s.oldStrikeOut = R.strikeout;
    s.oldTextColor = QColor(R.textcolor.red(), R.textcolor.green(), R.textcolor.blue());
    ++i;
  }
}

// ---- Page head and end ----

QString pageBaseName(const QString& file) {
  for (const char* ext : {".html", ".htm"})
    if (file.endsWith(QLatin1String(ext), Qt::CaseInsensitive)) return file.left(file.size() - qsizetype(strlen(ext)));
  return file;
}

QString pageFileName(const QString& file, int page) {
  if (page <= 1) return file;
  return pageBaseName(file) + QString::number(page) + QStringLiteral(".html");
}

void buildHeader(const QString& title) {
  TW_TRAIL("HTMLModule.buildHeader");
  State& s = state();
  const HtmlRun& run = currentRun();
  const QString Q = QStringLiteral("\"");
  const QString& E = kLineEnd;
  QString& b = s.body;
  b += QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">") + E;
  b += QStringLiteral("<html>") + E + QStringLiteral("<head>") + E;
  b += QStringLiteral("<TITLE>") + (title.isEmpty() ? QStringLiteral("Tellwick Project") : HTMLescape(title)) +
       QStringLiteral("</TITLE>") + E + E;
  b += QStringLiteral("<!-- HTML File created with Tellwick Software. -->") + E;
  b += QStringLiteral("<!-- Visit ") + commentText(makerHost(run.makerAddress)) +
       QStringLiteral(" for information or to place an order-->") + E;
  b += QStringLiteral("<!-- ") + commentText(run.makerTelephone) + QStringLiteral(" -->") + E + E;
  b += QStringLiteral("<META name=\"description\" content=\"Tellwick Document\">") + E;
  b += QStringLiteral("<META content=text/html;charset=") + UtilityModule::GetCharsetEncodingFromCodePage(0) +
       QStringLiteral(" http-equiv=content-type>") + E;
  b += QStringLiteral("<META NAME=\"ROBOTS\" CONTENT=\"ALL\">") + E;
  b += QStringLiteral("<META NAME=\"AUTHOR\" CONTENT=\"") + attribute(run.makerAddress) + Q + QLatin1Char('>') + E + E;
  b += QStringLiteral("<style type=\"text/css\">") + E + QStringLiteral("<!--") + E;
  const bool layoutExport = isLayoutExport(run);
  b += QStringLiteral(".title    {font-size:  ") + QString::number(s.pointSize - 2) + QStringLiteral("pt; font-family: ") +
       cssFamily(s.outlineFont) +
       QStringLiteral(", Arial, sans-serif; color: #000000; font-weight: bold; text-decoration: none;}") + E;
  b += QStringLiteral(".content    {font-size: ") + QString::number(layoutExport ? s.pointSize - 2 : s.pointSize) +
       QStringLiteral("pt; font-family: ") + cssFamily(run.font) + QStringLiteral(", Arial, sans-serif;}") + E;
  b += QStringLiteral(".key    {font-size: 9pt; font-family: Arial, sans-serif; color: #000000; font-weight: bold;}") + E;
  b += QStringLiteral("-->") + E + QStringLiteral("</style>") + E + E + QStringLiteral("</head>") + E;
  b += QStringLiteral("<body LEFTMARGIN=\"") + QString::number(s.LeftMargin) +
       QStringLiteral("\" TOPMARGIN=\"10\" BGCOLOR=\"#FFFFFF\">") + E + E;
  b += QStringLiteral("<A NAME=\"top\"> </A>") + E;
  b += QStringLiteral("<center><font face=\"Arial\" size=2>") + E;
  if (run.action == QLatin1String("Script") && run.options.has("content"))
    s.docInfo = QStringLiteral("Script");
  else if (run.action == QLatin1String("Script") && run.options.has("titlecontent"))
    s.docInfo = QStringLiteral("Script Outline");
  else if (run.action == QLatin1String("Outline") || run.action == QLatin1String("Notes"))
    s.docInfo = QStringLiteral("Outline");
  else
    s.docInfo = QStringLiteral("Document");
  b += s.docInfo + QStringLiteral(" created with <a href=\"") + attribute(run.makerAddress) +
       QStringLiteral("\">Tellwick Software</a></center> ") + E;
  b += QStringLiteral("<br><center>[ ");
  if (s.pageCount > 1)
    b += QStringLiteral("<A HREF=\"") + attribute(link(pageFileName(run.exportFile, s.pageCount - 1))) +
         QStringLiteral("\">Previous</A> | ");
  b += QStringLiteral("<A HREF=\"#bottom\">Bottom</A> ]</center>") + E;
  b += QStringLiteral("</font><br>") + E;
  b += QStringLiteral("<table cellpadding=0 cellspacing=0 width=100%>") + E;
  b += QStringLiteral("<tr><td valign=top align=left class=\"content\">");
  // The layout is made of padding blanks, so it needs a fixed-pitch face: a browser without the named
  // font (no "Courier" on most Linux systems) would otherwise fall back to its proportional default.
  if (layoutExport)
    b += QStringLiteral("<PRE><font face=\"") + attribute(run.font) + QStringLiteral(", monospace\">");
}

void buildFooter(int page) {
  TW_TRAIL("HTMLModule.buildFooter");
  State& s = state();
  const HtmlRun& run = currentRun();
  const QString& E = kLineEnd;
  closeStyle();
  QString& b = s.body;
  if (isLayoutExport(run)) b += QStringLiteral("</font></PRE>");
  if (s.paraOpen) {
    b += QStringLiteral("</p>");
    s.paraOpen = false;
  }
  b += QStringLiteral("</td></tr></table>");
  if (run.action != QLatin1String("Script")) b += QStringLiteral("<BR>");
  b += QStringLiteral("<A NAME=\"bottom\"> </A>") + E;
  b += QStringLiteral("<center><font face=\"Arial\" size=2> [ <A HREF=\"#top\">Top</A>");
  if (s.pageCount > 1)
    b += QStringLiteral(" | <A HREF=\"") + attribute(link(pageFileName(run.exportFile, s.pageCount - 1))) +
         QStringLiteral("\">Previous</A>");
  if (page > 0)
    b += QStringLiteral(" | <A HREF=\"") + attribute(link(pageFileName(run.exportFile, page))) +
         QStringLiteral("\">Next</A>");
  b += QStringLiteral(" ]</center><br>") + E;
  b += QStringLiteral("<center>") + s.docInfo + QStringLiteral(" created with <a href=\"") +
       attribute(run.makerAddress) + QStringLiteral("\">Tellwick Software</a></center></font> ") + E + E;
  b += QStringLiteral("</body>") + E + QStringLiteral("</html>");
}

// ---- The pages ----

void buildHTML(const HtmlRun& run, const QString& title) {
  TW_TRAIL("HTMLModule.buildHTML");
  State& s = state();
  if (!run.text || !run.props || !run.nLines)
    throw platform::NilObjectException(QStringLiteral("The export has no text, records or lines."));
  s.run = &run;
  struct Release {
    ~Release() { state().run = nullptr; }
  } release;
  const QString& text = *run.text;
  const QList<int>& nLines = *run.nLines;
  const bool layoutExport = isLayoutExport(run);
  const bool screenplay = (run.action == QLatin1String("Script") && run.scriptFormat) ||
                          (run.action == QLatin1String("ScratchPad") && run.options.has("layout"));
  const bool mayCut = run.options.has("html") && run.action != QLatin1String("ScratchPad") && run.split;
  auto record = [&](int p) -> const charProps* {
    return p >= 1 && p <= s.propsCount && p < run.props->size() && run.props->at(p) ? run.props->at(p).get()
                                                                                       : nullptr;
  };
  // The page size in UTF-8 bytes, counted as the page grows.
  qint64 bytes = 0;
  qsizetype counted = 0;
  auto pageBytes = [&]() {
    bytes += QStringView(s.body).mid(counted).toUtf8().size();
    counted = s.body.size();
    return bytes;
  };
  auto restartCount = [&]() {
    bytes = 0;
    counted = 0;
  };

  resetHTML(true);
  s.pageCount = 1;
  buildHeader(title);
  int allowance = 0;
  for (int i = 1; i <= run.lines; ++i) {
    const int start = nLines.value(i, 1), next = nLines.value(i + 1, start);
    QString line = text.mid(start - 1, std::max(0, next - start));
    const int p = run.lastBreak ? run.lastBreak(start) : 1;
    const charProps* para = record(p);
    if (screenplay && para && (para->element == 1 || para->element == 3 || para->element == 6 || para->element == 7))
      // Character by character, so the line keeps its length and every character its record.
      for (QChar& c : line) c = c.toUpper();
    const int e = next - 1;
    const charProps* last = record(e);
    const bool cutPoint =
        screenplay && e >= 1 && last && last->isLineBreak && (last->element == 1 || last->element == 3 || last->element == 7);
    if (run.progress) run.progress(int(line.size()));
    if (layoutExport && run.padLine) line = run.padLine(line, i, start, p);
    int blankLines = 0;
    if (i == run.lines) {
      allowance = 0;
    } else if (next == 1) {
      const charProps* first = record(1);
      blankLines = first ? first->spacebefore : 0;
      allowance = run.lsValue ? run.lsValue(1) : 0;
    } else if ((e > 1 || (e == 1 && s.data.startsWith(edittext::CR))) && last && last->isLineBreak) {
      blankLines = last->spacebefore;
      allowance = run.lsValue ? run.lsValue(e) : 0;
    }
    parseLine(line, start);
    s.body += kLineEnd;
    for (int k = 0; k < blankLines; ++k) s.body += kLineEnd;
    // Only a real line height: before any width table it is 0, and single spacing is no room.
    if (allowance > 0 && allowance == run.lineHeight) s.body += kLineEnd;
    // Never after the last line: that would leave an empty page behind.
    if (mayCut && i < run.lines) {
      const qint64 size = pageBytes();
      if (size >= kPageBytes && (!screenplay || size > kScreenplayPageBytes || cutPoint)) {
        buildFooter(s.pageCount + 1);
        s.htmlPages.append(s.body);
        resetHTML(false);
        restartCount();
        ++s.pageCount;
        buildHeader(title);
      }
    }
  }
  buildFooter(0);
  s.htmlPages.append(s.body);
}

HtmlRun HtmlRun::fromExport() {
  TW_TRAIL("HTMLModule.HtmlRun.fromExport");
  HtmlRun r;
  output::OutputAssembly& m = ExportModule::output();
  output::layout::ModuleLayout& l = ExportModule::layout();
  r.action = m.action;
  r.options = m.options;
  r.text = &m.document.text;
  r.props = &m.document.props;
  r.propsCount = m.document.propsCount > 0 ? m.document.propsCount : m.document.lastIndex();
  r.nLines = &l.laid.nLines;
  r.lines = l.laid.lines;
  r.font = l.font;
  r.size = l.size > 0 ? l.size : 12;
  r.lineHeight = l.lineHeight;
  r.exportFile = ExportModule::ExportFile();
  r.split = ExportModule::splitHTML();
  r.scriptFormat = m.source.script && m.source.script->ScriptFormat;
  if (OutlineWindow::exists())
    if (const CanvasField* titles = OutlineWindow::instance()->TitleField()) r.titleFont = titles->TextFont;
  r.codePage = App::prefInteger(QStringLiteral("ExportEncoding"), 10000);
  r.makerAddress = App::prefString(QStringLiteral("HTMLMakerAddress"), kMakerAddress);
  r.makerTelephone = App::prefString(QStringLiteral("HTMLMakerTelephone"), kMakerTelephone);
  r.lastBreak = [](int pos) { return ExportModule::getLastBreak(pos); };
  r.lsValue = [](int pos) { return ExportModule::getlsValue(pos); };
  r.padLine = [](const QString& t, int line, int start, int para) { return ExportModule::padLine(t, line, start, para); };
  r.progress = [](int n) { Methods::updateProgressBar(n); };
  return r;
}

void buildHTML(const QString& title) {
  TW_TRAIL("HTMLModule.buildHTML");
  const HtmlRun run = HtmlRun::fromExport();
  buildHTML(run, title);
}

}  // namespace HTMLModule
