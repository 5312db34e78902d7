// The scratch pad's rows and the operations that keep the list, the packed folders and the two
// note editors in step: reset, store, copy back, the note editor's layout and the section reader.
#include "mainwindow/ScratchPad.h"

#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/RuntimeException.h"
#include "platform/ScopedFlag.h"
#include "project/ProjectFile.h"
#include "project/ProjectViews.h"
#include "undo/UndoableListbox.h"

namespace {

const char* const kKeys[] = {"General", "Character", "Script", "Story", "Plot", "Development", "Research"};
const char* const kNames[] = {"General Notes", "Character Notes",   "Script Snippets", "Story Ideas",
                              "Plot Lines",    "Development Notes", "Research Notes"};

const QString kBlockSeparator = QStringLiteral("{{\t}}");
const QString kNoNote = QStringLiteral("Use the Toolbar below the Category list to add a note to your Scratch Pad.");
// The page number at the right of every page of a script note.
const QString kHeaderText = QStringLiteral("<Page>.");
const QString kHeaderStyle = QStringLiteral("1|00000000000021100000.000.00") + QChar(0x00AC);
const QString kPageWidth = QStringLiteral("Page Width");

// "125%" gives 1.25; a text without a number, or one no editor can show, reads as 100 %.
float zoomOf(const QString& text) {
  QString t = text;
  t.remove(QLatin1Char('%'));
  const double factor = PrefContainer::readNumber(t) / 100.0;
  return factor >= 0.25 && factor <= 3.0 ? float(factor) : 1.0f;
}

QString setting(const char* key) {
  const PrefContainer* prefs = App::prefs();
  return prefs ? prefs->GetString(QString::fromLatin1(key)) : QString();
}

float scriptZoom(const ScratchPad::Parts& p) {
  const bool pageWidth =
      p.fileScriptZoom == kPageWidth || (p.fileScriptZoom.isEmpty() && setting("ScratchPadScriptZoom") == kPageWidth);
  if (pageWidth && p.script) {
    const int room = int(p.script->PageWidth + 2.5 * p.script->BorderOffset);
    if (room > 0 && p.scriptWidth > 0) return float(double(p.scriptWidth) / double(room));
    return 1.0f;
  }
  return zoomOf(p.fileScriptZoom.isEmpty() ? setting("ScratchPadScriptZoom") : p.fileScriptZoom);
}

float plainZoom(const ScratchPad::Parts& p) {
  return zoomOf(p.fileZoom.isEmpty() ? setting("ScratchPadZoom") : p.fileZoom);
}

void scriptLayout(ScratchPad::Parts& p) {
  CanvasField* note = p.note;
  const CanvasField* s = p.script;
  note->ScriptFormat = true;
  if (s) {
    note->LeftMargin = s->LeftMargin;
    note->RightMargin = s->RightMargin;
    note->TopMargin = s->TopMargin;
    note->BottomMargin = s->BottomMargin;
  }
  note->TextFont = p.scriptFont.isEmpty() ? note->TextFont : p.scriptFont;
  note->TextSize = p.scriptFontSize > 0 ? p.scriptFontSize : note->TextSize;
  note->Zoom = scriptZoom(p);
  if (s) {
    note->hasHeader = s->hasHeader;
    note->ShowHeader = s->ShowHeader;
  }
  note->setHTextAndStyle(kHeaderText, kHeaderStyle);
  if (s) {
    note->HOnFirstPage = s->HOnFirstPage;
    note->showACWindow = s->showACWindow;
    note->AutoCompletable = s->AutoCompletable;
    note->ShowPageBreak = s->ShowPageBreak;
    note->HFirstPage = s->HFirstPage;
    note->SmartBreaks = s->SmartBreaks;
    note->showDBottom = s->showDBottom;
    note->showDTop = s->showDTop;
    note->showSBottom = s->showSBottom;
    note->showSTop = s->showSTop;
    note->numberContinueds = s->numberContinueds;
    note->DBottomLabel = s->DBottomLabel;
    note->DTopLabel = s->DTopLabel;
    note->SBottomLabel = s->SBottomLabel;
    note->STopLabel = s->STopLabel;
  }
  note->MinWrapWidth = 0;
  OutlineWindow::setElementDictionary(note);
  note->reset();
  note->setView(QStringLiteral("PrintWrap"));
}

void plainLayout(ScratchPad::Parts& p) {
  CanvasField* note = p.note;
  note->ScriptFormat = false;
  note->LeftMargin = note->RightMargin = note->TopMargin = note->BottomMargin = 0;
  note->TextFont = p.font.isEmpty() ? note->TextFont : p.font;
  note->TextSize = p.fontSize > 0 ? p.fontSize : note->TextSize;
  note->Zoom = plainZoom(p);
  note->hasHeader = note->showACWindow = note->AutoCompletable = note->ShowPageBreak = false;
  note->ShowHeader = note->HOnFirstPage = false;
  note->HFirstPage = 1;
  note->SmartBreaks = note->showDBottom = note->showDTop = note->showSBottom = note->showSTop = false;
  note->numberContinueds = false;
  note->DBottomLabel.clear();
  note->DTopLabel.clear();
  note->SBottomLabel.clear();
  note->STopLabel.clear();
  note->MinWrapWidth = 200;
  note->reset();
  note->setView(QStringLiteral("NormalWrap"));
}

}  // namespace

