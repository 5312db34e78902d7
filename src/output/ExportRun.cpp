#include "output/ExportRun.h"
#include "output/StoredOptions.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QStringEncoder>
#include <QUrl>
#include <cmath>

#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "controls/StatusBarClass.h"
#include "dialogs/DialogKit.h"
#include "dialogs/ExportWindow.h"
#include "editor/CanvasField.h"
#include "editor/EditText.h"
#include "editor/LayoutUnits.h"
#include "mainwindow/OutlineWindow.h"
#include "output/ExportModule.h"
#include "output/HeaderFooter.h"
#include "output/OutputPages.h"
#include "output/PDFModule.h"
#include "output/RunScope.h"
#include "output/html/HTMLModule.h"
#include "output/rtf/RTFModule.h"
#include "platform/FileDialogs.h"
#include "platform/Folders.h"
#include "platform/RuntimeException.h"
#include "platform/WholeFile.h"
#include "undo/UndoableListbox.h"

namespace ExportModule {

namespace {

bool is(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// Messages of a run stand over the export wizard while it is open, else over the main window.
QWidget* messageParent() {
  if (ExportWindow::exists() && ExportWindow::instance()->isVisible()) return ExportWindow::instance();
  return DialogKit::mainWindowOrNull();
}

OutlineWindow* mainWindow() {
  if (!OutlineWindow::exists()) throw platform::NilObjectException(QStringLiteral("There is no main window."));
  return OutlineWindow::instance();
}

QString blankOr(const QString& value, const char* fallback) {
  return value.trimmed().isEmpty() ? QLatin1String(fallback) : value;
}

void fillProgressBar() {
  if (!OutlineWindow::exists()) return;
  if (StatusBarClass* bar = OutlineWindow::instance()->StatusBar()) bar->setValue(bar->maximum());
}

// The byte form of a plain-text line: UTF-8, or the locale's encoding.
QByteArray encodeLine(const QString& text, bool utf8) {
  if (utf8) return text.toUtf8();
  QStringEncoder encoder(QStringConverter::System);
  return encoder.encode(text);
}

// The header or footer line of a plain-text export as written: placeholders filled, page
// numbers (and "<Page>."'s point) gone.
QString fillPlainHeader(QString text) {
  text.replace(QLatin1String("<Title>"), blankOr(Methods::ProjectTitle, "Untitled Project"));
  text.replace(QLatin1String("<Author>"), blankOr(Methods::Author, "Project Author"));
  text.replace(QLatin1String("<Current Date>"), Methods::CurrentDate);
  text.replace(QLatin1String("<Creation Date>"), Methods::CreationDate);
  text.replace(QLatin1String("<Copyright>"), Methods::Copyright);
  text.replace(QLatin1String("<Page>."), QString());
  text.replace(QLatin1String("<Page>"), QString());
  text.replace(QLatin1String("<Page X of Y>"), QString());
  return text;
}

// Blanks that stand for the script's General left margin in Courier 12.
QString generalIndent() {
  const output::layout::ModuleLayout& l = layout();
  const CanvasField* script = OutlineWindow::exists() ? OutlineWindow::instance()->ScriptField() : nullptr;
  const int spaceWidth = int(l.widths.width(0, ' '));
  if (!script || spaceWidth <= 0) return {};
  const double inches = script->elementDict.value(QStringLiteral("GeneralLM")).toString().toDouble();
  const int pixels = int(inches * ::layout::dpi());
  const int n = int(std::lround(pixels / double(spaceWidth)));
  return QString(std::max(0, n), QLatin1Char(' '));
}

// Courier 12 measures every plain-text layout, whatever the document's font.
void plainTextFont() {
  output::layout::ModuleLayout& l = layout();
  l.font = QStringLiteral("Courier");
  l.size = 12;
  l.createFontArrays();
}

bool upperCaseElement(int element) { return element == 1 || element == 3 || element == 6 || element == 7; }

// The laid-out lines of the export document: every line but the last ends with a line end; with
// `layout`, padded to the margins and spaced by space before and double spacing.
void writeLines(QByteArray& out, bool layout, bool upperCase, bool utf8) {
  const output::OutputDocument& doc = output().document;
  const output::layout::LaidOutDocument& laid = ExportModule::layout().laid;
  const int lineHeight = ExportModule::layout().lineHeight;
  auto recordAt = [&](int p) -> const charProps* {
    return p >= 1 && p < doc.props.size() && doc.props.at(p) ? doc.props.at(p).get() : nullptr;
  };
  int spaceBefore = 0, spacing = 0;
  for (int i = 1; i <= laid.lines; ++i) {
    const int s = laid.nLines.value(i, 1), e = laid.nLines.value(i + 1, s);
    QString text = doc.text.mid(s - 1, e - s);
    text.remove(edittext::CR);
    const int brk = getLastBreak(s);
    const charProps* para = recordAt(brk);
    if (upperCase && para && upperCaseElement(para->element)) text = text.toUpper();
    Methods::updateProgressBar(int(text.size()));
    if (layout) {
      text = padLine(text, i, s, brk);
      if (i == laid.lines) {
        spaceBefore = spacing = 0;
      } else if (e == 1) {
        const charProps* first = recordAt(1);
        spaceBefore = first ? first->spacebefore : 0;
        spacing = getlsValue(1);
      } else {
        const int p = e - 1;
        const charProps* r = recordAt(p);
        if (r && r->isLineBreak && (p > 1 || doc.text.startsWith(edittext::CR))) {
          spaceBefore = r->spacebefore;
          spacing = getlsValue(p);
        } else {
          spaceBefore = 0;  // the paragraph goes on: its spacing stays
        }
      }
    }
    out += encodeLine(text, utf8);
    if (i < laid.lines) out += '\n';
    if (layout) {
      for (int k = 0; k < spaceBefore; ++k) out += '\n';
      if (lineHeight > 0 && spacing == lineHeight) out += '\n';
    }
  }
  fillProgressBar();
}

bool utf8Export() { return App::prefInteger(QStringLiteral("PlainTextEncoding"), 0) != 0; }

// Writes the run's files whole; each replaces what stood there only once it is complete. False
// with the failure message when one cannot be written.
bool writeFiles(const QList<std::pair<QString, QByteArray>>& files) {
  for (const auto& [file, bytes] : files)
    if (!platform::writeWholeFile(file, bytes)) {
      errorMessage();
      return false;
    }
  runWritten() = true;
  return true;
}

// The run's target; false (with the failure message) when there is none.
bool haveTarget() {
  runWritten() = false;
  if (!ExportFile().isEmpty()) return true;
  errorMessage();
  return false;
}

// The step-row column of the run's kind.
int kindColumn() {
  const QString& a = output().action;
  return is(a, "Outline") ? 3 : is(a, "Script") ? 6 : is(a, "Notes") ? 8 : 0;
}

// The scratch pad's selection for a scratch-pad run: refused with its message when it holds
// nothing to export.
struct ScratchPadPick {
  UndoableListbox* list = nullptr;
  int row = -1;
  bool category = false, script = false;
};

bool pickScratchPad(ScratchPadPick& pick) {
  OutlineWindow* main = mainWindow();
  main->saveScratchPad();
  output::OutputAssembly& m = output();
  m.options.clear();
  m.action = QStringLiteral("ScratchPad");
  pick.list = main->ScratchPadList();
  if (!pick.list) throw platform::NilObjectException(QStringLiteral("There is no scratch pad."));
  pick.row = pick.list->ListIndex();
  // Nothing selected, nothing to export.
  if (pick.row < 0 || pick.row >= pick.list->ListCount()) {
    UtilityModule::DisplayMessage(QStringLiteral("Export Cancelled."),
                                  QStringLiteral("There is not any note content to export."), main);
    return false;
  }
  pick.category = pick.list->IsFolder(pick.row);
  if (pick.list->Cell(pick.row, 1).isEmpty()) {
    UtilityModule::DisplayMessage(QStringLiteral("Export Cancelled."),
                                  pick.category ? QStringLiteral("There are no notes in this category.")
                                                : QStringLiteral("There is not any note content to export."),
                                  main);
    return false;
  }
  const int parent = pick.category ? pick.row : pick.list->ParentRowIndex(pick.row);
  pick.script = parent >= 0 && pick.list->CellTag(parent, 0).toString() == QLatin1String("Script");
  return true;
}

void assembleScratchPad(const ScratchPadPick& pick) {
  output::OutputAssembly& m = output();
  resetExport();
  m.buildScratchPadData(m.options.has("layout"), pick.row, pick.category);
  m.chopPropsBreak();
  m.document.propsCount = m.document.lastIndex();
}

QString categoryHeader(const ScratchPadPick& pick) {
  return QStringLiteral("Scratch Pad: ") + pick.list->Cell(pick.row, 0);
}

void setCategoryHeader(const ScratchPadPick& pick) {
  if (!pick.category) return;
  output().options.set(QStringLiteral("header"));
  setHF(categoryHeader(pick), QStringLiteral("1|10000000000000110000.000.00") + QChar(0x00AC), QStringLiteral("header"));
}

void clearHeaderFooter() {
  HFTexts& t = headerFooter();
  t = HFTexts{};
}

// The HTML pages of the run to the target and beside it.
bool writeHtmlPages() {
  QList<std::pair<QString, QByteArray>> files;
  const QStringList& pages = HTMLModule::state().htmlPages;
  for (int k = 1; k <= pages.size(); ++k)
    files.append({HTMLModule::pageFileName(ExportFile(), k), pages.at(k - 1).toUtf8()});
  return !files.isEmpty() && writeFiles(files);
}

void pdfFailed(const QString& explanation) {
  const QString why = PDFModule::lastError();
  Methods::showMsgBox(QStringLiteral("Export Failed."), QStringLiteral("Error: PDF could not be created."),
                      why.isEmpty() ? explanation : explanation + QStringLiteral("\n\n") + why, 0,
                      QStringLiteral("&OK"), messageParent(), false);
}

}  // namespace

// ---- Kinds and targets ----

QString kindExtension(const QString& kind) {
  const QString tail = kind.right(3).toUpper();
  if (tail == QLatin1String("TXT")) return QStringLiteral(".txt");
  if (tail == QLatin1String("RTF")) return QStringLiteral(".rtf");
  if (tail == QLatin1String("PDF")) return QStringLiteral(".pdf");
  return QStringLiteral(".html");
}

QString projectName() {
  return UtilityModule::ValidateFileName(blankOr(Methods::ProjectTitle, "Untitled Project"));
}

QString scratchPadName(const QString& project, int row, bool isCategory, const QString& categoryTitle) {
  if (row >= 0 && isCategory) return project + QStringLiteral(" - Scratch Pad ") + categoryTitle;
  if (row < 0 || categoryTitle.isNull()) return project + QStringLiteral(" - Scratch Pad");
  // A note is named after its category in the singular: "Story Ideas" gives "Story Idea".
  return project + QStringLiteral(" - ") + categoryTitle.left(categoryTitle.size() - 1);
}

QString suggestedName(const QString& kind) {
  if (!kind.startsWith(QLatin1String("ScratchPad"), Qt::CaseInsensitive)) return projectName();
  const UndoableListbox* list = OutlineWindow::exists() ? OutlineWindow::instance()->ScratchPadList() : nullptr;
  const int row = list ? list->ListIndex() : -1;
  if (!list || row < 0 || row >= list->ListCount()) return scratchPadName(projectName(), -1, false, {});
  if (list->IsFolder(row)) return scratchPadName(projectName(), row, true, list->Cell(row, 0));
  const int parent = list->ParentRowIndex(row);
  return scratchPadName(projectName(), parent, false, parent >= 0 ? list->Cell(parent, 0) : QString());
}

bool getExportFile(const QString& kind) {
  TW_TRAIL("ExportModule.getExportFile");
  ExportFile().clear();
  static const struct {
    const char* tail;
    const char* type;
  } types[] = {{"TXT", "Plain Text File"}, {"RTF", "Rich Text Format"}, {"HTML", "HTML Web Document"}, {"PDF", "Adobe Acrobat PDF"}};
  const QString extension = kindExtension(kind);
  platform::FileDialogRequest request;
  if (kind.startsWith(QLatin1String("TitlePage"), Qt::CaseInsensitive))
    request.title = QStringLiteral("Save Title Page");
  else if (kind.startsWith(QLatin1String("ScratchPad"), Qt::CaseInsensitive))
    request.title = QStringLiteral("Save Scratch Pad");
  else if (is(output().action, "Outline"))
    request.title = QStringLiteral("Save Outline");
  else if (is(output().action, "Script"))
    request.title = QStringLiteral("Save Script");
  else if (is(output().action, "Notes"))
    request.title = QStringLiteral("Save Notes");
  request.parent = messageParent();
  request.folder = platform::specialFolder(platform::SpecialFolder::Documents);
  request.name = suggestedName(kind) + extension;
  for (const auto& t : types)
    if (kind.endsWith(QLatin1String(t.tail), Qt::CaseInsensitive))
      request.filter = QLatin1String(t.type) + QStringLiteral(" (*") + extension + QLatin1Char(')');
  request.defaultSuffix = extension.mid(1);
  QString chosen = platform::getSaveFileName(request);
  if (chosen.isEmpty()) return false;
  // The name the file gets is the name the dialog confirmed: never one more extension later.
  if (!chosen.endsWith(extension, Qt::CaseInsensitive)) chosen += extension;
  ExportFile() = chosen;
  return true;
}

// ---- Options ----

const QStringList& optionKeys() {
  static const QStringList keys = [] {
    QStringList k;
    for (int position = 1; !exportOptionKey(position).isEmpty(); ++position) k.append(exportOptionKey(position));
    return k;
  }();
  return keys;
}

QString getExportValue(const QString& key) {
  TW_TRAIL("ExportModule.getExportValue");
  return output().options.has(key) ? QStringLiteral("1") : QStringLiteral("0");
}

QString optionFlags() {
  QString flags;
  for (const QString& key : optionKeys()) flags += getExportValue(key);
  return flags;
}

void readOptions(const QString& flags, const QColor& color) {
  output::OutputAssembly& m = output();
  m.options = readExportOptions(m.action, flags, color);
  m.options.set(QStringLiteral("color"));
}

void readOptions() {
  readOptions(App::prefString(QStringLiteral("ExportOutline"), QStringLiteral("100010001101000101")),
              App::prefColor(QStringLiteral("ExportColor"), QColor(0, 0, 0)));
}

void savePrefs(const QString& prefKey) {
  TW_TRAIL("ExportModule.savePrefs");
  PrefContainer* prefs = App::prefs();
  if (!prefs) return;
  const output::OutputOptions& o = output().options;
  prefs->PutString(prefKey, optionFlags());
  if (o.has("color") || o.colorSet) prefs->PutColor(QStringLiteral("ExportColor"), o.color);
  if (o.has("html")) prefs->PutBoolean(QStringLiteral("splitHTML"), splitHTML());
}

// ---- Completion ----

bool& runWritten() {
  static bool written = false;
  return written;
}

void errorMessage() {
  UtilityModule::DisplayMessage(QStringLiteral("Export Failed: File could not be created."),
                                QStringLiteral("Please check it is not in use by another program."), messageParent());
}

void finalizeExport(const QString& prefKey, const QString& extension) {
  TW_TRAIL("ExportModule.finalizeExport");
  Q_UNUSED(extension);  // the name has its extension since the dialog
  Methods::ShowStatusBar(true);
  Methods::ProcessingData = false;
  const QString file = ExportFile();
  if (!runWritten() || file.isEmpty() || !QFileInfo::exists(file)) return;
  const QString& action = output().action;
  if (!is(action, "ScratchPad") && !is(action, "TitlePage")) savePrefs(prefKey);
  if (App::prefBoolean(QStringLiteral("launchExport"), true)) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
    return;
  }
  UtilityModule::DisplayMessage(QStringLiteral("Export Successful."),
                                QStringLiteral("Location: ") + QFileInfo(file).absoluteFilePath(), messageParent());
}

// ---- Plain text ----

QString plainTextHeader(bool layout) {
  const output::OutputAssembly& m = output();
  if (!m.options.has("header")) return {};
  QString header;
  if (is(m.action, "Outline"))
    header = App::prefString(QStringLiteral("OutlineHeader"));
  else if (is(m.action, "Script"))
    header = App::prefString(QStringLiteral("ScriptHeader"), QStringLiteral("<Page>."));
  else if (is(m.action, "Notes"))
    header = App::prefString(QStringLiteral("NotesHeader"));
  header = fillPlainHeader(header);
  if (header.isEmpty() && is(m.action, "Script")) {
    header = blankOr(Methods::ProjectTitle, "Untitled Project") + QStringLiteral(" Script by ") +
             blankOr(Methods::Author, "Project Author") + QStringLiteral(" \u00A9 ") + Methods::CurrentDate;
    if (layout) header = generalIndent() + header;
  }
  return header;
}

QByteArray plainTextFile(const QString& header, bool layout, bool upperCaseScript, bool utf8) {
  output::OutputAssembly& m = output();
  QByteArray out;
  if (utf8 && (!m.document.text.isEmpty() || !header.isEmpty())) out += "\xEF\xBB\xBF";
  if (!header.isEmpty()) out += encodeLine(header, utf8) + "\n\n";
  m.chopPropsBreak();
  m.document.propsCount = m.document.lastIndex();
  if (m.document.text.isEmpty()) return out;
  if (layout)
    pageWrap();
  else
    plainWrap();
  writeLines(out, layout, upperCaseScript, utf8);
  return out;
}

// ---- The exporters ----

void exportOutlineTXT() {
  TW_TRAIL("Export Failed: ExportModule.exportOutlineTXT");
  if (!haveTarget()) return;
  output::OutputAssembly& m = output();
  {
    output::RunScope run;
    resetExport();
    const bool layout = m.options.has("layout");
    if (layout) plainTextFont();
    const QString header = plainTextHeader(layout);
    m.buildOutlineData(kindColumn(), 2);
    const bool upper = is(m.action, "Script") && App::prefBoolean(QStringLiteral("ScriptMode"), false);
    writeFiles({{ExportFile(), plainTextFile(header, layout, upper, utf8Export())}});
  }
  finalizeExport(QStringLiteral("ExportOutline"), QStringLiteral(".txt"));
}

void exportOutlineRTF() {
  TW_TRAIL("Export Failed: ExportModule.exportOutlineRTF");
  if (!haveTarget()) return;
  output::OutputAssembly& m = output();
  {
    output::RunScope run;
    resetExport();
    clearHeaderFooter();
    m.buildOutlineData(buildHFData(), 1);
    // An empty outline is still a valid, empty RTF document.
    const QString rtf = RTFModule::buildRTF(m.options.has("header"), m.options.has("footer"), m.options.has("titlepage"));
    writeFiles({{ExportFile(), RTFModule::encodeDocument(rtf, 0)}});
  }
  finalizeExport(QStringLiteral("ExportOutline"), QStringLiteral(".rtf"));
}

void exportOutlineHTML() {
  TW_TRAIL("Export Failed: ExportModule.exportOutlineHTML");
  if (!haveTarget()) return;
  output::OutputAssembly& m = output();
  {
    output::RunScope run;
    resetExport();
    const QString title = blankOr(Methods::ProjectTitle, "Untitled Project") + QLatin1Char(' ') + m.action +
                          QStringLiteral(" by ") + blankOr(Methods::Author, "Project Author") +
                          QStringLiteral(" \u00A9 ") + Methods::CurrentDate;
    m.buildOutlineData(kindColumn(), 2);
    m.document.propsCount = m.document.lastIndex();
    if (is(m.action, "Script")) {
      layout().createFontArrays();
      pageWrap();
    } else {
      plainWrap();
    }
    // One line is a document too.
    if (!m.document.text.isEmpty() && layout().laid.lines >= 1) {
      HTMLModule::buildHTML(title);
      writeHtmlPages();
    }
  }
  finalizeExport(QStringLiteral("ExportOutline"), QStringLiteral(".html"));
}

void exportOutlinePDF() {
  TW_TRAIL("Export Failed: ExportModule.exportOutlinePDF");
  if (!haveTarget()) return;
  output::OutputAssembly& m = output();
  {
    output::RunScope run;
    resetExport();
    clearHeaderFooter();
    m.buildOutlineData(buildHFData(), 2);
    m.document.propsCount = m.document.lastIndex();
    if (m.document.text.isEmpty()) {
      Methods::showMsgBox(QStringLiteral("Export Failed."), QStringLiteral("Export Failed."),
                          QStringLiteral("PDF could not be created."), 0, QStringLiteral("&OK"), messageParent(), false);
    } else if (PDFModule::buildPDF(ExportFile())) {
      runWritten() = true;
    } else {
      pdfFailed(QStringLiteral("If the document is already open please close it and try again."));
    }
  }
  finalizeExport(QStringLiteral("ExportOutline"), QStringLiteral(".pdf"));
}

void exportScratchPadTXT() {
  TW_TRAIL("ExportModule.ExportScratchPadTXT");
  runWritten() = false;
  ScratchPadPick pick;
  if (!pickScratchPad(pick) || !getExportFile(QStringLiteral("ScratchPadTXT"))) return;
  output::OutputAssembly& m = output();
  QString indent;
  if (pick.script) {
    m.options.set(QStringLiteral("layout"));
    plainTextFont();
    indent = generalIndent();
  }
  {
    output::RunScope run;
    assembleScratchPad(pick);
    if (pick.script) plainTextFont();
    const QString header = pick.category ? indent + categoryHeader(pick) : QString();
    QByteArray bytes;
    if (!m.document.text.isEmpty()) bytes = plainTextFile(header, pick.script, pick.script, utf8Export());
    writeFiles({{ExportFile(), bytes}});
  }
  finalizeExport(QStringLiteral("ExportScratchPad"), QStringLiteral(".txt"));
}

void exportScratchPadRTF() {
  TW_TRAIL("ExportModule.ExportScratchPadRTF");
  runWritten() = false;
  ScratchPadPick pick;
  if (!pickScratchPad(pick) || !getExportFile(QStringLiteral("ScratchPadRTF"))) return;
  output::OutputAssembly& m = output();
  if (pick.script) m.options.set(QStringLiteral("layout"));
  {
    output::RunScope run;
    assembleScratchPad(pick);
    clearHeaderFooter();
    QByteArray bytes;
    if (!m.document.text.isEmpty()) {
      setCategoryHeader(pick);
      bytes = RTFModule::encodeDocument(RTFModule::buildRTF(m.options.has("header"), false, false), 0);
    }
    writeFiles({{ExportFile(), bytes}});
  }
  finalizeExport(QStringLiteral("ExportScratchPad"), QStringLiteral(".rtf"));
}

void exportScratchPadPDF() {
  TW_TRAIL("ExportModule.ExportScratchPadPDF");
  runWritten() = false;
  ScratchPadPick pick;
  if (!pickScratchPad(pick) || !getExportFile(QStringLiteral("ScratchPadPDF"))) return;
  output::OutputAssembly& m = output();
  m.options.set(QStringLiteral("bookmarks"));
  if (pick.script) m.options.set(QStringLiteral("layout"));
  {
    output::RunScope run;
    assembleScratchPad(pick);
    clearHeaderFooter();
    if (m.document.text.isEmpty()) {
      errorMessage();
    } else {
      setCategoryHeader(pick);
      if (PDFModule::buildPDF(ExportFile()))
        runWritten() = true;
      else
        pdfFailed(QStringLiteral("If the document is already open please close it and try again."));
    }
  }
  finalizeExport(QStringLiteral("ExportScratchPad"), QStringLiteral(".pdf"));
}

void exportScratchPadHTML() {
  TW_TRAIL("ExportModule.ExportScratchPadHTML");
  runWritten() = false;
  ScratchPadPick pick;
  if (!pickScratchPad(pick) || !getExportFile(QStringLiteral("ScratchPadHTML"))) return;
  output::OutputAssembly& m = output();
  m.options.set(pick.script ? QStringLiteral("layout") : QStringLiteral("content"));
  m.options.set(QStringLiteral("html"));
  {
    output::RunScope run;
    assembleScratchPad(pick);
    if (pick.script) {
      layout().createFontArrays();
      pageWrap();
    } else {
      plainWrap();
    }
    if (!m.document.text.isEmpty() && layout().laid.lines >= 1) {
      HTMLModule::buildHTML(pick.category ? categoryHeader(pick) : QString());
      writeHtmlPages();
    } else {
      errorMessage();
    }
  }
  finalizeExport(QStringLiteral("ExportScratchPad"), QStringLiteral(".html"));
}

const QStringList& exportActions() {
  static const QStringList names = {QStringLiteral("OutlineTXT"),      QStringLiteral("OutlineRTF"),
                                    QStringLiteral("OutlineHTML"),     QStringLiteral("OutlinePDF"),
                                    QStringLiteral("ExportPlainText"), QStringLiteral("ExportRichText"),
                                    QStringLiteral("ExportPDF"),       QStringLiteral("ExportHTML")};
  return names;
}

bool runExportAction(const QString& action) {
  static const std::pair<const char*, void (*)()> table[] = {
      {"OutlineTXT", exportOutlineTXT},          {"OutlineRTF", exportOutlineRTF},
      {"OutlineHTML", exportOutlineHTML},        {"OutlinePDF", exportOutlinePDF},
      {"ExportPlainText", exportScratchPadTXT}, {"ExportRichText", exportScratchPadRTF},
      {"ExportPDF", exportScratchPadPDF},        {"ExportHTML", exportScratchPadHTML}};
  for (const auto& [name, run] : table)
    if (action == QLatin1String(name)) {
      run();
      return true;
    }
  return false;
}

}  // namespace ExportModule
