#include "output/HeaderFooter.h"

#include <QFontMetricsF>

#include "app/App.h"
#include "app/Methods.h"
#include "editor/LayoutUnits.h"
#include "editor/StyleRecord.h"
#include "output/ExportModule.h"
#include "output/PageDevice.h"
#include "platform/RuntimeException.h"

namespace output {

HFTemplates loadHFTemplates(const QString& action) {
  HFTemplates t;
  static const struct {
    const char* kind;
    int column;
  } kinds[] = {{"Outline", 3}, {"Script", 6}, {"Notes", 8}};
  for (const auto& k : kinds) {
    const QString kind = QLatin1String(k.kind);
    if (action.compare(kind, Qt::CaseInsensitive) != 0) continue;
    t.hText = App::prefString(kind + QStringLiteral("Header"));
    t.hStyle = App::prefString(kind + QStringLiteral("HProps"));
    t.fText = App::prefString(kind + QStringLiteral("Footer"));
    t.fStyle = App::prefString(kind + QStringLiteral("FProps"));
    t.column = k.column;
    break;
  }
  return t;
}

PlaceholderValues PlaceholderValues::fromProject() {
  return {Methods::ProjectTitle, Methods::Author, Methods::CurrentDate, Methods::CreationDate, Methods::Copyright};
}

FilledLine fillTemplate(const QString& tmpl, const QString& style, const PlaceholderValues& values, int page,
                        int pages, const QString& pageField) {
  auto replacement = [&](const QString& token, bool& known) -> QString {
    known = true;
    const QString t = token.toLower();
    if (t == QLatin1String("<title>")) return values.title.isEmpty() ? QStringLiteral("Untitled Project") : values.title;
    if (t == QLatin1String("<author>")) return values.author.isEmpty() ? QStringLiteral("Project Author") : values.author;
    if (t == QLatin1String("<current date>")) return values.currentDate;
    if (t == QLatin1String("<creation date>")) return values.creationDate;
    if (t == QLatin1String("<copyright>")) return values.copyright;
    if (t == QLatin1String("<page>") || t == QLatin1String("<page x of y>")) {
      if (!pageField.isEmpty()) return pageField;
      known = page >= 0;
      if (t == QLatin1String("<page>")) return QString::number(page);
      return QString::number(page) + QStringLiteral(" of ") + QString::number(pages);
    }
    known = false;
    return {};
  };

  FilledLine out;
  QString work = style;
  QString token;
  int tokenStart = 0;
  for (const QChar c : tmpl) {
    if (c == QLatin1Char('<')) {
      // An earlier "<" never closed stays as typed.
      out.text += token;
      token = c;
      tokenStart = int(out.text.size()) + 1;
    } else if (c == QLatin1Char('>') && !token.isEmpty()) {
      token += c;
      bool known = false;
      const QString value = replacement(token, known);
      if (known) {
        const int delta = int(value.size()) - int(token.size());
        if (delta != 0) work = ExportModule::getStyle(work, delta, tokenStart);
        out.text += value;
      } else {
        out.text += token;
      }
      token.clear();
    } else if (!token.isEmpty()) {
      token += c;
    } else {
      out.text += c;
    }
  }
  out.text += token;
  out.style = ExportModule::chopStyle(work, int(out.text.size()));
  return out;
}

void setHFProps(HFLine& line, const QString& text, const QString& style) {
  TW_TRAIL("setHFProps");
  line.bold = false;
  line.text = text;
  line.props.clear();
  line.props << newCharProps();
  const int n = int(text.size());
  for (int i = 1; i <= n; ++i) {
    charPropsRef r = newCharProps();
    r->isLineBreak = i == 1;
    r->LM = r->RM = QStringLiteral("0.00");
    line.props << r;
  }
  stylestring::RunningStyle run;
  int p = 0, w = 0;
  for (QStringView piece : QStringView(style).split(stylestring::Terminator)) {
    if (piece.isEmpty()) continue;
    const std::optional<stylestring::StyleRecord> record = stylestring::parseRecord(piece);
    // Damaged records, and records that name no character of the line, are passed over.
    if (!record || record->position > n) continue;
    w = record->position;
    for (int i = p + 1; i < w; ++i) run.applyTo(*line.props.at(i));
    p = w;
    run = record->style;
    charProps& r = *line.props.at(w);
    run.applyTo(r);
    if (w == 1) {
      record->applyFormatTo(r);
    } else if (run.bold) {
      line.bold = true;
    }
  }
  if (w > 0)
    for (int i = p + 1; i <= n; ++i) run.applyTo(*line.props.at(i));
  line.count = n;
}

// ---- One run ----

void HFRun::begin(const OutputOptions& options) {
  showHeader = options.has("header") && !hText.isEmpty();
  showFooter = options.has("footer") && !fText.isEmpty();
  const bool script = action.compare(QLatin1String("Script"), Qt::CaseInsensitive) == 0;
  firstPage = script ? App::prefInteger(QStringLiteral("ScriptHFirstPage"), 1) : 1;
  hOnFirstPage = App::prefBoolean(QStringLiteral("ScriptHOnFirstPage"), false);
  fOnFirstPage = App::prefBoolean(QStringLiteral("ScriptFOnFirstPage"), false);
  values = PlaceholderValues::fromProject();
}

bool HFRun::prepare(int page, bool header) {
  TW_TRAIL(header ? "createHeader" : "createFooter");
  const bool script = action.compare(QLatin1String("Script"), Qt::CaseInsensitive) == 0;
  if (script && page == 1 && !(header ? hOnFirstPage : fOnFirstPage)) return false;
  const int shown = script ? page + firstPage - 1 : page;
  const FilledLine filled = fillTemplate(header ? hText : fText, header ? hStyle : fStyle, values, shown, pages);
  if (filled.text.isEmpty()) return false;
  setHFProps(line, filled.text, filled.style);
  return true;
}

// ---- Room and settings ----

namespace {

int room(const HFPage& page, int points, int constant) {
  QFont f(deviceFont(page.font, points * page.zoom, {}));
  return ::layout::toPixels(constant * page.zoom + QFontMetricsF(f).height());
}

}  // namespace

int headerRoom(const HFRun& run, const HFPage& page) { return run.showHeader ? room(page, page.hSize, 20) : 0; }
int footerRoom(const HFRun& run, const HFPage& page) { return run.showFooter ? room(page, page.fSize, 25) : 0; }

void loadHFPage(HFPage& page, const QString& action) {
  for (const char* k : {"Outline", "Script", "Notes"}) {
    const QString kind = QLatin1String(k);
    if (action.compare(kind, Qt::CaseInsensitive) != 0) continue;
    page.hLM = App::prefInteger(kind + QStringLiteral("HLM"), page.hLM);
    page.hRM = App::prefInteger(kind + QStringLiteral("HRM"), page.hRM);
    page.fLM = App::prefInteger(kind + QStringLiteral("FLM"), page.fLM);
    page.fRM = App::prefInteger(kind + QStringLiteral("FRM"), page.fRM);
    page.hSize = App::prefInteger(kind + QStringLiteral("HFontSize"), 12);
    page.fSize = App::prefInteger(kind + QStringLiteral("FFontSize"), 12);
    if (page.hSize <= 0) page.hSize = 12;
    if (page.fSize <= 0) page.fSize = 12;
    page.defaultMargins = kind != QLatin1String("Script") &&
                          App::prefBoolean(kind + QStringLiteral("HFDefaultMargins"), true);
    return;
  }
  if (action.compare(QLatin1String("ScratchPad"), Qt::CaseInsensitive) == 0) {
    page.hLM = page.leftMargin;
    page.hRM = page.rightMargin;
    page.hSize = page.printSize;
  }
  page.defaultMargins = false;
}

// ---- Drawing ----

namespace {

int trimmedLength(const QString& text) {
  int n = int(text.size());
  while (n > 0 && text.at(n - 1).isSpace()) --n;
  return n;
}

DeviceStyle styleOf(const charProps& r, bool strikeout) {
  return {r.bold, r.italic, r.underline, strikeout && r.strikeout};
}

// Characters walked one at a time; a surrogate pair is one character and takes the record of its
// first half.
template <typename Take>
void forEachCharacter(const QString& text, Take take) {
  for (int i = 0; i < int(text.size()); ++i) {
    const int position = i + 1;
    QString c(text.at(i));
    if (text.at(i).isHighSurrogate() && i + 1 < int(text.size()) && text.at(i + 1).isLowSurrogate())
      c += text.at(++i);
    take(position, c);
  }
}

}  // namespace

void renderHFPrint(PageDevice& device, const HFLine& line, const HFPage& page, bool header) {
  TW_TRAIL("PrintModule.renderHF");
  if (line.props.size() < 2 || !line.props.at(1)) throw platform::NilObjectException(QStringLiteral("No header record."));
  const double offset = page.preview ? 0 : (header ? 20 : 40);
  const double zr = page.zoom;
  int L, R;
  if (page.defaultMargins) {
    L = ::layout::toPixels(page.leftMargin * zr);
    R = ::layout::toPixels(page.rightMargin * zr);
  } else {
    L = ::layout::toPixels((header ? page.hLM : page.fLM) * zr);
    R = ::layout::toPixels((header ? page.hRM : page.fRM) * zr);
  }
  const double y = header ? 37 * zr - offset : page.pageHeight * zr - 27 * zr - offset;
  device.setFont(device.family(), (header ? page.hSize : page.fSize) * zr);
  const double A = device.ascent();
  if (line.bold) {
    DeviceStyle s = device.style();
    s.bold = true;
    device.setStyle(s);
  }
  const double W = device.textWidth(line.text.left(trimmedLength(line.text)));
  const double width = page.pageWidth * page.widthZoom;
  const int alignment = line.props.at(1)->alignment;
  double x = alignment == 1 ? (width - L - R - W) / 2 + L : alignment == 2 ? width - R - W : L;
  if (!page.preview) x -= 18;
  forEachCharacter(line.text, [&](int n, const QString& c) {
    const charProps* r = n <= line.count && n < line.props.size() ? line.props.at(n).get() : nullptr;
    if (r) {
      device.setColor(r->textcolor);
      device.setStyle(styleOf(*r, false));
    }
    const double w = device.textWidth(c);
    if (r && r->strikeout) {
      const double sy = ::layout::toPixels(y - A / 3);
      device.drawLine(::layout::toPixels(x), sy, ::layout::toPixels(x + w), sy);
    }
    device.drawText(::layout::toPixels(x), ::layout::toPixels(y), c);
    x += w;
  });
  device.setFont(device.family(), page.printSize * zr);
}

void renderHFPdf(PageDevice& device, const HFLine& line, const HFPage& page, bool header) {
  TW_TRAIL("PDFModule.renderHF");
  if (line.props.size() < 2 || !line.props.at(1)) throw platform::NilObjectException(QStringLiteral("No header record."));
  const int L = header ? page.hLM : page.fLM;
  const int R = header ? page.hRM : page.fRM;
  const double y = header ? 27 : page.pageHeight - 40;
  device.setFont(device.family(), header ? page.hSize : page.fSize);
  // Each character measured at the line's own size in its own style, so that a centred or right
  // line lands where its characters will stand.
  auto recordOf = [&](int n) -> const charProps* {
    return n <= line.count && n < line.props.size() ? line.props.at(n).get() : nullptr;
  };
  double W = 0;
  const QString trimmed = line.text.left(trimmedLength(line.text));
  forEachCharacter(trimmed, [&](int n, const QString& c) {
    if (const charProps* r = recordOf(n)) device.setStyle(styleOf(*r, true));
    W += device.textWidth(c);
  });
  const int alignment = line.props.at(1)->alignment;
  double x = alignment == 1 ? (page.pageWidth - L - R - W) / 2 + L : alignment == 2 ? page.pageWidth - R - W : L;
  forEachCharacter(line.text, [&](int n, const QString& c) {
    if (const charProps* r = recordOf(n)) {
      device.setColor(r->textcolor);
      device.setStyle(styleOf(*r, true));
    }
    device.drawText(x, y, c);
    x += device.textWidth(c);
  });
}

}  // namespace output

