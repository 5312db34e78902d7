#pragma once
// Assembling the output document of a print or export run: the ticked steps (number, title and
// content, with the breaks between them) or one scratch-pad note or category become one
// OutputDocument. One implementation serves both modules; PrintModule and ExportModule each keep
// their own instance. The export instance also records where each title begins (the PDF writer's
// bookmarks), gives a title page element 0 throughout, and notes the record count when it strips
// the trailing breaks.

#include <QColor>
#include <QList>
#include <QMap>
#include <QString>

#include "output/OutputDocument.h"
#include "output/OutputOptions.h"

class CanvasField;
class ListBox;

namespace output {

// What the assembly reads of the open project. Nothing of it is changed.
struct OutputSource {
  const ListBox* steps = nullptr;       // the step list: title, title style, content columns
  const ListBox* scratchPad = nullptr;  // category and note rows
  const CanvasField* script = nullptr;  // the Scene Heading format of a script without styles
  const CanvasField* titlePage = nullptr;  // the title-page editor
  bool titlesAsHeadings = false;        // the step-title editor shows titles in upper case
  int titlePageLength = 0;

  // The main window's lists and editors; empty while there is no window.
  static OutputSource fromMainWindow();
};

class OutputAssembly {
 public:
  enum class Module { Print, Export };
  explicit OutputAssembly(Module module);

  Module module() const { return module_; }
  bool isExport() const { return module_ == Module::Export; }

  // ---- State of the output run, set by its driver ----
  OutputDocument document;
  OutputOptions options;
  // What is output: "Outline", "Script", "Notes", "TitlePage" or "ScratchPad".
  QString action = QStringLiteral("Outline");
  // Step numbers end in NUL and a space instead of ". " (the custom font draws the dot).
  bool useCustomFont = false;
  // One tick per step row; a row the list does not reach counts as ticked, as the wizards tick
  // every step when they fill their lists.
  QList<bool> ticks;
  OutputSource source;
  // Export only: the positions at which title blocks begin.
  QMap<int, QColor> bookmarkDict;

  // Break properties: the paragraph format the next written paragraph-break run opens.
  QString nextElement, nextAlignment, nextSpaceBefore, nextLineSpacing, nextLM, nextRM;
  // Title style decision: "1" or empty, the colour nine digits or empty.
  QString boldValue, italicValue, underlineValue, colorValue;

  // Empties the document (and the bookmarks); the options, action and ticks stay.
  void reset();
  bool isTicked(int row) const { return row < 0 || row >= ticks.size() || ticks.at(row); }

  // ---- Operations ----
  void setProps(const QString& text, const QString& style);
  void resetBreakProps();
  void setBreakProps(int firstRow, int column, int lastRow);
  void chopPropsBreak();
  // The paragraph-break run for the carriage return at `position` of a text piece; `general`
  // writes element 0.
  QString paragraphBreakRun(int position, bool general = false) const;

  void resetStyle(const ListBox* list, int row, int styleColumn, bool fromTitle);
  QString parseStyle(const QString& style, bool applyBold, bool applyUnderline, bool applyColor) const;
  QString getScratchPadTitleStyle(const QString& titleText, const QString& contentStyle);

  // Appends every ticked step; `column` is the content (3 outline, 6 script, 8 notes), `passes`
  // how often the run's progress goes over the text.
  void buildOutlineData(int column, int passes);
  // Appends the note at `row` of the scratch pad, or every note of the category at `row`.
  void buildScratchPadData(bool layout, int row, bool isCategory);

 private:
  const char* tag(int op) const;
  void mergeBreak(const QString& piece);
  void sceneHeadingBreakProps();

  Module module_;
};

}  // namespace output
