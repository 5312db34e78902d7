#include "output/rtf/RTFModule.h"

#include <QRegularExpression>
#include <algorithm>

#include "app/App.h"
#include "app/UtilityText.h"
#include "editor/CanvasField.h"
#include "editor/EditText.h"
#include "editor/LayoutUnits.h"
#include "output/ExportModule.h"
#include "output/HeaderFooter.h"
#include "output/OutputDocument.h"
#include "platform/RuntimeException.h"

namespace RTFModule {

namespace {

const QString kNoMargin = QStringLiteral("0.00");
constexpr char16_t kBullet = 0x2022;

const charProps& blankRecord() {
  static const charProps blank;
  return blank;
}

const charProps& recordAt(const charPropsArray& props, qsizetype n) {
  if (n >= 1 && n < props.size() && props.at(n)) return *props.at(n);
  return blankRecord();
}

const RtfRun& currentRun() {
  const RtfRun* run = state().run;
  if (!run) throw platform::NilObjectException(QStringLiteral("No RTF document is being written."));
  return *run;
}

// A spacing code of the record as the tables know it: 0, 1 or 2.
int spacingCode(double code) { return code <= 0 ? 0 : (code >= 2 ? 2 : (code == 1 ? 1 : 2)); }

int lineSpacingTwips(const charProps& r, int size) {
  static const int factor[] = {20, 30, 40};
  return size * factor[spacingCode(r.linespacing)];
}

int spaceBeforeTwips(const charProps& r, int size) {
  static const int factor[] = {0, 20, 30};
  return size * factor[spacingCode(r.spacebefore)];
}

const char* alignmentWord(int alignment) {
  switch (alignment) {
    case 0: return "\\ql";
    case 1: return "\\qc";
    case 2: return "\\qr";
    case 3: return "\\qj";
    default: return "";
  }
}

// Alignment, line spacing and space before of a paragraph start.
void paragraphSpacing(QString& words, const charProps& r, int size) {
  words += QLatin1String(alignmentWord(r.alignment));
  words += QStringLiteral("\\sl") + QString::number(lineSpacingTwips(r, size));
  words += QStringLiteral("\\sb") + QString::number(spaceBeforeTwips(r, size));
}

// The character words where `r` differs from what was written last.
void characterWords(QString& words, const charProps& r) {
  State& s = state();
  const QColor& c = r.textcolor;
  if (c.rgb() != s.oldTextColor.rgb()) {
    if (s.colors.getid(c) == 0) s.colors.addcolor(c);
    words += QStringLiteral("\\cf") + QString::number(s.colors.getid(c));
  }
  if (r.bold != s.oldBold) words += QLatin1String(r.bold ? "\\b" : "\\b0");
  if (r.italic != s.oldItalic) words += QLatin1String(r.italic ? "\\i" : "\\i0");
  if (r.underline != s.oldUnderline) words += QLatin1String(r.underline ? "\\ul" : "\\ulnone");
  if (r.strikeout != s.oldStrikeOut) words += QLatin1String(r.strikeout ? "\\strike" : "\\strike0");
}

void remember(const charProps& r) {
  State& s = state();
  s.oldTextColor = QColor(r.textcolor.red(), r.textcolor.green(), r.textcolor.blue());
  s.oldBold = r.bold;
  s.oldItalic = r.italic;
  s.oldUnderline = r.underline;
  s.oldStrikeOut = r.strikeout;
}

void flush(QString& out, QString& words) {
  if (words.isEmpty()) return;
  out += words;
  out += QLatin1Char(' ');
  words.clear();
}

// How many QChars make the character at `i`: a surrogate pair is written whole.
qsizetype characterLength(const QString& text, qsizetype i) {
  return i + 1 < text.size() && text.at(i).isHighSurrogate() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
}

// The element's margin key in the script's element formats.
const char* marginKeyPrefix(int element) {
  static const char* prefixes[] = {"General",       "Slug",     "Action",     "Character",
                                   "Parenthetical", "Dialogue", "Transition", "Shot"};
  return element >= 0 && element <= 7 ? prefixes[element] : nullptr;
}

struct HFFormat {
  int size = 24;  // half-points
  int li = 0, ri = 0;
};

}  // namespace

State& state() {
  static State instance;
  return instance;
}

void resetStyle() {
  State& s = state();
  s.oldTextColor = QColor(0, 0, 0);
  s.oldBold = s.oldItalic = s.oldUnderline = s.oldStrikeOut = false;
}

int inchesToTwips(const QString& inches) {
  static const QRegularExpression leading(QStringLiteral("^\\s*([-+]?(?:\\d+\\.?\\d*|\\.\\d+))"));
  const QRegularExpressionMatch m = leading.match(inches);
  const double value = m.hasMatch() ? m.captured(1).toDouble() : 0.0;
  return ::layout::toPixels(value * 72.0 * 20.0);
}

void setProps(const QString& text, const QString& style, charPropsArray& records) {
  TW_TRAIL("RTFModule.setProps");
  const std::vector<output::RunSlot> slots = output::readRuns(text, style, true);
  records.append(newCharProps());
  const int n = int(text.size());
  records.reserve(records.size() + n);
  for (int i = 1; i <= n; ++i) {
    const output::RunSlot& w = slots[size_t(i)];
    charPropsRef r = newCharProps();
    r->isLineBreak = w.lineBreak;
    w.style.applyTo(*r);
    if (w.formatted) {
      r->alignment = w.alignment;
      r->element = w.element;
      r->spacebefore = w.spacebefore;
      r->linespacing = float(w.linespacing);
      r->LM = w.LM;
      r->RM = w.RM;
    }
    records.append(std::move(r));
  }
}

QString addText(const QString& text, const QString& style, bool inlineText) {
  TW_TRAIL("RTFModule.addText");
  resetStyle();
  State& s = state();
  const int size = currentRun().size;
  QString out;
  if (text.isEmpty()) return out;
  out.reserve(text.size() * 2);
  charPropsArray records;
  setProps(text, style, records);
  static const QString pageField = QStringLiteral("\\chpgn");

  QString words;
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype len = characterLength(text, i);
    const qsizetype n = i + 1;
    const charProps& R = recordAt(records, n);
    if (R.isLineBreak || n == 1) {
      if (!inlineText) {
        if (R.isLineBreak) words += QStringLiteral("\\par");
        const int li = R.LM == kNoMargin ? 0 : inchesToTwips(R.LM) - s.LeftMargin;
        const int ri = R.RM == kNoMargin ? 0 : inchesToTwips(R.RM) - s.RightMargin;
        words += QStringLiteral("\\li") + QString::number(li) + QStringLiteral("\\ri") + QString::number(ri);
      }
      paragraphSpacing(words, R, size);
    }
    characterWords(words, R);
    flush(out, words);
    if (!R.isLineBreak) {
      const QChar c = text.at(i);
      if (c == QLatin1Char('{')) {
        out += QStringLiteral("\\{");
      } else if (c == QLatin1Char('}')) {
        out += QStringLiteral("\\}");
      } else if (c == QLatin1Char('\\')) {
        if (QStringView(text).mid(i, 6) == pageField) {
          out += pageField;
          remember(R);
          i += 6;
          // The field word needs its blank delimiter, or a letter, digit or blank after it would
          // run into the word or be swallowed.
          if (i < text.size()) out += QLatin1Char(' ');
          continue;
        }
        out += QStringLiteral("\\\\");
      } else {
        out += QStringView(text).mid(i, len);
      }
    }
    remember(R);
    i += len;
  }
  return out;
}