namespace ScratchPad {

QString categoryKey(int index) {
  return index >= 0 && index < kCategories ? QString::fromLatin1(kKeys[index]) : QString();
}
QString categoryName(int index) {
  return index >= 0 && index < kCategories ? QString::fromLatin1(kNames[index]) : QString();
}

Parts Parts::of(ProjectViews& v) {
  Parts p;
  p.list = v.ScratchPadList;
  p.note = v.ScratchPadField;
  p.title = v.SPTitleField;
  p.script = v.ScriptField;
  p.currentIndex = &v.currentScratchPadIndex;
  p.font = v.ScratchPadFont;
  p.scriptFont = v.ScratchPadScriptFont;
  p.fontSize = v.ScratchPadFontSize;
  p.scriptFontSize = v.ScratchPadScriptFontSize;
  p.fileZoom = v.fileScratchPadZoom;
  p.fileScriptZoom = v.fileScratchPadScriptZoom;
  p.scriptWidth = v.ScriptField ? v.ScriptField->width() : 0;
  if (OutlineWindow::exists() && v.ScratchPadList && OutlineWindow::instance()->ScratchPadList() == v.ScratchPadList)
    p.window = OutlineWindow::instance();
  return p;
}

QString cleanCell(const QString& text) {
  if (!text.contains(QLatin1Char('\t')) && !text.contains(QChar(0))) return text;
  QString out = text;
  out.replace(QLatin1Char('\t'), QLatin1Char(' '));
  out.replace(QChar(0), QLatin1Char(' '));
  return out;
}

QString packNote(const QString& title, const QString& text, const QString& style) {
  return cleanCell(title) + UndoableListbox::kCellSeparator + cleanCell(text) + UndoableListbox::kCellSeparator +
         cleanCell(style) + UndoableListbox::kNoteSeparator;
}

QList<QStringList> unpackNotes(const QString& packed) {
  QList<QStringList> notes;
  if (packed.isEmpty()) return notes;
  for (const QString& piece : packed.split(UndoableListbox::kNoteSeparator)) {
    if (piece.isEmpty()) continue;
    const QStringList f = piece.split(UndoableListbox::kCellSeparator);
    notes.append({ProjectFile::field(f, 1), ProjectFile::field(f, 2), ProjectFile::field(f, 3)});
  }
  return notes;
}

bool noteSelected(const UndoableListbox* list) {
  if (!list) return false;
  const int row = list->ListIndex();
  return row >= 0 && row < list->ListCount() && !list->IsFolder(row);
}

void reset(Parts& p) {
  TW_TRAIL("OutlineWindow.resetScratchPad");
  UndoableListbox* list = p.list;
  if (!list) return;
  {
    // The rows come and go without the change handler loading anything; the view is set below.
    const ScopedFlag processing(Methods::ProcessingData, true, Methods::ProcessingData);
    list->DeleteAllRows();
    for (int i = 0; i < kCategories; ++i) {
      const int row = list->AddRow(categoryName(i));
      list->setCellTag(row, 0, categoryKey(i));
    }
    list->setListIndex(0);
    list->lastSetIndex = 0;
  }
  list->viewport()->update();
  if (p.currentIndex) *p.currentIndex = 0;
  toggleField(p);
  if (p.window) p.window->updateScratchPadButtons();
}

void save(Parts& p) {
  TW_TRAIL("OutlineWindow.saveScratchPad");
  UndoableListbox* list = p.list;
  if (!list) return;
  if (noteSelected(list) && p.note) {
    const int row = list->ListIndex();
    list->setCell(row, 1, cleanCell(p.note->Text));
    list->setCell(row, 2, p.note->getStyle());
  }
  int open = -1;
  QString packed;
  for (int row = 0; row < list->ListCount(); ++row) {
    if (list->IsFolder(row)) {
      if (open >= 0) list->setCell(open, 1, packed);
      open = list->Expanded(row) ? row : -1;
      packed.clear();
    } else if (open >= 0) {
      packed += packNote(list->Cell(row, 0), list->Cell(row, 1), list->Cell(row, 2));
    }
  }
  if (open >= 0) list->setCell(open, 1, packed);
}

void copyBack(Parts& p) {
  TW_TRAIL("OutlineWindow.saveScratchPad");
  UndoableListbox* list = p.list;
  if (!list) return;
  if (noteSelected(list) && p.note) {
    const int row = list->ListIndex();
    list->setCell(row, 1, cleanCell(p.note->Text));
    list->setCell(row, 2, p.note->getStyle());
  }
  const int rows = list->ListCount();
  for (int i = 0; i < rows; ++i) {
    if (!list->IsFolder(i) || !list->Expanded(i)) continue;
    const QStringList pieces = list->Cell(i, 1).split(UndoableListbox::kNoteSeparator);
    for (int j = 1; j <= pieces.size(); ++j) {
      if (i + j >= list->ListCount() || list->IsFolder(i + j)) break;
      const QStringList f = pieces.at(j - 1).split(UndoableListbox::kCellSeparator);
      for (int c = 0; c < 3; ++c) list->setCell(i + j, c, ProjectFile::field(f, c + 1));
    }
  }
}

void toggleField(Parts& p) {
  UndoableListbox* list = p.list;
  CanvasField* note = p.note;
  if (!list || !note) return;
  const int row = list->ListIndex();
  const int parent = row >= 0 && row < list->ListCount() ? list->ParentRowIndex(row) : -1;
  if (parent >= 0) {
    note->ReadOnly = false;
    note->ContextMenu = true;
    note->showWaterMark(QString());
    if (p.title) p.title->ReadOnly = false;
    const bool script = list->CellTag(parent, 0).toString().compare(QLatin1String("Script"), Qt::CaseInsensitive) == 0;
    if (script && (!note->ScriptFormat || Methods::loadingFile))
      scriptLayout(p);
    else if (!script && note->ScriptFormat)
      plainLayout(p);
    return;
  }
  plainLayout(p);
  note->reset();
  note->ReadOnly = true;
  note->showWaterMark(kNoNote);
  if (p.title) {
    p.title->reset();
    p.title->ReadOnly = true;
  }
  note->ContextMenu = false;
}

void loadSelected(Parts& p) {
  if (!noteSelected(p.list)) return;
  const int row = p.list->ListIndex();
  if (p.title) p.title->setText(p.list->Cell(row, 0), false);
  if (p.note) p.note->setTextAndStyle(p.list->Cell(row, 1), p.list->Cell(row, 2));
}

void readSection(Parts& p, const QString& section) {
  TW_TRAIL("OutlineWindow.setScratchPadFromFile");
  UndoableListbox* list = p.list;
  if (!list) return;
  using ProjectFile::field;
  const QStringList blocks = section.split(kBlockSeparator);
  const QString rows = field(blocks, 1);
  const QStringList cells = rows.split(QLatin1Char('\t'));
  int stored = 0, caret = 0;
  if (rows.isEmpty() || cells.size() - 1 < 1) {
    reset(p);
  } else {
    // The rows appear without the change handler; this reader does the selection work itself.
    const ScopedFlag processing(Methods::ProcessingData, true, Methods::ProcessingData);
    const int columns = list->ColumnCount();
    int i = 1;
    for (int group = 0; i <= cells.size() - 1; ++group) {
      const int row = list->AddRow();
      if (group < kCategories) list->setCellTag(row, 0, categoryKey(group));
      for (int c = 0; c < columns; ++c, ++i) {
        const QString text = field(cells, i);
        if (list->isCheckboxCell(row, c))
          list->setCellCheck(row, c, text == QLatin1String("TRUE"));
        else
          list->setCell(row, c, text);
      }
    }
    const QStringList open = field(blocks, 2).split(QLatin1Char(':'));
    int flag = 1;
    for (int row = 0; row <= list->ListCount() - 1; ++row) {
      if (!list->IsFolder(row)) continue;
      if (field(open, flag++) == QLatin1String("1")) list->setExpanded(row, true);
    }
    stored = ProjectFile::number(field(blocks, 3));
    caret = ProjectFile::number(field(blocks, 4));
  }
  // The writer never stores a row below -1; such a row reads as no selection.
  if (stored < -1) stored = -1;
  {
    const ScopedFlag processing(Methods::ProcessingData, true, Methods::ProcessingData);
    list->setListIndex(stored <= list->ListCount() - 1 ? stored : 0);
    list->lastSetIndex = list->ListIndex();
  }
  if (p.currentIndex) *p.currentIndex = list->ListIndex();
  toggleField(p);
  loadSelected(p);
  if (p.window) p.window->updateScratchPadButtons();
  if (noteSelected(list) && p.note && !p.note->ReadOnly) {
    const int end = int(p.note->Text.size()) + 1;
    p.note->SelStart = caret >= 1 && caret <= end ? caret : end;
  }
}

void reset(ProjectViews& views) {
  Parts p = Parts::of(views);
  reset(p);
}

void toggleField(ProjectViews& views) {
  Parts p = Parts::of(views);
  toggleField(p);
}

void readSection(ProjectViews& views, const QString& section) {
  Parts p = Parts::of(views);
  readSection(p, section);
}

}  // namespace ScratchPad
