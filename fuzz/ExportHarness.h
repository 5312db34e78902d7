#pragma once
// One input through the plain-text and PDF writers, shared by the fuzz target and the unit test
// that replays its seeds: the first line is the text (CR or LF for paragraph breaks), the rest the
// style string; the first byte also picks the kind, layout and options. Never a crash, a plain
// text that keeps every line, and a PDF that Poppler opens.

#include <poppler-qt6.h>

#include <QByteArray>
#include <QString>
#include <memory>

#include "editor/CanvasField.h"
#include "output/ExportModule.h"
#include "output/ExportRun.h"
#include "output/OutputPages.h"
#include "output/PDFModule.h"
#include "platform/RuntimeException.h"

namespace exportharness {

// A script editor's page and element settings, as the main window's would give them.
inline CanvasField* scriptField() {
  static CanvasField* field = [] {
    auto* f = new CanvasField;
    f->Event_Open();
    f->ScriptFormat = f->SmartBreaks = true;
    return f;
  }();
  return field;
}

inline void reset() {
  ExportModule::resetExport();
  ExportModule::output().source.script = scriptField();
  ExportModule::layout().copyPage(scriptField());
}

struct Result {
  bool assembled = false;     // the text and style made a document
  bool hadText = false;       // ... that holds text once its closing breaks are gone
  bool pdfWritten = false;    // the PDF writer wrote its file
  bool pdfOpens = false;      // Poppler opened that file
  int pdfPages = 0, laidPages = 0;
  int plainLines = 0, laidLines = 0;
};

inline Result run(const QByteArray& data, const QString& pdfFile) {
  Result r;
  const QString input = QString::fromUtf8(data);
  const qsizetype cut = input.indexOf(QLatin1Char('\n'));
  QString text = cut < 0 ? input : input.left(cut);
  text.replace(QLatin1Char('\r'), QChar(13));
  const QString style = cut < 0 ? QString() : input.mid(cut + 1);
  const unsigned pick = data.isEmpty() ? 0 : unsigned(uchar(data.at(0)));

  output::OutputAssembly& m = ExportModule::output();
  m.action = (pick & 1) ? QStringLiteral("Script") : QStringLiteral("Outline");
  m.options.clear();
  for (const char* key : {"content", "bookmarks"}) m.options.set(QLatin1String(key));
  if (pick & 2) m.options.set(QStringLiteral("layout"));
  if (pick & 4) m.options.set(QStringLiteral("header"));
  if (pick & 8) m.options.set(QStringLiteral("footer"));
  reset();
  try {
    m.setProps(text, style);
  } catch (const platform::RuntimeException&) {
    return r;
  }
  m.chopPropsBreak();
  m.document.propsCount = m.document.lastIndex();
  r.assembled = true;
  if (m.document.text.isEmpty()) return r;
  r.hadText = true;

  // Plain text: one written line per laid-out line.
  output::OutputDocument kept = m.document;
  const bool layout = m.options.has("layout");
  if (layout) {
    ExportModule::layout().font = QStringLiteral("Courier");
    ExportModule::layout().size = 12;
    ExportModule::layout().createFontArrays();
  }
  const QByteArray plain = ExportModule::plainTextFile(QString(), layout, true, true);
  r.laidLines = ExportModule::layout().laid.lines;
  if (!layout) r.plainLines = int(plain.count('\n')) + 1;

  // PDF of the same document.
  m.document = kept;
  m.options.set(QStringLiteral("pdf"));
  reset();
  m.document = kept;
  m.document.propsCount = m.document.lastIndex();
  r.pdfWritten = PDFModule::buildPDF(pdfFile);
  if (r.pdfWritten) {
    std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(pdfFile);
    r.pdfOpens = doc && !doc->isLocked();
    r.pdfPages = doc ? doc->numPages() : 0;
    r.laidPages = PDFModule::layout().laid.Pages;
  }
  return r;
}

// Whether a result keeps the promises: a written PDF opens with the laid-out pages, and plain
// text without layout has a line per paragraph.
inline bool sound(const Result& r) {
  if (r.pdfWritten && (!r.pdfOpens || r.pdfPages != r.laidPages)) return false;
  if (r.plainLines > 0 && r.plainLines != r.laidLines) return false;
  return true;
}

}  // namespace exportharness