QString insertText(const QString& text, const QString& style, bool titlePage, bool pageBreak) {
  TW_TRAIL("RTFModule.insertText");
  const RtfRun& run = currentRun();
  const int firstPage = run.action == QLatin1String("Script") ? run.firstPage - 1 : 0;
  QString out;
  if (titlePage) {
    const int tpFont = state().fonts.getid(run.tpFont);
    out += QStringLiteral("\\titlepg\\pgnstarts") + QString::number(firstPage) + QStringLiteral("\\pgnrestart\\f") +
           QString::number(tpFont) + QStringLiteral("\\fs") + QString::number(run.tpSize * 2) + QLatin1Char(' ');
  }
  out += addText(text, style, false);
  out += QStringLiteral("\\par\\f1\\fs") + QString::number(run.size * 2) +
         QStringLiteral("\\cf1\\b0\\i0\\ulnone\\strike0\\ql\\li0\\ri0\\sb0\\sl") + QString::number(run.size * 20);
  if (pageBreak) out += QStringLiteral("\\page");
  out += QLatin1Char(' ');
  return out;
}

void addBody() {
  TW_TRAIL("RTFModule.addBody");
  State& s = state();
  const RtfRun& run = currentRun();
  if (!run.text || !run.props) throw platform::NilObjectException(QStringLiteral("There is no export text."));
  const QString& text = *run.text;
  const charPropsArray& props = *run.props;
  QString& body = s.body;
  body.reserve(body.size() + text.size() * 5 / 4 + 64);

  bool bullet = false;
  int li = 0, ri = 0;
  QString words;
  auto elementMargin = [&](int element, const char* side, int& kept) {
    const char* prefix = marginKeyPrefix(element);
    if (!prefix) return;  // an unknown element keeps the indent written last
    const QString key = QLatin1String(prefix) + QLatin1String(side);
    kept = inchesToTwips(run.elements ? run.elements->value(key).toString() : QString());
  };
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype len = characterLength(text, i);
    const qsizetype n = i + 1;
    const charProps& R = recordAt(props, n);
    const QChar c = text.at(i);
    // The first paragraph opens the document: its record marks a break, but only a carriage
    // return there stands for an empty paragraph before it.
    const bool opensParagraph = R.isLineBreak && (n > 1 || c == edittext::CR);
    if (R.isLineBreak || n == 1) {
      if (opensParagraph) {
        words += QLatin1String(bullet ? "\\par\\b0" : "\\par");
        bullet = false;
      }
      if (s.scriptMode) {
        const bool caps = R.element == 1 || R.element == 3 || R.element == 6 || R.element == 7;
        words += QLatin1String(caps ? "\\caps" : "\\caps0");
        if (R.LM != kNoMargin)
          li = inchesToTwips(R.LM);
        else
          elementMargin(R.element, "LM", li);
        words += QStringLiteral("\\li") + QString::number(li - s.LeftMargin);
        if (R.RM != kNoMargin)
          ri = inchesToTwips(R.RM);
        else
          elementMargin(R.element, "RM", ri);
        words += QStringLiteral("\\ri") + QString::number(ri - s.RightMargin);
      }
      paragraphSpacing(words, R, run.size);
    }
    characterWords(words, R);
    flush(body, words);
    if (!R.isLineBreak || (n == 1 && c != edittext::CR)) {
      if (c == QLatin1Char('{')) {
        body += QStringLiteral("\\{");
      } else if (c == QLatin1Char('}')) {
        body += QStringLiteral("\\}");
      } else if (c == QLatin1Char('\\')) {
        body += QStringLiteral("\\\\");
      } else if (c.unicode() == 9) {
        body += QStringLiteral("\\tx3600\\tab ");
      } else if (c.unicode() == 0) {
        body += QLatin1Char(' ');
      } else if (c.unicode() == kBullet) {
        body += QStringLiteral("\\b\\bullet ");
        bullet = true;
      } else {
        body += QStringView(text).mid(i, len);
      }
    }
    remember(R);
    i += len;
  }
}

