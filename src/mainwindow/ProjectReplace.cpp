// Replace all across the project: every occurrence in the stored texts of the view searched (step
// titles and outline texts, scripts or notes), each replaced character keeping the style of the
// one it replaces, as one undoable "Replace All". The title page has no row and goes through its
// editor's own replace-all.
#include "app/Methods.h"
#include "controls/PagePanel.h"
#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/StyledReplace.h"
#include "mainwindow/ProjectSearch.h"
#include "mainwindow/ToolWindows.h"
#include "platform/RuntimeException.h"
#include "platform/ScopedFlag.h"
#include "spelling/SpellingModule.h"
#include "undo/UndoableListbox.h"

namespace {

QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// The window a replace-all reports over: the find window, or the spelling window for "Spell".
QWidget* reportParent(const QString& caller) {
  if (caller.compare(QLatin1String("Spell"), Qt::CaseInsensitive) == 0)
    return SpellingModule::spellWindowHook ? SpellingModule::spellWindowHook() : nullptr;
  return ToolWindows::findWindow ? ToolWindows::findWindow() : nullptr;
}

// The status bar goes back to its sections however the run ends.
struct StatusBarBack {
  ~StatusBarBack() { Methods::ShowStatusBar(true); }
};

}  // namespace

namespace ProjectSearch {

void reportReplaceAll(const QString& find, const QString& replace, int count, const QString& caller) {
  QWidget* parent = reportParent(caller);
  if (count > 0) {
    Methods::showMsgBox(QStringLiteral("Replace All."), QStringLiteral("Replace All Complete."),
                        quoted(find) + QStringLiteral(" was replaced by ") + quoted(replace) + QLatin1Char(' ') +
                            QString::number(count) + (count == 1 ? QStringLiteral(" time.") : QStringLiteral(" times.")),
                        0, QStringLiteral("&OK"), parent, false);
  } else {
    Methods::showMsgBox(QStringLiteral("Replace All."), QStringLiteral("Replace All Failed."),
                        QStringLiteral("The text ") + quoted(find) + QStringLiteral(" could not be found."), 0,
                        QStringLiteral("&OK"), parent, false);
  }
}

}  // namespace ProjectSearch

// ---- The working format array ----

void OutlineWindow::setProps(const QString& text, const QString& style) { styleProps = StyledReplace::setProps(text, style); }

QString OutlineWindow::getStyle() const { return StyledReplace::getStyle(styleProps); }

// ---- Replace all ----

void OutlineWindow::ReplaceAll(const QString& find, const QString& replace, bool wholeWord, bool matchCase,
                               const QString& caller) {
  TW_TRAIL("OutlineWindow.ReplaceAll");
  if (find == replace) {
    Methods::showMsgBox(QString(), QStringLiteral("Both words match so no replacements were made."), QString(), -1,
                        QStringLiteral("&OK"), nullptr, false);
    return;
  }
  // Nothing to look for: the find window never offers it.
  if (find.isEmpty()) return;
  Methods::FoundWord = false;

  // The view of the search field comes to the front.
  CanvasField* field = Methods::SearchField;
  const int fieldView = searchFieldView(field);
  if (fieldView >= 0 && fieldView != 5) {
    if (tabsPanel_->Value() != fieldView) tabsPanel_->setValue(fieldView);
  } else if (fieldView < 0) {
    const int shown = tabsPanel_->Value();
    if (shown != 1 && shown != 2 && shown != 4 && shown != 0) tabsPanel_->setValue(0);
    field = viewSearchField(tabsPanel_->Value());
    Methods::SearchField = field;
  }

  if (field == tpField_) {
    tpField_->replaceAll(find, replace, wholeWord, matchCase, caller);
    return;
  }

  // What the writer typed in the view's editors is part of what is replaced, and of what undo
  // brings back.
  SaveData();

  QList<int> columns;
  switch (tabsPanel_->Value()) {
    case 0: columns = {StepRow::Title, StepRow::TitleStyle, StepRow::Outline, StepRow::OutlineStyle}; break;
    case 1: columns = {StepRow::Script, StepRow::ScriptStyle}; break;
    case 2: columns = {StepRow::Notes, StepRow::NotesStyle}; break;
    default: break;
  }

  // Only the step views hold texts of their own: elsewhere nothing is scanned.
  if (columns.isEmpty()) {
    ProjectSearch::reportReplaceAll(find, replace, 0, caller);
    return;
  }

  int count = 0;
  {
    const ScopedFlag processing(Methods::ProcessingData, true, false);
    const StatusBarBack statusBack;
    Methods::ShowStatusBar(false);
    ReplaceRun run(find, replace, wholeWord, matchCase);
    UndoableListbox* list = outlineList_;
    list->uModifyColumns(columns, QStringLiteral("Replace All"));

    double characters = 0;
    for (int row = 0; row < list->ListCount(); ++row)
      for (int i = 0; i + 1 < columns.size(); i += 2) characters += list->Cell(row, columns.at(i)).size();
    run.progressStep = characters / 100.0;
    statusBar_->setMaximum(100);

    for (int row = 0; row < list->ListCount(); ++row) {
      for (int i = 0; i + 1 < columns.size(); i += 2) {
        const QString style = list->Cell(row, columns.at(i + 1));
        const auto result = replaceStyledText(list->Cell(row, columns.at(i)), style, run);
        list->setCell(row, columns.at(i), result.text);
        list->setCell(row, columns.at(i + 1), result.style);
      }
    }
    statusBar_->setValue(100);
    setFieldsData(true, true);
    resetFieldsData();
    setFieldFocus();
    UpdateListbox();
    count = run.count;
  }

  if (Methods::FoundWord) {
    Methods::ProjectModified = true;
    Methods::FoundWord = false;
  } else {
    uMgr.resizeUndo(1);
  }
  ProjectSearch::reportReplaceAll(find, replace, count, caller);
}

StyledReplace::Result OutlineWindow::replaceStyledText(const QString& text, const QString& style, ReplaceRun& run) {
  return StyledReplace::replaceStyledText(text, &style, run, false, &styleProps);
}
