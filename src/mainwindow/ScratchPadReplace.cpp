// Replace all in the scratch pad: the selected note, the categories from the selected one on, or
// every note, rewritten on the stored rows as one undoable "Replace All".
#include "app/Methods.h"
#include "controls/PagePanel.h"
#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/ScratchPad.h"
#include "mainwindow/StyledReplace.h"
#include "platform/RuntimeException.h"
#include "platform/ScopedFlag.h"
#include "project/ProjectFile.h"
#include "undo/UndoableListbox.h"

namespace {

// The report of a run: the text alone, without title, icon or parent.
void report(const QString& text) {
  Methods::showMsgBox(QString(), text, QString(), -1, QStringLiteral("&OK"), nullptr, false);
}

QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// The status bar goes back to its sections however the run ends.
struct StatusBarBack {
  ~StatusBarBack() { Methods::ShowStatusBar(true); }
};

}  // namespace

void OutlineWindow::ReplaceAllScratchPad(const QString& find, const QString& replace, bool wholeWord, bool matchCase,
                                         const QString&, const QString& scopeText) {
  TW_TRAIL("OutlineWindow.ReplaceAllScratchPad");
  if (find == replace) {
    report(QStringLiteral("Both words match so no replacements were made."));
    return;
  }
  if (find.isEmpty()) return;
  Methods::FoundWord = false;
  if (!Methods::SearchField) Methods::SearchField = scratchPadField_;
  if (tabsPanel_->Value() != 5) tabsPanel_->setValue(5);
  UndoableListbox* list = scratchPadList_;
  // The note being edited is part of what is searched: into its row before anything is recorded.
  if (ScratchPad::noteSelected(list)) {
    const int row = list->ListIndex();
    list->setCell(row, 1, ScratchPad::cleanCell(scratchPadField_->Text));
    list->setCell(row, 2, scratchPadField_->getStyle());
  }

  bool recorded = false;
  int count = 0;
  {
    const ScopedFlag processing(Methods::ProcessingData, true, Methods::ProcessingData);
    const StatusBarBack statusBack;
    Methods::ShowStatusBar(false);
    ReplaceRun run(find, replace, wholeWord, matchCase);
    const int selected = list->ListIndex();
    QString scope = scopeText;
    int first = 0;
    const bool single = scope.compare(QLatin1String("Current"), Qt::CaseInsensitive) == 0 && ScratchPad::noteSelected(list);
    if (single) {
      first = selected;
      list->uModifyRow(selected, QStringLiteral("Replace All"));
    } else {
      saveScratchPad();
      // From the selected category on; with no row selected, from the first.
      if (scope.compare(QLatin1String("Current"), Qt::CaseInsensitive) == 0 && selected >= 0 &&
          selected < list->ListCount())
        first = selected;
      scope = QStringLiteral("All");
      list->uModifyColumns({0, 1, 2}, QStringLiteral("Replace All"));
    }
    recorded = true;
    const int last = single ? selected : list->ListCount() - 1;

    double characters = 0;
    for (int row = first; row <= last; ++row) {
      if (single) {
        characters += list->Cell(row, 0).size() + list->Cell(row, 1).size();
      } else if (list->IsFolder(row)) {
        for (const QStringList& note : ScratchPad::unpackNotes(list->Cell(row, 1)))
          characters += note.at(0).size() + note.at(1).size();
      }
    }
    run.progressStep = characters / 100.0;
    statusBar_->setMaximum(100);

    for (int row = first; row <= last; ++row) {
      if (single) {
        const QString style = list->Cell(row, 2);
        const auto title = StyledReplace::replaceStyledText(list->Cell(row, 0), nullptr, run);
        const auto text = StyledReplace::replaceStyledText(list->Cell(row, 1), &style, run, true);
        list->setCell(row, 0, title.text);
        list->setCell(row, 1, text.text);
        list->setCell(row, 2, text.style);
        continue;
      }
      if (!list->IsFolder(row)) continue;
      const QStringList pieces = list->Cell(row, 1).split(UndoableListbox::kNoteSeparator);
      QString packed;
      for (int k = 0; k + 1 < pieces.size(); ++k) {
        const QStringList f = pieces.at(k).split(UndoableListbox::kCellSeparator);
        const QString style = ProjectFile::field(f, 3);
        const auto title = StyledReplace::replaceStyledText(ProjectFile::field(f, 1), nullptr, run);
        const auto text = StyledReplace::replaceStyledText(ProjectFile::field(f, 2), &style, run, true);
        packed += title.text + UndoableListbox::kCellSeparator + text.text + UndoableListbox::kCellSeparator +
                  text.style + UndoableListbox::kNoteSeparator;
      }
      list->setCell(row, 1, packed);
    }
    statusBar_->setValue(100);
    if (scope == QLatin1String("All")) setScratchPad();
    setFieldsData(true, true);
    resetFieldsData();
    setFieldFocus();
    UpdateListbox();
    count = run.count;
  }
  if (Methods::FoundWord) {
    Methods::ProjectModified = true;
    Methods::FoundWord = false;
    report(quoted(find) + QStringLiteral(" was replaced by ") + quoted(replace) + QLatin1Char(' ') +
           QString::number(count) + (count == 1 ? QStringLiteral(" time.") : QStringLiteral(" times.")));
    return;
  }
  if (recorded) uMgr.resizeUndo(1);
  report(QStringLiteral("The text ") + quoted(find) + QStringLiteral(" could not be found."));
}
