// File > Import of a long script: a 120-page PDF (written here with QPdfWriter in Courier 12, with
// scene and page numbers) and the same script as plain text, both split into steps; then the
// extremes of plain text, one 10 MB line and a million short lines.

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "BenchSupport.h"
#include "ScriptGenerator.h"
#include "app/App.h"
#include "app/Methods.h"
#include "import/ImportModule.h"
#include "mainwindow/OutlineWindow.h"
#include "undo/UndoableListbox.h"

namespace {

constexpr int kLinesPerPage = 54;

// The generated screenplay as a typewriter lays it out: numbered headings, indented cues,
// parentheticals and dialogue wrapped at 35 columns, right-set transitions; pages of 54 lines.
QList<QStringList> typedPages(int pages) {
  const testsupport::GeneratedScript script = testsupport::generateScript(pages + 30, 1);
  QStringList lines;
  int scene = 0;
  for (const testsupport::ScriptParagraph& p : script.paragraphs) {
    QString text = p.text;
    text.replace(QChar(0x2019), QLatin1Char('\''));
    switch (p.element) {
      case 1: {
        const QString n = QString::number(++scene);
        lines << QString() << n + QStringLiteral("    ") + text.toUpper() + QStringLiteral("    ") + n << QString();
        break;
      }
      case 3: lines << QString() << QString(20, QLatin1Char(' ')) + text.toUpper(); break;
      case 4: lines << QString(15, QLatin1Char(' ')) + text; break;
      case 5: {
        QString line;
        for (const QString& word : text.split(QLatin1Char(' '))) {
          if (line.size() + word.size() > 35 && !line.isEmpty()) {
            lines << QString(10, QLatin1Char(' ')) + line;
            line.clear();
          }
          line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
        }
        lines << QString(10, QLatin1Char(' ')) + line;
        break;
      }
      case 6: lines << QString() << QString(45, QLatin1Char(' ')) + text.toUpper(); break;
      default: lines << QString() << text; break;
    }
  }
  QList<QStringList> out;
  for (int at = 0; at < lines.size() && out.size() < pages; at += kLinesPerPage - 2) {
    QStringList page{QString(60, QLatin1Char(' ')) + QString::number(out.size() + 1) + QLatin1Char('.'), QString()};
    page << lines.mid(at, kLinesPerPage - 2);
    out << page;
  }
  return out;
}

QString writePdf(const QList<QStringList>& pages, const QString& path) {
  QPdfWriter pdf(path);
  pdf.setResolution(72);
  pdf.setPageSize(QPageSize(QPageSize::Letter));
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
  QPainter g(&pdf);
  QFont courier(QStringLiteral("Courier Prime"));
  courier.setPixelSize(12);
  g.setFont(courier);
  for (int p = 0; p < pages.size(); ++p) {
    if (p > 0) pdf.newPage();
    for (int l = 0; l < pages[p].size(); ++l) g.drawText(QPointF(72, 72 + 12 * (l + 1)), pages[p][l]);
  }
  return path;
}

QString writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write(bytes);
  return path;
}

struct Setup {
  QTemporaryDir dir;
  QString pdf, text, hugeLine, shortLines;
  Setup() {
    benchsupport::addScreenFonts();
    QStandardPaths::setTestModeEnabled(true);
    App::instance()->mPrefs = App::instance()->MakePreferences();
    Methods::msgBoxHook = [](const Methods::MsgBoxRequest&) {};
    Methods::startingUp = false;
    OutlineWindow::instance()->setControls();
    OutlineWindow::instance()->NewFile();
    const QList<QStringList> pages = typedPages(120);
    pdf = writePdf(pages, dir.filePath(QStringLiteral("script.pdf")));
    QStringList all;
    for (const QStringList& page : pages) all << page;
    text = writeFile(dir.filePath(QStringLiteral("script.txt")), all.join(QLatin1Char('\n')).toUtf8());
    hugeLine = writeFile(dir.filePath(QStringLiteral("line.txt")), QByteArray(10 * 1024 * 1024, 'a'));
    QByteArray lines;
    for (int i = 0; i < 1000000; ++i) lines += "Short line\n";
    shortLines = writeFile(dir.filePath(QStringLiteral("lines.txt")), lines);
  }
};

Setup& setup() {
  static Setup s;
  return s;
}

void importAll(benchmark::State& state, const QString& file, const char* type, bool split) {
  ImportModule::importFile = file;
  ImportModule::importFileType = QString::fromLatin1(type);
  ImportModule::importEncoding = QStringLiteral("UTF-8");
  ImportModule::importOutline = false;
  ImportModule::splitImportData = split;
  for (auto _ : state) ImportModule::Import();
  state.counters["steps"] = OutlineWindow::instance()->OutlineList()->ListCount();
}

void BM_ImportPdfScript120Pages(benchmark::State& state) { importAll(state, setup().pdf, "PDF", true); }
void BM_ImportPlainTextScript120Pages(benchmark::State& state) { importAll(state, setup().text, "TXT", true); }
void BM_ImportOneLineOf10MB(benchmark::State& state) { importAll(state, setup().hugeLine, "TXT", false); }
void BM_ImportAMillionShortLines(benchmark::State& state) { importAll(state, setup().shortLines, "TXT", false); }

// The import's own share of the extremes: the text split into the step's cells, without loading
// the step into the script editor (which builds a record per character).
void splitOnly(benchmark::State& state, const QString& file) {
  QFile f(file);
  f.open(QIODevice::ReadOnly);
  const QString text = ImportModule::decodePlainText(f.readAll(), QStringLiteral("UTF-8"));
  ImportModule::importOutline = false;
  ImportModule::splitImportData = false;
  for (auto _ : state) {
    ImportModule::resetForImport();
    ImportModule::parseData(text);
  }
}

void BM_SplitOneLineOf10MB(benchmark::State& state) { splitOnly(state, setup().hugeLine); }
void BM_SplitAMillionShortLines(benchmark::State& state) { splitOnly(state, setup().shortLines); }

}  // namespace

BENCHMARK(BM_SplitOneLineOf10MB)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_SplitAMillionShortLines)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ImportPdfScript120Pages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportPlainTextScript120Pages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportOneLineOf10MB)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ImportAMillionShortLines)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv) { return benchsupport::runBenchmarks(argc, argv); }