RtfRun RtfRun::fromExport() {
  TW_TRAIL("RTFModule.RtfRun.fromExport");
  RtfRun r;
  output::OutputAssembly& m = ExportModule::output();
  const output::layout::ModuleLayout& l = ExportModule::layout();
  r.action = m.action;
  r.options = m.options;
  r.text = &m.document.text;
  r.props = &m.document.props;
  r.font = l.font;
  r.size = l.size > 0 ? l.size : 12;
  r.page = l.page;
  r.elements = l.elements;
  const CanvasField* script = m.source.script;
  r.scriptFormat = script && script->ScriptFormat;
  if (script) r.elements = &script->elementDict;
  const CanvasField* tp = m.source.titlePage;
  if (tp) {
    r.tpText = tp->Text;
    r.tpStyle = tp->getStyle();
    r.tpFont = tp->TextFont;
    r.tpSize = tp->TextSize > 0 ? tp->TextSize : 12;
  }
  const ExportModule::HFTexts& hf = ExportModule::headerFooter();
  r.hText = hf.hText;
  r.hStyle = hf.hStyle;
  r.fText = hf.fText;
  r.fStyle = hf.fStyle;
  r.codePage = App::prefInteger(QStringLiteral("ExportEncoding"), 10000);
  r.firstPage = App::prefInteger(QStringLiteral("ScriptHFirstPage"), 1);
  for (const char* k : {"Outline", "Script", "Notes"}) {
    const QString kind = QLatin1String(k);
    if (r.action != kind) continue;
    const int left = ::layout::inchesToPixels(kind == QLatin1String("Script") ? 1.25 : 0.75);
    const int right = ::layout::inchesToPixels(0.75);
    r.hSize = App::prefInteger(kind + QStringLiteral("HFontSize"), 12);
    r.fSize = App::prefInteger(kind + QStringLiteral("FFontSize"), 12);
    r.hLM = App::prefInteger(kind + QStringLiteral("HLM"), left);
    r.hRM = App::prefInteger(kind + QStringLiteral("HRM"), right);
    r.fLM = App::prefInteger(kind + QStringLiteral("FLM"), left);
    r.fRM = App::prefInteger(kind + QStringLiteral("FRM"), right);
  }
  return r;
}

