#include "app/App.h"
#include "editor/LayoutUnits.h"
#include "editor/EditText.h"
#include "editor/StyleRecord.h"
#include "output/ExportModule.h"
#include "output/HeaderFooter.h"
#include "output/PDFModule.h"
#include "output/PrintModule.h"
#include "output/OutputPages.h"
#include "output/print/PrintRun.h"
#include "editor/CanvasField.h"
#include "platform/RuntimeException.h"
#include "undo/UndoableListbox.h"

namespace {

int columnFor(const QString& action) {
  if (action == QLatin1String("Script")) return StepRow::Script;
  if (action == QLatin1String("Notes")) return StepRow::Notes;
  return StepRow::Outline;
}

bool customFontSetting() { return !App::prefBoolean(QStringLiteral("UseDefaultSystemFont"), true); }

// The header and footer sizes of the kind output, from the settings.
void loadHFSizes(output::layout::ModuleLayout& l, const QString& action) {
  output::HFPage page;
  page.printSize = l.size;
  output::loadHFPage(page, action);
  l.hSize = page.hSize;
  l.fSize = page.fSize;
}

void appendRun(QString& out, int position, QStringView flags) {
  out += QString::number(position);
  out += QLatin1Char('|');
  out += flags;
  out += stylestring::Terminator;
}

}  // namespace

namespace PrintModule {

output::OutputAssembly& output() {
  static output::OutputAssembly instance(output::OutputAssembly::Module::Print);
  return instance;
}

void resetPrint() {
  TW_TRAIL("PrintModule.resetPrint");
  output::OutputAssembly& m = output();
  m.reset();
  PrintModule::RunState& s = state();
  resetTitlePage();
  s.lastCurrentPage = 0;
  s.lastZoomRatio = 0;
  s.lastPagesViewed = 0;
  s.zoomRatio = 1;
  s.widthZoomRatio = 1;
  m.source = output::OutputSource::fromMainWindow();
  output::layout::ModuleLayout& l = layout();
  const CanvasField* script = m.source.script;
  if (script) {
    updateSettings(false);
  }
  loadHFSizes(l, m.action);
  l.scriptMode = (m.action == QLatin1String("Script") && script && script->ScriptFormat) ||
                 (m.action == QLatin1String("ScratchPad") && m.options.has("layout"));
  s.firstPage = m.action == QLatin1String("Script") ? App::prefInteger(QStringLiteral("ScriptHFirstPage"), 1) : 1;
  l.smartBreaks = l.scriptMode && script && script->SmartBreaks;
  m.useCustomFont = customFontSetting();
  l.sceneNumbering = l.scriptMode && m.action == QLatin1String("Script") && m.options.has("scenenumbering");
}

output::layout::ModuleLayout& layout() {
  static output::layout::ModuleLayout instance(output::layout::Variant::Print);
  return instance;
}

void printWrap() {
  output::OutputAssembly& m = output();
  output::OutputDocument& doc = m.document;
  doc.propsCount = doc.lastIndex();
  layout().setOffsets(m.options, m.action == QLatin1String("Script"));
  layout().wrap(doc, doc.propsCount, "PrintModule.printWrap");
}

int getLastBreak(int pos) {
  TW_TRAIL("PrintModule.getLastBreak");
  const output::OutputDocument& doc = output().document;
  return output::layout::getLastBreak(doc.props, doc.propsCount, pos);
}

int getSceneNumber(int pos) { return output::layout::getSceneNumber(layout().laid.sceneNumbers, pos); }

int contentColumn() { return columnFor(output().action); }

}  // namespace PrintModule

