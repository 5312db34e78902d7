#pragma once
// Opening and writing a whole project file on the views of ProjectViews. The main window's own
// steps (view switching, title, recent files, undo history) are hooks, set by the window glue.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

#include "project/ProjectViews.h"

namespace ProjectReader {

enum class Result { Opened, Refused, Failed };

struct Hooks {
  std::function<void()> closeToolWindows;  // Find, spelling, thesaurus, name wizard
  // The selected step's texts into the editors of the visible view; unset: the four step
  // editors take the selected row's texts and styles.
  std::function<void()> setFieldsData;
  // Shows views.TabsPanel and views.ListPanel and focuses views.focusField.
  std::function<void()> showView;
};

// Reads the file into the views, replacing their project. A file that is not a project, is
// refused by version or is damaged (cut short, or not deciphering to sections) leaves the views
// untouched (a message box says why). A failure once the rebuild has begun empties the views to
// an untitled project and reports it: the views never hold half of a project. `callKind`
// "ClickedFile" postpones showing the title page.
Result open(const QString& path, const QString& callKind, ProjectViews& views, const Hooks& hooks = {});
// The same on bytes already read (fuzzing, tests); `fileName` names the file in messages.
Result openBytes(const QByteArray& bytes, const QString& callKind, ProjectViews& views, const Hooks& hooks = {},
                 const QString& fileName = {});

// The editor with the focus redrawn in full with its spelling marks checked again.
void redrawWorkingField();

// Empties the views to a new untitled project: no steps, the default title page and scratch pad.
void resetToUntitled(ProjectViews& views);

// The sixteen section texts of the views' project, in body order.
QStringList sections(ProjectViews& views);
// Writes the views' project to the file. False, with the reason in *error, when the file could
// not be written; an existing file is then left as it was.
bool write(const QString& path, ProjectViews& views, QString* error);

}  // namespace ProjectReader