QString buildRTF(const RtfRun& run, bool header, bool footer, bool titlePage) {
  TW_TRAIL("RTFModule.buildRTF");
  State& s = state();
  s.body.clear();
  s.fonts = RtfFont();
  s.colors = RtfColor();
  s.run = &run;
  struct Release {
    ~Release() { state().run = nullptr; }
  } release;

  const bool layoutPad = run.action == QLatin1String("ScratchPad") && run.options.has("layout");
  s.scriptMode = (run.action == QLatin1String("Script") && run.scriptFormat) || layoutPad;
  const int paperW = run.page.pageWidth * 20, paperH = run.page.pageHeight * 20;
  if (run.action == QLatin1String("Script") || run.action == QLatin1String("TitlePage") || layoutPad) {
    s.LeftMargin = run.page.leftMargin * 20;
    s.RightMargin = run.page.rightMargin * 20;
    s.TopMargin = run.page.topMargin * 20;
    s.BottomMargin = run.page.bottomMargin * 20;
  } else {
    s.LeftMargin = s.RightMargin = s.TopMargin = s.BottomMargin = ::layout::inchesToPixels(0.75) * 20;
  }

  s.fonts.addfont(run.font);
  s.fonts.addfont(run.tpFont);
  s.colors.addcolor(QColor(0, 0, 0));

  // The edges' size and indents by kind; a scratch pad's header sits at the page margins.
  const bool kindWithSettings = run.action == QLatin1String("Outline") || run.action == QLatin1String("Script") ||
                                run.action == QLatin1String("Notes");
  HFFormat hFormat, fFormat;
  if (kindWithSettings) {
    hFormat = {run.hSize * 2, run.hLM * 20 - s.LeftMargin, run.hRM * 20 - s.RightMargin};
    fFormat = {run.fSize * 2, run.fLM * 20 - s.LeftMargin, run.fRM * 20 - s.RightMargin};
  } else {
    hFormat = fFormat = {run.size * 2, 0, 0};
  }
  const bool writeFooter = footer && run.action != QLatin1String("ScratchPad");
  QString headerText, footerText;
  if (header) headerText = insertText(run.hText, run.hStyle, false, false);
  if (writeFooter) footerText = insertText(run.fText, run.fStyle, false, false);
  resetStyle();
  addBody();
  QString titleText;
  if (titlePage) titleText = insertText(run.tpText, run.tpStyle, true, run.action != QLatin1String("TitlePage"));

  QString doc;
  doc.reserve(s.body.size() + headerText.size() + footerText.size() + titleText.size() + 1024);
  doc += QStringLiteral("{\\rtf1\\ansi\\ansicpg") + QString::number(run.codePage);
  doc += s.fonts.getstring();
  doc += s.colors.getstring();
  doc += QStringLiteral("\\f") + QString::number(s.fonts.getid(run.font));
  doc += QStringLiteral("\\fs") + QString::number(run.size * 2);
  if (run.action == QLatin1String("Script") && !titlePage)
    doc += QStringLiteral("\\pgnstarts") + QString::number(run.firstPage) + QStringLiteral("\\pgnrestart");
  doc += QStringLiteral("\\paperw") + QString::number(paperW) + QStringLiteral("\\paperh") + QString::number(paperH);
  doc += QStringLiteral("\\margl") + QString::number(s.LeftMargin) + QStringLiteral("\\margr") +
         QString::number(s.RightMargin) + QStringLiteral("\\margt") + QString::number(s.TopMargin) +
         QStringLiteral("\\margb") + QString::number(s.BottomMargin) + QLatin1Char(' ');
  if (titlePage) doc += titleText;
  auto edge = [&](const char* group, const HFFormat& f, const QString& converted) {
    doc += QLatin1String(group) + QStringLiteral("\\pard\\li") + QString::number(f.li) + QStringLiteral("\\ri") +
           QString::number(f.ri) + QStringLiteral("\\plain\\f1\\fs") + QString::number(f.size) + QLatin1Char(' ') +
           converted + QStringLiteral("\\par}");
  };
  if (header && !run.hText.isEmpty()) edge("{\\header", hFormat, headerText);
  if (writeFooter && !run.fText.isEmpty()) edge("{\\footer", fFormat, footerText);
  doc += s.body;
  if (!doc.endsWith(QLatin1String("\\par"))) doc += QStringLiteral("\\par");
  doc += QLatin1Char('}');
  return doc;
}

QString buildRTF(bool header, bool footer, bool titlePage) {
  TW_TRAIL("RTFModule.buildRTF");
  const RtfRun run = RtfRun::fromExport();
  return buildRTF(run, header, footer, titlePage);
}

QByteArray encodeDocument(const QString& rtf, int codePage) {
  const QString encoding = UtilityModule::GetTextEncodingFromCodePage(QString(), codePage);
  return UtilityModule::encodeText(rtf, encoding, [](char32_t codePoint) {
    // RTF's Unicode escape takes a signed 16-bit number; a character beyond the first plane is
    // written as its two surrogates.
    QByteArray out;
    auto unit = [&](char16_t u) {
      out += "\\u" + QByteArray::number(int(qint16(u))) + '?';
    };
    if (QChar::requiresSurrogates(codePoint)) {
      unit(QChar::highSurrogate(codePoint));
      unit(QChar::lowSurrogate(codePoint));
    } else {
      unit(char16_t(codePoint));
    }
    return out;
  });
}

}  // namespace RTFModule
