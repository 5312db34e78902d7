// Find next across the project: the next occurrence of a text in the texts of one kind (titles and
// outline texts, scripts, notes, the title page or the scratch-pad notes), read from the rows of
// the lists rather than the editors, from the start row to the last row and never wrapping. What
// links one call to the next lives in Methods (search field, start row, new-search and found flags).
#include <algorithm>

#include "app/Methods.h"
#include "app/UtilityModule.h"
#include "controls/PagePanel.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/ScratchPad.h"
#include "mainwindow/ProjectSearch.h"
#include "mainwindow/ToolWindows.h"
#include "platform/RuntimeException.h"
#include "platform/ScopedFlag.h"
#include "undo/UndoableListbox.h"

namespace {

QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// One text of a row: where it lies and the editor that shows it.
struct Piece {
  QString text;
  int column = 0;  // step row column, or 0 title / 1 text of a note
  int note = 0;    // 1-based note of a closed category; 0 for a row's own cells
};

void deselect(CanvasField* field) {
  if (!field || !field->TextSelected) return;
  field->DeselectText();
  field->drawTextPic();
}

}  // namespace

namespace ProjectSearch {

int nextOccurrence(const QString& text, const QString& find, int from, bool wholeWord, bool matchCase) {
  const int n = int(text.size());
  const int m = int(find.size());
  if (m == 0 || from < 1) return 0;
  const Qt::CaseSensitivity cs = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
  for (int p = from; p <= n - m + 1; ++p) {
    const qsizetype at = text.indexOf(find, p - 1, cs);
    if (at < 0) return 0;
    p = int(at) + 1;
    if (!wholeWord) return p;
    const bool before = p == 1 || UtilityModule::isWordSplit(text.at(p - 2));
    const bool after = p + m - 1 == n || UtilityModule::isWordSplit(text.at(p + m - 1));
    if (before && after) return p;
  }
  return 0;
}

}  // namespace ProjectSearch

CanvasField* OutlineWindow::viewSearchField(int view) const {
  switch (view) {
    case 1: return scriptField_;
    case 2: return notesField_;
    case 4: return tpField_;
    case 5: return scratchPadField_;
    default: return titleField_;
  }
}

int OutlineWindow::searchFieldView(const CanvasField* field) const {
  if (field == titleField_ || field == sceneField_) return 0;
  if (field == scriptField_) return 1;
  if (field == notesField_) return 2;
  if (field == tpField_) return 4;
  if (field == scratchPadField_ || field == spTitleField_) return 5;
  return -1;
}

