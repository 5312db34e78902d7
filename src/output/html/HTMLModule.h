#pragma once
// The HTML writer: the assembled and wrapped export document becomes one or more HTML pages
// (htmlPages), linked in order when the export is split. The export driver writes page 1 to the
// chosen file and page k to pageFileName(file, k), in UTF-8.

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "editor/charProps.h"
#include "output/OutputOptions.h"

namespace HTMLModule {

// The maker's web address and telephone number named in every page: the settings
// "HTMLMakerAddress" and "HTMLMakerTelephone", with these defaults.
inline const QString kMakerAddress = QStringLiteral("https://www.tellwick.example/");
inline const QString kMakerTelephone = QStringLiteral("+1 555 0100");

// Everything one run is written from. fromExport() gathers it from the export run.
struct HtmlRun {
  QString action = QStringLiteral("Outline");  // "Outline", "Script", "Notes", "TitlePage", "ScratchPad"
  output::OutputOptions options;
  const QString* text = nullptr;  // the export text; paragraphs end with CR
  charPropsArray* props = nullptr;  // a bullet makes the records after it bold
  int propsCount = 0;
  const QList<int>* nLines = nullptr;  // line starts: entry k for line k, entry lines + 1 the end
  int lines = 0;
  QString font = QStringLiteral("Courier");
  int size = 12;
  int lineHeight = 0;
  QString titleFont = QStringLiteral("Arial");  // the step-title editor's font
  QString exportFile;                            // the chosen file; only its name is read
  bool split = true;                             // the user's choice to split into pages
  bool scriptFormat = false;                     // the script editor lays its text out as a screenplay
  int codePage = 10000;
  QString makerAddress = kMakerAddress, makerTelephone = kMakerTelephone;
  // The writer's view of the export stage.
  std::function<int(int)> lastBreak;
  std::function<int(int)> lsValue;
  std::function<QString(const QString&, int, int, int)> padLine;
  std::function<void(int)> progress;

  static HtmlRun fromExport();
};

struct State {
  QStringList htmlPages;
  int pageCount = 1;
  QString body;
  QString data;
  int propsCount = 0;
  bool useEscapeDictionary = true;
  int LeftMargin = 25;
  int pointSize = 12;
  QString outlineFont;
  bool paraOpen = false, lastWasInFontTag = false, needFontTag = false;
  bool oldBold = false, oldItalic = false, oldUnderline = false, oldStrikeOut = false;
  QColor oldTextColor{0, 0, 0};
  QString docInfo;
  QHash<char32_t, QString> HTMLEscapeDict;
  bool escapeDictBuilt = false;
  const HtmlRun* run = nullptr;  // while pages are built
};
State& state();

void resetHTML(bool full);
void resetStyle();

// User text for a page: "&", "<" and ">" always as references, the escape table's replacements
// while the export encoding is a Western one, and every line end as "<br>".
QString HTMLescape(const QString& text);
void createEscapeDict();

void parseLine(const QString& line, int start);
bool colorsEqual(const QColor& a, const QColor& b);
QString colorToString(const QColor& c);
QString hexPad(const QString& digits);
void closeStyle();

void buildHeader(const QString& title);
void buildFooter(int page);
void buildHTML(const HtmlRun& run, const QString& title);
void buildHTML(const QString& title);

// The file names of a split export: the chosen name without its ".html" or ".htm", then the
// page number and ".html"; page 1 is the chosen file itself. Full paths stay full paths.
QString pageBaseName(const QString& file);
QString pageFileName(const QString& file, int page);

}  // namespace HTMLModule