namespace ExportModule {

HFTexts& headerFooter() {
  static HFTexts texts;
  return texts;
}

void setHF(const QString& tmpl, const QString& style, const QString& which) {
  TW_TRAIL("ExportModule.setHF");
  const bool rtf = output().options.has("rtf");
  // Without the RTF field a page placeholder is left as typed: no page number exists here.
  const output::FilledLine line = output::fillTemplate(tmpl, style, output::PlaceholderValues::fromProject(), -1, 0,
                                                       rtf ? QStringLiteral("\\chpgn") : QString());
  HFTexts& t = headerFooter();
  if (which == QLatin1String("header")) {
    t.hText = line.text;
    t.hStyle = line.style;
  } else {
    t.fText = line.text;
    t.fStyle = line.style;
  }
}

int buildHFData() {
  TW_TRAIL("ExportModule.buildHFData");
  const output::OutputAssembly& m = output();
  const output::HFTemplates t = output::loadHFTemplates(m.action);
  HFTexts& texts = headerFooter();
  const bool pdf = m.options.has("pdf");
  if (m.options.has("header")) {
    if (pdf) {
      texts.hText = t.hText;
      texts.hStyle = t.hStyle;
    } else {
      setHF(t.hText, t.hStyle, QStringLiteral("header"));
    }
  }
  if (m.options.has("footer")) {
    if (pdf) {
      texts.fText = t.fText;
      texts.fStyle = t.fStyle;
    } else {
      setHF(t.fText, t.fStyle, QStringLiteral("footer"));
    }
  }
  return t.column;
}

}  // namespace ExportModule
