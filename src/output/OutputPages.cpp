#include "output/OutputPages.h"

#include <QDesktopServices>
#include <QFile>
#include <QUrl>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <memory>

#include "app/App.h"
#include "app/MainWindowHost.h"
#include "app/Methods.h"
#include "app/UtilityModule.h"
#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "editor/EditText.h"
#include "editor/LayoutUnits.h"
#include "output/ExportModule.h"
#include "output/ExportRun.h"
#include "output/PDFModule.h"
#include "output/PageDevice.h"
#include "output/PageLoop.h"
#include "output/PrintModule.h"
#include "output/html/HTMLModule.h"
#include "output/pdf/KitWidths.h"
#include "output/pdf/PdfWriter.h"
#include "output/rtf/RTFModule.h"
#include "platform/FileDialogs.h"
#include "platform/Fonts.h"
#include "platform/WholeFile.h"
#include "platform/Folders.h"
#include "platform/RuntimeException.h"

namespace {

bool isAction(const QString& action, const char* kind) {
  return action.compare(QLatin1String(kind), Qt::CaseInsensitive) == 0;
}

const CanvasField* titlePageEditor(const output::OutputAssembly& m) {
  if (m.source.titlePage) return m.source.titlePage;
  const output::OutputSource fresh = output::OutputSource::fromMainWindow();
  if (!fresh.titlePage) throw platform::NilObjectException(QStringLiteral("There is no title page."));
  return fresh.titlePage;
}

int editorSize(const CanvasField* f) { return f && f->TextSize > 0 ? f->TextSize : 12; }
QString editorFont(const CanvasField* f) {
  return f && !f->TextFont.isEmpty() ? f->TextFont : QStringLiteral("Courier");
}

output::TitleFrame frameOf(const output::layout::PageFrame& page, const CanvasField* tp) {
  output::TitleFrame f;
  f.pageWidth = page.pageWidth;
  f.pageHeight = page.pageHeight;
  f.leftMargin = tp->LeftMargin;
  f.rightMargin = tp->RightMargin;
  f.topMargin = tp->TopMargin;
  f.bottomMargin = tp->BottomMargin;
  return f;
}

QImage blankPage(int width, int height) {
  QImage image(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
  image.fill(Qt::white);
  // 72 dots per inch: a point is a pixel.
  image.setDotsPerMeterX(2835);
  image.setDotsPerMeterY(2835);
  return image;
}

// ---- Print module state ----

struct PrintState {
  output::HFRun hf;
  output::HFPage page;
  int hOffset = 0, fOffset = 0;
  output::TitlePageCopy tp;
  output::layout::LaidOutDocument tpLaid;
  output::layout::WidthTables tpWidths;
  int titlePageCount = 0;
};

PrintState& P() {
  static PrintState s;
  return s;
}

// ---- PDF module state ----

struct PdfState {
  output::HFRun hf;
  output::HFPage page;
  output::TitlePageCopy tp;
  output::layout::LaidOutDocument tpLaid;
  output::layout::WidthTables tpWidths;
  pdf::KitWidths placeWidths;
  PDFModule::KitMaker kitMaker;
  QString fontName;
  int fontCode = pdf::PdfKit::Unicode;
  int pageOffset = 0;
  bool showBookmarks = false;
  QString error;
};

PdfState& D() {
  static PdfState s;
  return s;
}

void fillHFPage(output::HFPage& p, const output::layout::ModuleLayout& l, const QString& action) {
  p.pageWidth = l.page.pageWidth;
  p.pageHeight = l.page.pageHeight;
  p.leftMargin = l.page.leftMargin;
  p.rightMargin = l.page.rightMargin;
  p.font = l.font;
  p.printSize = l.size;
  output::loadHFPage(p, action);
}

}  // namespace

namespace PrintModule {

output::HFRun& hf() { return P().hf; }
output::HFPage& hfPage() { return P().page; }
int hOffset() { return P().hOffset; }
int fOffset() { return P().fOffset; }

int buildHFData() {
  TW_TRAIL("PrintModule.buildHFData");
  const output::OutputAssembly& m = output();
  const output::HFTemplates t = output::loadHFTemplates(m.action);
  output::HFRun& h = P().hf;
  if (m.options.has("header")) {
    h.hText = t.hText;
    h.hStyle = t.hStyle;
  }
  if (m.options.has("footer")) {
    h.fText = t.fText;
    h.fStyle = t.fStyle;
  }
  return t.column;
}

void resetHF(double zoom, bool preview) {
  TW_TRAIL("PrintModule.resetHF");
  const output::OutputAssembly& m = output();
  output::layout::ModuleLayout& l = layout();
  PrintState& s = P();
  s.hf.action = m.action;
  s.hf.begin(m.options);
  s.hf.pages = l.laid.Pages;
  output::HFPage& p = s.page;
  fillHFPage(p, l, m.action);
  p.zoom = zoom > 0 ? zoom : 1;
  p.widthZoom = p.zoom;
  p.preview = preview;
  l.hSize = p.hSize;
  l.fSize = p.fSize;
  s.hOffset = output::headerRoom(s.hf, p);
  s.fOffset = output::footerRoom(s.hf, p);
}

void createHeader(output::PageDevice& device, int page) {
  TW_TRAIL("PrintModule.createHeader");
  PrintState& s = P();
  if (s.hf.showHeader && s.hf.prepare(page, true)) output::renderHFPrint(device, s.hf.line, s.page, true);
}

void createFooter(output::PageDevice& device, int page) {
  TW_TRAIL("PrintModule.createFooter");
  PrintState& s = P();
  if (s.hf.showFooter && s.hf.prepare(page, false)) output::renderHFPrint(device, s.hf.line, s.page, false);
}

output::TitlePageCopy& titlePage() { return P().tp; }
const output::layout::LaidOutDocument& titleLayout() { return P().tpLaid; }
int titlePageCount() { return P().titlePageCount; }
void resetTitlePage() { P().titlePageCount = 0; }

int createTitlePage(output::PageDevice& device, int startPage, int pageCount, double zoom, bool preview) {
  TW_TRAIL("PrintModule.createTitlePage");
  PrintState& s = P();
  const output::OutputAssembly& m = output();
  const output::layout::ModuleLayout& l = layout();
  const CanvasField* tp = titlePageEditor(m);
  const QString font = editorFont(tp);
  const int size = editorSize(tp);
  s.tpWidths.build(font, size);
  const int lineHeight = s.tpWidths.lineHeight();
  device.setFont(font, size * zoom);
  device.setStyle({});
  output::setTPProps(s.tp, tp->Text, tp->props);
  s.tpLaid = output::wrapTitlePage(s.tp, s.tpWidths, lineHeight, frameOf(l.page, tp));
  s.titlePageCount = s.tpLaid.Pages;

  output::TitleDraw d;
  d.preview = preview;
  d.zoom = zoom;
  d.widthZoom = zoom;
  d.pageWidth = l.page.pageWidth;
  d.leftMargin = l.page.leftMargin;
  d.rightMargin = l.page.rightMargin;
  d.topMargin = l.page.topMargin;
  d.lineHeight = lineHeight;
  d.ascent = ::layout::toPixels(device.ascent());
  d.spaceWidth = ::layout::toPixels(device.textWidth(QStringLiteral(" ")));
  d.font = font;
  d.size = size;
  const int used = output::renderTitlePage(device, s.tp, s.tpLaid, s.tpWidths, d, startPage, pageCount);
  device.setFont(l.font, l.size * zoom);
  return used;
}

int printTitlePage(QPrinter& printer) {
  TW_TRAIL("Print Failed: PrintModule.printTitlePage");
  resetPrint();
  resetTitlePage();
  QPainter painter;
  if (!painter.begin(&printer)) throw platform::RuntimeException(QStringLiteral("The printer could not be opened."));
  // Page pixels are points: the printer's resolution scales them.
  const double scale = printer.resolution() / 72.0;
  painter.scale(scale, scale);
  output::PainterDevice device(&painter, [&]() -> QPainter* { return printer.newPage() ? &painter : nullptr; });
  const int pages = createTitlePage(device, 0, 0, 1, false);
  painter.end();
  return pages;
}

QList<QImage> previewTitlePage(int startPage, int pageCount, double zoom) {
  TW_TRAIL("PrintModule.previewTitlePage");
  const output::layout::ModuleLayout& l = layout();
  const int w = ::layout::toPixels(l.page.pageWidth * zoom), h = ::layout::toPixels(l.page.pageHeight * zoom);
  QList<QImage> pictures{blankPage(w, h)};
  if (pageCount == 2) pictures << blankPage(w, h);
  {
    auto first = std::make_unique<QPainter>(&pictures[0]);
    std::unique_ptr<QPainter> second;
    output::PainterDevice device(first.get(), [&]() -> QPainter* {
      if (pageCount != 2 || second) return nullptr;
      second = std::make_unique<QPainter>(&pictures[1]);
      return second.get();
    });
    createTitlePage(device, startPage, pageCount, zoom, true);
  }
  return pictures;
}

QImage previewHeaderFooter(int page, int pages, double zoom) {
  TW_TRAIL("PrintModule.previewHeaderFooter");
  resetHF(zoom, true);
  P().hf.pages = pages;
  const output::layout::ModuleLayout& l = layout();
  QImage picture = blankPage(::layout::toPixels(l.page.pageWidth * zoom), ::layout::toPixels(l.page.pageHeight * zoom));
  {
    QPainter painter(&picture);
    output::PainterDevice device(&painter);
    device.setFont(l.font, l.size * zoom);
    createHeader(device, page);
    createFooter(device, page);
  }
  return picture;
}

}  // namespace PrintModule

namespace PDFModule {

output::HFRun& hf() { return D().hf; }
int pageOffset() { return D().pageOffset; }
QString lastError() { return D().error; }
QString fontName() { return D().fontName; }
int fontCode() { return D().fontCode; }
void setKitMaker(KitMaker maker) { D().kitMaker = std::move(maker); }

int hOffset() {
  const output::OutputAssembly& m = ExportModule::output();
  output::layout::ModuleLayout& l = layout();
  l.setOffsets(m.options, isAction(m.action, "Script"));
  return l.page.headerOffset;
}

bool setFonts(pdf::PdfWriter& writer, bool titlePage) {
  TW_TRAIL("PDFModule.setFonts");
  PdfState& s = D();
  const output::OutputAssembly& m = ExportModule::output();
  const output::layout::ModuleLayout& l = layout();
  const CanvasField* tp = titlePage ? titlePageEditor(m) : nullptr;
  const QString family = titlePage ? editorFont(tp) : l.font;
  const double size = titlePage ? editorSize(tp) : l.size;
  const int encoding = App::prefInteger(QStringLiteral("ExportEncoding"), 0);
  const int first = UtilityModule::winTargetOS() || encoding == 1252 || encoding == 10000 ? pdf::PdfKit::Windows1252
                                                                                        : pdf::PdfKit::Unicode;
  const int other = first == pdf::PdfKit::Windows1252 ? pdf::PdfKit::Unicode : pdf::PdfKit::Windows1252;
  QString name = family;
  int code = first;
  auto attempt = [&](const QString& n, int c) {
    name = n;
    code = c;
    return writer.kit().SetFont(n, pdf::PdfKit::Regular, size, true, c) >= 0;
  };
  // The name in either code page, then its PostScript name, then the standard font of the kind.
  bool loaded = attempt(family, first) || attempt(family, other);
  if (!loaded) {
    const QString ps = platform::postScriptName(family).name;
    if (!ps.isEmpty()) loaded = attempt(ps, pdf::PdfKit::Windows1252) || attempt(ps, pdf::PdfKit::Unicode);
  }
  if (!loaded) {
    const QString standard = pdf::fallbackFamily(isAction(m.action, "Script"), l.scriptMode);
    loaded = attempt(standard, pdf::PdfKit::Windows1252) || attempt(standard, pdf::PdfKit::Unicode);
  }
  s.fontName = name;
  s.fontCode = code;
  if (loaded) {
    writer.resolve(family, name);
    writer.setCodePage(code);
  }
  return loaded;
}

void createTitlePage(pdf::PdfWriter& writer, bool restoreBody) {
  TW_TRAIL("PDFModule.createTitlePage");
  PdfState& s = D();
  const output::OutputAssembly& m = ExportModule::output();
  const output::layout::ModuleLayout& l = layout();
  const CanvasField* tp = titlePageEditor(m);
  const QString font = editorFont(tp);
  const int size = editorSize(tp);
  if (setFonts(writer, true)) {
    writer.setFont(font, size);
    writer.setStyle({});
    s.tpWidths.build(pdf::measuringFamily(writer.resolvedName(font)), size);
    const int lineHeight = ::layout::toPixels(writer.height());
    output::setTPProps(s.tp, tp->Text, tp->props);
    s.tpLaid = output::wrapTitlePage(s.tp, s.tpWidths, lineHeight, frameOf(l.page, tp));
    s.pageOffset = s.tpLaid.Pages;

    output::TitleDraw d;
    d.pdf = true;
    d.pageWidth = l.page.pageWidth;
    d.leftMargin = l.page.leftMargin;
    d.rightMargin = l.page.rightMargin;
    d.topMargin = l.page.topMargin;
    d.headerOffset = hOffset();
    d.lineHeight = lineHeight;
    d.ascent = ::layout::toPixels(writer.ascent());
    d.spaceWidth = writer.textWidth(QStringLiteral(" "));
    d.fixedPitch = writer.isFixedPitch();
    d.bookmarks = s.showBookmarks;
    d.font = font;
    d.size = size;
    output::renderTitlePage(writer, s.tp, s.tpLaid, s.tpWidths, d);
    if (restoreBody) writer.newPage();
  }
  // The body keeps its own font even when the title page's could not be loaded.
  if (restoreBody) {
    setFonts(writer, false);
    writer.setFont(l.font, l.size);
  }
}

namespace {

// A project without a title names its PDF after the file.
QString documentTitle(const QString& path) {
  return Methods::ProjectTitle.isEmpty() ? QFileInfo(path).fileName() : Methods::ProjectTitle;
}

void beginRun() {
  const output::OutputAssembly& m = ExportModule::output();
  PdfState& s = D();
  s.error.clear();
  s.pageOffset = 0;
  s.showBookmarks = m.options.has("bookmarks") && !isAction(m.action, "TitlePage");
  resetPDF();
  const ExportModule::HFTexts& texts = ExportModule::headerFooter();
  s.hf.action = m.action;
  s.hf.hText = texts.hText;
  s.hf.hStyle = texts.hStyle;
  s.hf.fText = texts.fText;
  s.hf.fStyle = texts.fStyle;
  s.hf.begin(m.options);
  fillHFPage(s.page, layout(), m.action);
  layout().hSize = s.page.hSize;
  layout().fSize = s.page.fSize;
}

std::unique_ptr<pdf::PdfKit> newKit() {
  const KitMaker& maker = D().kitMaker;
  return maker ? maker() : pdf::makePodofoKit();
}

// The document on `path` with its first page and the body font; false, the reason kept, when the
// file cannot be created or no font loads.
bool createDocument(pdf::PdfWriter& writer, const QString& path) {
  TW_TRAIL("PDFModule.createDocument");
  const output::OutputAssembly& m = ExportModule::output();
  const output::layout::ModuleLayout& l = layout();
  writer.setFallback(pdf::fallbackFamily(isAction(m.action, "Script"), l.scriptMode));
  if (!writer.create(path, l.page.pageWidth, l.page.pageHeight, documentTitle(path), Methods::Author)) {
    D().error = writer.error();
    return false;
  }
  if (!setFonts(writer, false)) {
    D().error = QStringLiteral("No font could be loaded for \"%1\".").arg(l.font);
    return false;
  }
  writer.setFont(l.font, l.size);
  return true;
}

bool finish(pdf::PdfWriter& writer) {
  if (writer.close()) return true;
  D().error = writer.error();
  return false;
}

}  // namespace

bool buildTitlePage(const QString& path) {
  TW_TRAIL("PDFModule.buildTitlePage");
  beginRun();
  pdf::PdfWriter writer(newKit());
  if (!createDocument(writer, path)) return false;
  createTitlePage(writer, false);
  return finish(writer);
}

bool buildPDF(const QString& path) {
  TW_TRAIL("PDFModule.buildPDF");
  beginRun();
  PdfState& s = D();
  const output::OutputAssembly& m = ExportModule::output();
  output::layout::ModuleLayout& l = layout();
  pdf::PdfWriter writer(newKit());
  if (!createDocument(writer, path)) return false;
  if (m.options.has("titlepage")) createTitlePage(writer, true);

  pdfWrap();
  const output::layout::LaidOutDocument& laid = l.laid;
  s.hf.pages = laid.Pages;
  const QString& text = m.document.text;
  if (!text.isEmpty()) {
    // Lines break by the screen's tables; they are placed by the kit's widths of the embedded font.
    s.placeWidths.build(writer, l.font, l.size);
    writer.setFont(l.font, l.size);
    writer.setStyle({});
    output::BodyDraw d = output::bodyDrawOf(m, l, m.source.script);
    d.placeWidth = [&s](int style, char32_t code) { return s.placeWidths.width(style, code); };
    d.wholeUnits = false;
    // The step number's point of the custom font is a standard font's.
    d.periodFont = QStringLiteral("Helvetica");
    d.topLabelRow[0] = 30;
    d.topLabelRow[1] = 15;
    d.bottomLabelRow = 40;
    d.ascent = ::layout::toPixels(writer.ascent());
    d.spaceWidth = ::layout::toPixels(writer.textWidth(QStringLiteral(" ")));
    d.bracketWidth = ::layout::toPixels(writer.textWidth(QStringLiteral("(")));
    d.showHeader = s.hf.showHeader;
    d.showFooter = s.hf.showFooter;
    d.hOffset = output::headerRoom(s.hf, s.page);
    d.fOffset = output::footerRoom(s.hf, s.page);
    d.header = [&s](output::PageDevice& device, int page) {
      if (s.hf.prepare(page, true)) output::renderHFPdf(device, s.hf.line, s.page, true);
    };
    d.footer = [&s](output::PageDevice& device, int page) {
      if (s.hf.prepare(page, false)) output::renderHFPdf(device, s.hf.line, s.page, false);
    };
    // A title's bookmark opens its page with the line above the title at the window's top; a
    // title of several lines is marked once, by its first line.
    if (s.showBookmarks)
      d.lineDrawn = [&](int line, double baseline) {
        const int start = laid.nLines.value(line, 0);
        if (!m.bookmarkDict.contains(start)) return;
        QString title = text.mid(start - 1, laid.nLines.value(line + 1, start) - start);
        title.replace(QChar(0), QLatin1Char(' '));
        title.remove(edittext::CR);
        writer.addBookmark(title.trimmed(), writer.pageCount(), baseline - d.lineHeight);
      };
    output::drawBody(writer, d, output::BodyWalk{});
  }
  const bool written = finish(writer);
  // The kit is gone with the run; nothing may measure through it afterwards.
  s.placeWidths = pdf::KitWidths();
  return written;
}

}  // namespace PDFModule

namespace ExportModule {

namespace {

QWidget* messageParent() { return nullptr; }

void exportFailed() { errorMessage(); }

// A written file is opened, or its place shown, as the settings ask.
void exportSucceeded(const QString& path) {
  ExportFile() = path;
  runWritten() = true;
  finalizeExport(QStringLiteral("ExportTitlePage"), QFileInfo(path).suffix());
}

}  // namespace

namespace {

// The title page as the export document, laid out on a page of 12-point Courier.
void layOutTitlePage() {
  output::OutputAssembly& m = output();
  const CanvasField* tp = titlePageEditor(m);
  m.document.reset();
  output::appendStyled(m.document, tp->Text, tp->getStyle(), true);
  output::chopTrailingBreaks(m.document);
  m.document.propsCount = m.document.lastIndex();
  output::layout::ModuleLayout& l = layout();
  l.font = QStringLiteral("Courier");
  l.size = 12;
  l.createFontArrays();
  pageWrap();
}

// Starts a title-page export run; the options name the format written, which the writers'
// placeholders and padding follow.
output::OutputAssembly& beginTitlePage(const char* format) {
  output::OutputAssembly& m = output();
  m.action = QStringLiteral("TitlePage");
  for (const char* f : {"txt", "rtf", "html", "pdf"}) m.options.set(QLatin1String(f), qstrcmp(f, format) == 0);
  resetExport();
  return m;
}

// Writes each file whole (a file that stood there stays whole until the new one is) and tells
// the user how it went.
bool writeExportFiles(const QList<std::pair<QString, QByteArray>>& files) {
  for (const auto& [file, bytes] : files)
    if (!platform::writeWholeFile(file, bytes)) {
      exportFailed();
      return false;
    }
  exportSucceeded(files.first().first);
  return true;
}

}  // namespace

QByteArray titlePageText(bool byteOrderMark) {
  TW_TRAIL("ExportModule.titlePageText");
  output::OutputAssembly& m = output();
  layOutTitlePage();
  output::layout::ModuleLayout& l = layout();
  const output::OutputDocument& doc = m.document;
  const output::layout::LaidOutDocument& laid = l.laid;
  QByteArray out;
  if (doc.text.isEmpty() || laid.lines < 1) return out;
  if (byteOrderMark) out += "\xEF\xBB\xBF";
  StatusBarClass* bar = MainWindowHost::current() ? MainWindowHost::current()->StatusBar() : nullptr;
  if (bar) bar->setMaximum(int(doc.text.size() - doc.text.count(edittext::CR)));

  const int lineHeight = l.lineHeight;
  auto recordAt = [&](int p) -> const charProps* {
    return p >= 1 && p < doc.props.size() && doc.props.at(p) ? doc.props.at(p).get() : nullptr;
  };
  int spacing = 0;
  for (int i = 1; i <= laid.lines; ++i) {
    const int start = laid.nLines.value(i, 1), next = laid.nLines.value(i + 1, start);
    QString text = doc.text.mid(start - 1, next - start);
    text.remove(edittext::CR);
    Methods::updateProgressBar(int(text.size()));
    // Placed as on a page of Courier 12: the offset in spaces, by the paragraph's alignment.
    text = padLine(text, i, start, getLastBreak(start));

    int empty = 0;
    if (i == laid.lines) {
      spacing = 0;
    } else {
      const int p = next - 1;
      const charProps* r = recordAt(p);
      const bool opens = r && r->isLineBreak && (p > 1 || doc.text.startsWith(edittext::CR));
      if (opens) {
        empty = r->spacebefore;
        spacing = r->linespacing == 0 ? 0 : r->linespacing == 1 ? lineHeight / 2 : lineHeight;
      }
    }
    out += text.toUtf8();
    if (i < laid.lines) out += '\n';
    for (int e = 0; e < empty; ++e) out += '\n';
    if (i < laid.lines && spacing == lineHeight && lineHeight > 0) out += '\n';
  }
  if (bar) bar->setValue(bar->maximum());
  return out;
}


bool exportTitlePageTXT(const QString& path) {
  TW_TRAIL("Export Failed: ExportModule.exportTitlePageTXT");
  beginTitlePage("txt");
  const bool bom = App::prefInteger(QStringLiteral("PlainTextEncoding"), 0) != 0;
  return writeExportFiles({{path, titlePageText(bom)}});
}

bool exportTitlePageRTF(const QString& path) {
  TW_TRAIL("Export Failed: ExportModule.exportTitlePageRTF");
  output::OutputAssembly& m = beginTitlePage("rtf");
  titlePageEditor(m);  // a missing title page fails before anything is written
  const QString rtf = RTFModule::buildRTF(false, false, true);
  return writeExportFiles({{path, RTFModule::encodeDocument(rtf, 0)}});
}

bool exportTitlePageHTML(const QString& path) {
  TW_TRAIL("Export Failed: ExportModule.exportTitlePageHTML");
  output::OutputAssembly& m = beginTitlePage("html");
  ExportFile() = path;
  layOutTitlePage();
  QList<std::pair<QString, QByteArray>> files;
  // A title page of one line is a page too.
  if (!m.document.text.isEmpty() && layout().laid.lines >= 1) {
    const QString project = Methods::ProjectTitle.trimmed().isEmpty() ? QStringLiteral("Untitled Project")
                                                                      : Methods::ProjectTitle;
    HTMLModule::buildHTML(project + QStringLiteral(" - Title Page"));
    const QStringList& pages = HTMLModule::state().htmlPages;
    for (int k = 1; k <= pages.size(); ++k) files.append({HTMLModule::pageFileName(path, k), pages.at(k - 1).toUtf8()});
  }
  if (files.isEmpty()) files.append({path, QByteArray()});
  return writeExportFiles(files);
}

bool exportTitlePagePDF(const QString& path) {
  TW_TRAIL("ExportModule.ExportTitlePagePDF");
  output::OutputAssembly& m = output();
  m.action = QStringLiteral("TitlePage");
  resetExport();
  if (!PDFModule::buildTitlePage(path)) {
    UtilityModule::DisplayMessage(QStringLiteral("Error: PDF could not be created."),
                                  QStringLiteral("If the document is already open please close it and try again."),
                                  messageParent());
    return false;
  }
  exportSucceeded(path);
  return true;
}

QString& ExportFile() {
  static QString file;
  return file;
}

void runTitlePageExport(const QString& action) {
  const QString file = ExportFile();
  if (file.isEmpty()) {
    exportFailed();
    return;
  }
  if (action == QLatin1String("TitlePageTXT"))
    exportTitlePageTXT(file);
  else if (action == QLatin1String("TitlePageRTF"))
    exportTitlePageRTF(file);
  else if (action == QLatin1String("TitlePageHTML"))
    exportTitlePageHTML(file);
  else if (action == QLatin1String("TitlePagePDF"))
    exportTitlePagePDF(file);
}

}  // namespace ExportModule
