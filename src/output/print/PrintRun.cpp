#include "output/print/PrintRun.h"
#include "output/RunScope.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>

#include "app/App.h"
#include "app/Methods.h"
#include "app/UtilityModule.h"
#include "controls/PicCanvas.h"
#include "controls/StatusBarClass.h"
#include "dialogs/PrintWindow.h"
#include "editor/CanvasField.h"
#include "editor/LayoutUnits.h"
#include "mainwindow/OutlineWindow.h"
#include "output/OutputPages.h"
#include "output/PageDevice.h"
#include "output/PrintModule.h"
#include "output/print/PreviewDevice.h"
#include "output/print/PreviewWindow.h"
#include "platform/Printer.h"
#include "platform/RuntimeException.h"
#include "platform/ScopedFlag.h"
#include "undo/UndoableListbox.h"

namespace PrintModule {

namespace {

using ::layout::toPixels;

bool isKind(const char* kind) { return output().action == QLatin1String(kind); }

OutlineWindow* mainWindow() {
  if (!OutlineWindow::exists()) throw platform::NilObjectException(QStringLiteral("There is no main window."));
  return OutlineWindow::instance();
}

QWidget* printWindowOrNull() { return PrintWindow::exists() ? PrintWindow::instance() : nullptr; }

using output::RunScope;


QString systemFamily() { return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family(); }

void setPreviewPageCount(int count) {
  if (PreviewWindow::exists()) PreviewWindow::instance()->pageCount = std::max(1, count);
}

}  // namespace

RunState& state() {
  static RunState s;
  return s;
}

QImage pagePicture(int width, int height) {
  QImage image(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
  if (image.isNull()) return image;
  image.fill(Qt::white);
  image.setDotsPerMeterX(2835);
  image.setDotsPerMeterY(2835);
  return image;
}

QString optionKey(int position) {
  static const char* const keys[12] = {"titlecontent", "title",     "content",   "titlepage", "header",  "footer",
                                       "numbering",    "bold",      "underline", "uppercase", "default", "custom"};
  return position >= 1 && position <= 12 ? QString::fromLatin1(keys[position - 1]) : QString();
}

// ---- Options ----

QString getPrintValue(const QString& key) {
  TW_TRAIL("PrintModule.getPrintValue");
  return output().options.has(key) ? QStringLiteral("1") : QStringLiteral("0");
}

void savePrefs() {
  TW_TRAIL("PrintModule.savePrefs");
  PrefContainer* prefs = App::prefs();
  if (!prefs) throw platform::NilObjectException(QStringLiteral("There are no preferences."));
  QString flags;
  for (int position = 1; position <= 12; ++position) flags += getPrintValue(optionKey(position));
  prefs->PutString(QStringLiteral("PrintOutline"), flags);
  const output::OutputOptions& options = output().options;
  if (options.colorSet) prefs->PutColor(QStringLiteral("PrintColor"), options.color);
}

// ---- Settings ----

void updateSettings(bool rerender) {
  TW_TRAIL("PrintModule.updateSettings");
  OutlineWindow* main = mainWindow();
  output::OutputAssembly& m = output();
  output::layout::ModuleLayout& l = layout();
  RunState& s = state();
  const CanvasField* script = main->ScriptField();
  if (!script) throw platform::NilObjectException(QStringLiteral("There is no script editor."));
  auto fontOf = [](const CanvasField* f) {
    if (!f) throw platform::NilObjectException(QStringLiteral("There is no editor."));
    return std::pair<QString, int>(f->TextFont.isEmpty() ? QStringLiteral("Courier") : f->TextFont, f->TextSize);
  };
  std::pair<QString, int> font;
  if (m.action == QLatin1String("Outline"))
    font = fontOf(main->TitleField());
  else if (m.action == QLatin1String("Script"))
    font = fontOf(script);
  else if (m.action == QLatin1String("Notes"))
    font = fontOf(main->NotesField());
  else if (m.action == QLatin1String("ScratchPad"))
    font = m.options.has("layout") ? std::pair(main->ScratchPadScriptFont, main->ScratchPadScriptFontSize)
                                   : std::pair(main->ScratchPadFont, main->ScratchPadFontSize);
  else
    font = fontOf(main->TPField());
  l.font = font.first.isEmpty() ? QStringLiteral("Courier") : font.first;
  // A size of 0 or less (a damaged setting) would draw nothing at all.
  l.size = font.second > 0 ? font.second : 12;
  const auto tp = fontOf(main->TPField());
  s.titlePageFont = tp.first;
  s.titlePageSize = tp.second > 0 ? tp.second : 12;
  l.copyPage(script);

  if (!rerender) return;
  ScopedFlag forcing(s.forcePreview);
  updatePreview();
  if (PreviewWindow::exists()) {
    PreviewWindow* w = PreviewWindow::instance();
    if (w->pageCount < w->currentPage) w->currentPage = w->pageCount;
    w->Update();
  }
}

// ---- Target and end of a run ----

bool hasTarget() {
  const RunState& s = state();
  return s.printPreview ? !s.previewPic.isNull() : s.painter && s.painter->isActive();
}

void setUpPrinter() {
  TW_TRAIL("PrintModule.setUpPrinter");
  RunState& s = state();
  if (s.painter && s.painter->isActive()) s.painter->end();
  s.painter.reset();
  s.printer.reset();
  s.previewPic = QImage();
  s.previewPic2 = QImage();
  if (s.printPreview) {
    const CanvasField* script = mainWindow()->ScriptField();
    s.previewPic = pagePicture(script->PageWidth, script->PageHeight);
    s.previewPic2 = pagePicture(script->PageWidth, script->PageHeight);
    if (s.previewPic.isNull() || s.previewPic2.isNull()) {
      s.previewPic = s.previewPic2 = QImage();
      Methods::showMsgBox(QStringLiteral("Error: Cannot Create Preview."), QStringLiteral("Error: Cannot Create Preview."),
                          QStringLiteral("Please contact Pellmoor Support."), 0, QStringLiteral("&OK"),
                          printWindowOrNull(), false);
    }
  } else {
    s.printer = platform::getPrinter(nullptr);
    if (s.printer) {
      s.painter = std::make_unique<QPainter>();
      if (!s.painter->begin(s.printer.get())) {
        s.painter.reset();
        s.printer.reset();
        errorMessage(false);
      } else {
        // Page pixels are points: the printer's resolution scales them.
        const double scale = s.printer->resolution() / 72.0;
        s.painter->scale(scale, scale);
      }
    }
  }
  if (output().action != QLatin1String("ScratchPad"))
    if (QWidget* w = printWindowOrNull()) w->update();
}

void finalizePrint() {
  TW_TRAIL("PrintModule.finalizePrint");
  if (!isKind("ScratchPad") && !isKind("TitlePage")) savePrefs();
  Methods::ShowStatusBar(true);
  Methods::ProcessingData = false;
}

void errorMessage(bool) {
  TW_TRAIL("PrintModule.errorMessage");
  RunState& s = state();
  if (s.painter && s.painter->isActive()) s.painter->end();
  s.painter.reset();
  s.printer.reset();
  const QString title = s.printPreview ? QStringLiteral("Print Preview Failed.") : QStringLiteral("Print Failed.");
  QWidget* parent = isKind("ScratchPad") ? static_cast<QWidget*>(OutlineWindow::exists() ? OutlineWindow::instance() : nullptr)
                                         : printWindowOrNull();
  UtilityModule::DisplayMessage(title, QStringLiteral("Output could not be created."), parent);
}

// ---- Entry points ----

void printOutline() {
  TW_TRAIL("Print Failed: PrintModule.printOutline");
  RunState& s = state();
  setUpPrinter();
  if (!hasTarget()) return;
  RunScope run;
  resetPrint();
  const int column = buildHFData();
  output().buildOutlineData(column, s.printPreview ? 1 : 2);
  if (s.printPreview)
    showPreview();
  else
    runPrint(0, 0);
  finalizePrint();
}

void printTitlePage() {
  TW_TRAIL("Print Failed: PrintModule.printTitlePage");
  RunState& s = state();
  setUpPrinter();
  if (!hasTarget()) return;
  RunScope run;
  resetPrint();
  output().options.set(QStringLiteral("titlepage"));
  if (s.printPreview)
    showPreview();
  else
    runPrint(0, 0);
  finalizePrint();
}

void printScratchPad() {
  TW_TRAIL("Print Failed: PrintModule.printScratchPad");
  RunState& s = state();
  output::OutputAssembly& m = output();
  m.action = QStringLiteral("ScratchPad");
  s.printPreview = false;
  OutlineWindow* main = mainWindow();
  main->saveScratchPad();
  UndoableListbox* list = main->ScratchPadList();
  if (!list) throw platform::NilObjectException(QStringLiteral("There is no scratch pad."));
  const int row = list->ListIndex();
  m.options.clear();
  // Nothing chosen, nothing to print.
  if (row < 0 || row >= list->ListCount()) return;
  const bool category = list->IsFolder(row);
  if (category && list->Cell(row, 1).isEmpty()) {
    UtilityModule::DisplayMessage(QStringLiteral("Print Cancelled."), QStringLiteral("There are no notes in this category."), main);
    return;
  }
  if (!category && list->Cell(row, 1).isEmpty()) {
    UtilityModule::DisplayMessage(QStringLiteral("Print Cancelled."), QStringLiteral("There is not any note content to print."), main);
    return;
  }
  setUpPrinter();
  if (!hasTarget()) return;
  RunScope run;
  const int parent = category ? row : list->ParentRowIndex(row);
  if (parent >= 0 && list->CellTag(parent, 0).toString() == QLatin1String("Script")) m.options.set(QStringLiteral("layout"));
  resetPrint();
  m.buildScratchPadData(m.options.has("layout"), row, category);
  m.chopPropsBreak();
  if (!m.document.text.isEmpty()) {
    output::HFRun& h = hf();
    h.hText.clear();
    h.hStyle.clear();
    h.fText.clear();
    h.fStyle.clear();
    if (category) {
      m.options.set(QStringLiteral("header"));
      h.hText = QStringLiteral("Scratch Pad: ") + list->Cell(row, 0);
      h.hStyle = QStringLiteral("1|10000000000000110000.000.00") + QChar(0x00AC);
    }
    runPrint(0, 0);
  } else {
    errorMessage(false);
  }
  finalizePrint();
}

// ---- Widths and margins ----

void createFontArrays(bool titlePage) {
  TW_TRAIL("PrintModule.createFontArrays");
  RunState& s = state();
  if (!hasTarget()) throw platform::NilObjectException(QStringLiteral("There is no output to measure for."));
  output::layout::ModuleLayout& l = layout();
  const QString family = titlePage ? s.titlePageFont : l.font;
  const double size = titlePage ? s.titlePageSize : l.size;
  if (!titlePage && (!l.widths.isBuilt() || l.widths.family() != l.font || l.widths.pixelSize() != l.size))
    l.createFontArrays();
  const double drawn = size * s.zoomRatio;
  if (!s.drawWidths.isBuilt() || s.drawWidths.family() != family || s.drawWidths.pixelSize() != drawn)
    s.drawWidths.build(family, drawn);
  // Measured at the drawn size with its fraction, as the widths are.
  s.ascent = toPixels(s.drawWidths.ascent());
  s.spaceWidth = s.drawWidths.width(0, U' ');
  s.bracketWidth = s.drawWidths.width(0, U'(');
}

output::BodyDraw bodyDraw() {
  const RunState& s = state();
  const output::OutputAssembly& m = output();
  const CanvasField* script = m.source.script;
  if (!script && OutlineWindow::exists()) script = OutlineWindow::instance()->ScriptField();
  output::BodyDraw d = output::bodyDrawOf(m, layout(), script);
  d.widths = &s.drawWidths;
  d.zoom = s.zoomRatio;
  d.widthZoom = s.widthZoomRatio;
  if (!s.printPreview) {
    d.xShift = platform::kPrinterLeftMargin;
    d.yShift = platform::kPrinterTopMargin;
    d.topLift = 30;
    d.bottomLift = 40;
  }
  d.periodFont = systemFamily();
  d.ascent = s.ascent;
  d.spaceWidth = s.spaceWidth;
  d.bracketWidth = s.bracketWidth;
  d.showHeader = hf().showHeader;
  d.showFooter = hf().showFooter;
  d.hOffset = hOffset();
  d.fOffset = fOffset();
  d.header = [](output::PageDevice& device, int page) { createHeader(device, page); };
  d.footer = [](output::PageDevice& device, int page) { createFooter(device, page); };
  return d;
}

double getStringWidth(int pos, bool, bool titlePage, bool upperCase) {
  TW_TRAIL("PrintModule.getStringWidth");
  if (titlePage) {
    const output::TitlePageCopy& tp = PrintModule::titlePage();
    if (tp.text.isEmpty() || pos < 1 || pos > tp.count || pos > tp.text.size()) return 0;
    const charProps* r = tp.props.value(pos).get();
    return state().drawWidths.width(r ? output::layout::WidthTables::styleOf(*r) : 0, tp.text.at(pos - 1).unicode());
  }
  return output::charWidth(bodyDraw(), pos, upperCase);
}

int getLM(int pos, bool scriptMode) {
  output::BodyDraw d = bodyDraw();
  d.scriptMode = scriptMode;
  return output::marginOf(d, pos, true);
}

int getRM(int pos, bool scriptMode) {
  output::BodyDraw d = bodyDraw();
  d.scriptMode = scriptMode;
  return output::marginOf(d, pos, false);
}

int getlsValue(int pos, bool forTitlePage) {
  if (forTitlePage) return output::getlsValue(titlePage(), pos, layout().lineHeight);
  const output::OutputDocument& doc = output().document;
  return output::lineSpacingExtra(doc.props, doc.propsCount, pos, layout().lineHeight);
}

// ---- The page loop ----

void runPrint(int startPage, int shownPages) {
  TW_TRAIL("PrintModule.runPrint");
  RunState& s = state();
  output::OutputAssembly& m = output();
  output::layout::ModuleLayout& l = layout();
  const bool printing = !s.printPreview;
  ++s.passes;
  s.pagesDisplayed = 0;
  m.document.propsCount = m.document.lastIndex();
  resetHF(s.zoomRatio, !printing);

  std::unique_ptr<QPainter> first, second;
  QPainter* painter = nullptr;
  std::function<QPainter*()> next;
  if (printing) {
    if (!s.painter || !s.painter->isActive()) throw platform::NilObjectException(QStringLiteral("There is no printer."));
    painter = s.painter.get();
    next = [&s]() -> QPainter* { return s.printer->newPage() ? s.painter.get() : nullptr; };
  } else {
    if (s.previewPic.isNull()) throw platform::NilObjectException(QStringLiteral("There is no preview picture."));
    first = std::make_unique<QPainter>(&s.previewPic);
    painter = first.get();
    next = [&]() -> QPainter* {
      if (second || s.previewPic2.isNull()) return nullptr;
      second = std::make_unique<QPainter>(&s.previewPic2);
      return second.get();
    };
  }
  // A print ends its job when the pass is over, also when it fails.
  struct EndJob {
    RunState& s;
    bool printing;
    ~EndJob() {
      if (printing && s.painter && s.painter->isActive()) s.painter->end();
    }
  } endJob{s, printing};
  // The preview draws fractional sizes fitted to its whole drawing widths.
  std::unique_ptr<output::PainterDevice> drawn =
      printing ? std::make_unique<output::PainterDevice>(painter, next) : std::make_unique<PreviewDevice>(painter, next);
  output::PainterDevice& device = *drawn;

  const bool titlePages = m.options.has("titlepage") &&
                          (printing || titlePageCount() == 0 || startPage <= titlePageCount());
  if (titlePages) {
    const int used = createTitlePage(device, printing ? 0 : startPage, printing ? 0 : shownPages, s.zoomRatio, !printing);
    if (!printing) s.pagesDisplayed = used;
  }
  createFontArrays(false);
  device.setFont(l.font, l.size * s.zoomRatio);
  device.setStyle({});
  if (!printing && m.options.has("titlepage")) setPreviewPageCount(titlePageCount());
  if (m.document.text.isEmpty()) return;

  printWrap();
  hf().pages = l.laid.Pages;
  if (!printing) setPreviewPageCount(l.laid.Pages + titlePageCount());
  if (!printing && !(s.pagesDisplayed < shownPages && titlePageCount() < startPage + s.pagesDisplayed)) return;
  if (printing && titlePages) device.newPage();
  if (!printing && s.pagesDisplayed == 1) {
    if (!device.newPage()) return;
    device.setFont(l.font, l.size * s.zoomRatio);
  }

  output::BodyWalk walk;
  walk.printing = printing;
  if (printing) {
    const int from = s.printer->fromPage(), to = s.printer->toPage();
    walk.firstPage = from > 0 ? from : 1;
    walk.lastPage = to > 0 ? to : INT_MAX;
  } else {
    walk.startPage = startPage - titlePageCount();
    walk.shownPages = shownPages;
  }
  output::drawBody(device, bodyDraw(), walk);
}

}  // namespace PrintModule