namespace ExportModule {

output::OutputAssembly& output() {
  static output::OutputAssembly instance(output::OutputAssembly::Module::Export);
  return instance;
}

void resetExport() {
  output::OutputAssembly& m = output();
  m.reset();
  m.useCustomFont = customFontSetting() && (m.options.has("pdf") || m.options.has("rtf"));
  m.source = output::OutputSource::fromMainWindow();
  output::layout::ModuleLayout& l = layout();
  const CanvasField* script = m.source.script;
  if (script) {
    l.copyPage(script);
    l.font = script->TextFont;
    l.size = script->TextSize > 0 ? script->TextSize : 12;
  }
  loadHFSizes(l, m.action);
  // Only a script (or its title page, or a script snippet laid out) keeps the script's margins.
  const bool scriptPage = m.action == QLatin1String("Script") || m.action == QLatin1String("TitlePage") ||
                          (m.action == QLatin1String("ScratchPad") && m.options.has("layout"));
  if (!scriptPage) {
    const int margin = ::layout::inchesToPixels(0.75);
    l.page.leftMargin = l.page.rightMargin = l.page.topMargin = l.page.bottomMargin = margin;
  }
  l.sceneNumbering = m.action == QLatin1String("Script") && m.options.has("scenenumbering");
}

output::layout::ModuleLayout& layout() {
  static output::layout::ModuleLayout instance(output::layout::Variant::Export);
  return instance;
}

void pageWrap() {
  output::OutputAssembly& m = output();
  layout().setOffsets(m.options, m.action == QLatin1String("Script"));
  layout().wrap(m.document, m.document.propsCount, "ExportModule.pageWrap");
}

void plainWrap() {
  TW_TRAIL("ExportModule.plainWrap");
  output::layout::LaidOutDocument& laid = layout().laid;
  output::layout::plainWrap(output().document.text, laid.nLines, laid.lines);
}

int getLastBreak(int pos) {
  TW_TRAIL("ExportModule.getLastBreak");
  const output::OutputDocument& doc = output().document;
  return output::layout::getLastBreak(doc.props, doc.propsCount, pos);
}

int getSceneNumber(int pos) {
  TW_TRAIL("ExportModule.getSceneNumber");
  return output::layout::getSceneNumber(layout().laid.sceneNumbers, pos);
}

int contentColumn() { return columnFor(output().action); }

QString getStyle(const QString& style, int delta, int pos) {
  TW_TRAIL("ExportModule.getStyle");
  QString out;
  out.reserve(style.size() + 16);
  output::forEachRun(style, [&](int position, QStringView flags) {
    // A run moved out of a replaced stretch at the start of the text lands on the first character;
    // standing later in the string, it still styles what follows it.
    if (position > pos) position = std::max(1, position + delta);
    appendRun(out, position, flags);
  });
  return out;
}

QString chopStyle(const QString& style, int pos) {
  TW_TRAIL("ExportModule.chopStyle");
  QString out;
  out.reserve(style.size());
  output::forEachRun(style, [&](int position, QStringView flags) {
    if (position <= pos) appendRun(out, position, flags);
  });
  return out;
}

void chopLastBreak(QString& text, QString& style, int count) {
  TW_TRAIL("ExportModule.chopLastBreak");
  int removed = 0;
  while (!text.isEmpty() && text.back() == edittext::CR) {
    text.chop(1);
    if (!style.isEmpty()) {
      // The last run is what follows the last "¬" before the final one.
      const qsizetype before = style.size() < 2 ? -1 : style.lastIndexOf(stylestring::Terminator, style.size() - 2);
      style.truncate(before < 0 ? 0 : before + 1);
    }
    ++removed;
    if (count > 0 && removed == count) break;
  }
}

}  // namespace ExportModule

namespace PDFModule {

output::layout::ModuleLayout& layout() {
  static output::layout::ModuleLayout instance(output::layout::Variant::Pdf);
  return instance;
}

void resetPDF() {
  const output::OutputAssembly& m = ExportModule::output();
  output::layout::ModuleLayout& l = layout();
  const output::layout::ModuleLayout& e = ExportModule::layout();
  const CanvasField* script = m.source.script;
  if (script) l.copyPage(script);
  l.page = e.page;
  l.font = e.font;
  l.size = e.size;
  l.hSize = e.hSize;
  l.fSize = e.fSize;
  l.scriptMode = (m.action == QLatin1String("Script") && script && script->ScriptFormat) ||
                 (m.action == QLatin1String("ScratchPad") && m.options.has("layout"));
  l.smartBreaks = l.scriptMode && script && script->SmartBreaks;
  l.sceneNumbering = l.scriptMode && e.sceneNumbering;
}

void pdfWrap() {
  const output::OutputAssembly& m = ExportModule::output();
  layout().setOffsets(m.options, m.action == QLatin1String("Script"));
  layout().wrap(m.document, m.document.propsCount, "PDFModule.pdfWrap");
}

int getSceneNumber(int pos) { return output::layout::getSceneNumber(layout().laid.sceneNumbers, pos); }

}  // namespace PDFModule