void OutlineWindow::Find(const QString& findText, bool wholeWord, bool matchCase) {
  TW_TRAIL("OutlineWindow.Find");
  // An empty text would "find" a place of no length and stand still there.
  if (findText.isEmpty()) return;
  const ScopedFlag searching(Methods::searching, true, false);
  SaveData();
  const int m = int(findText.size());
  // The find window takes the selected row, which may be none.
  const int startRow = std::max(Methods::SearchStartIndex, 0);
  const bool firstNewSearch = Methods::NewSearch;

  // The editor searched and its view. An editor that is none of the searchable ones (another
  // tool may have left it) counts as none: the view shown decides.
  CanvasField* field = Methods::SearchField;
  if (searchFieldView(field) < 0) {
    if (tabsPanel_->Value() == 3) tabsPanel_->setValue(0);
    field = viewSearchField(tabsPanel_->Value());
    Methods::SearchField = field;
  } else if (searchFieldView(field) != tabsPanel_->Value()) {
    if (searchFieldView(field) == 1) {
      const ScopedFlag quiet(Methods::noSceneChange, true, false);
      tabsPanel_->setValue(1);
    } else {
      tabsPanel_->setValue(searchFieldView(field));
    }
  }
  // The find window follows the view it was switched to and may have pointed the search there.
  if (searchFieldView(Methods::SearchField) >= 0) field = Methods::SearchField;
  Methods::SearchField = field;

  if (field == titleField_)
    deselect(sceneField_);
  else if (field == spTitleField_ || Methods::NewSearch)
    deselect(scratchPadField_);

  // Where the first text is searched from: after a selection that still is the find text.
  int p0 = 1;
  if (field->TextSelected && !Methods::NewSearch) {
    if (field->SelText.compare(findText, Qt::CaseInsensitive) == 0) p0 = field->SelStart + field->SelLength;
  } else {
    Methods::NewSearch = false;
  }
  // In the full script the selection lies in the whole script, not in its step's text.
  const bool fullScript = field == scriptField_ && scriptField_->FullContentMode;
  if (fullScript && p0 > 1) p0 -= stepOffsetInScript(startRow);
  p0 = std::max(p0, 1);

  const bool pad = field == scratchPadField_ || field == spTitleField_;
  const bool titlePage = field == tpField_;
  UndoableListbox* list = pad ? scratchPadList_ : outlineList_;
  int firstRow = startRow, lastRow = list->ListCount() - 1;
  if (pad && firstRow > lastRow) firstRow = lastRow;
  if (titlePage) firstRow = lastRow = 1;
  const int stepColumn = field == scriptField_ ? StepRow::Script : field == notesField_ ? StepRow::Notes : 0;
  // A note's search begins with its title on a new search or from the title field.
  const bool beginWithTitle = firstNewSearch || field == spTitleField_;

  // The texts of one row, in the order they are searched.
  auto piecesOf = [&](int row) {
    QList<Piece> pieces;
    const bool first = row == firstRow;
    if (titlePage) {
      pieces.append({tpField_->Text, 0, 0});
    } else if (!pad) {
      if (stepColumn) {
        pieces.append({list->Cell(row, stepColumn), stepColumn, 0});
      } else {
        if (!(first && field == sceneField_)) pieces.append({list->Cell(row, StepRow::Title), StepRow::Title, 0});
        pieces.append({list->Cell(row, StepRow::Outline), StepRow::Outline, 0});
      }
    } else if (!list->IsFolder(row)) {
      if (!first || beginWithTitle) pieces.append({list->Cell(row, 0), 0, 0});
      pieces.append({list->Cell(row, 1), 1, 0});
    } else if (!list->Expanded(row)) {
      const QList<QStringList> notes = ScratchPad::unpackNotes(list->Cell(row, 1));
      for (int k = 1; k <= notes.size(); ++k) {
        if (k > 1 || !first || beginWithTitle) pieces.append({notes.at(k - 1).at(0), 0, k});
        pieces.append({notes.at(k - 1).at(1), 1, k});
      }
    }
    return pieces;
  };

  bool firstText = true;
  for (int row = firstRow; row <= lastRow && row >= 0; ++row) {
    for (const Piece& piece : piecesOf(row)) {
      const int from = firstText ? p0 : 1;
      firstText = false;
      const int p = ProjectSearch::nextOccurrence(piece.text, findText, from, wholeWord, matchCase);
      if (p == 0) continue;
      showOccurrence(row, piece.column, piece.note, p, m);
      return;
    }
  }

  // No further occurrence.
  QWidget* parent = ToolWindows::findWindow ? ToolWindows::findWindow() : nullptr;
  if (Methods::FoundWord) {
    if (ToolWindows::setStartOverButtonEnabled) ToolWindows::setStartOverButtonEnabled(true);
    const bool same = Methods::SearchField && Methods::SearchField->SelText.compare(
                                                  findText, matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
    if (ToolWindows::setReplaceButtonEnabled) ToolWindows::setReplaceButtonEnabled(same);
    Methods::showMsgBox(QStringLiteral("Search Complete."), QStringLiteral("Search Complete."),
                        QStringLiteral("No more occurrences of ") + quoted(findText) + QStringLiteral(" in the text."), 0,
                        QStringLiteral("&OK"), parent, false);
  } else {
    if (ToolWindows::setReplaceButtonEnabled) ToolWindows::setReplaceButtonEnabled(false);
    Methods::showMsgBox(QStringLiteral("Search Complete."), QStringLiteral("Search Complete."),
                        QStringLiteral("The text ") + quoted(findText) + QStringLiteral(" could not be found."), 0,
                        QStringLiteral("&OK"), parent, false);
  }
  if (CanvasField* f = ToolWindows::findField ? ToolWindows::findField() : nullptr)
    f->setSelection(1, int(f->Text.size()), true);
}

void OutlineWindow::showOccurrence(int row, int column, int note, int position, int length) {
  Methods::FoundWord = true;
  Methods::SearchStartIndex = row;
  CanvasField* field = Methods::SearchField;
  const bool pad = field == scratchPadField_ || field == spTitleField_;
  if (field != tpField_) {
    UndoableListbox* list = pad ? scratchPadList_ : outlineList_;
    if (pad && note > 0) {
      // The note lies packed in a closed category: open it, then select the note's own row.
      list->setExpanded(row, true);
      ChangeSignal = true;
      list->setListIndex(row + note);
      Methods::SearchStartIndex = list->ListIndex();
    } else if (row != list->ListIndex()) {
      ChangeSignal = true;
      list->setListIndex(row);
    }
    if (pad)
      field = column == 0 ? spTitleField_ : scratchPadField_;
    else
      field = column == StepRow::Title     ? titleField_
              : column == StepRow::Outline ? sceneField_
              : column == StepRow::Script  ? scriptField_
                                           : notesField_;
  }
  Methods::SearchField = field;
  if (field == sceneField_)
    deselect(titleField_);
  else if (field == scratchPadField_)
    deselect(spTitleField_);
  if (field == scriptField_ && scriptField_->FullContentMode) position += stepOffsetInScript(row);
  field->setSelection(position, length, true);
  field->setFocus(Qt::OtherFocusReason);
  if (ToolWindows::setStartOverButtonEnabled) ToolWindows::setStartOverButtonEnabled(true);
  if (ToolWindows::setReplaceButtonEnabled) ToolWindows::setReplaceButtonEnabled(true);
  if (CanvasField* f = ToolWindows::findField ? ToolWindows::findField() : nullptr) deselect(f);
}

int OutlineWindow::stepOffsetInScript(int row) const {
  // The characters of the full script before the step's own text begins.
  const CanvasField* f = scriptField_;
  for (int p = 1; p <= f->propsUBound(); ++p)
    if (f->props.at(p) && f->props.at(p)->stepNumber == row + 1) return p - 1;
  return 0;
}
