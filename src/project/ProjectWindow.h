#pragma once
// Where the project file meets the main window: the window's lists, editors and properties as
// ProjectViews, opening a file into the window and writing the window's project to a file.

#include <QString>

#include "project/ProjectViews.h"

namespace MainWindowProject {

// The main window's lists and editors (null where the window has no such editor yet) and the
// window properties the project carries.
ProjectViews views();
// Puts the window properties a reader changed back on the window and shows the view it chose.
void applyViews(const ProjectViews& views);

}  // namespace MainWindowProject

namespace Methods {

// Opens a project file into the main window. A refused file leaves the window's project as it
// was. A file that fails midway leaves an empty untitled project, not tied to any file, so a
// later Save cannot write a half-read project over it.
void OpenOutline(const QString& file, const QString& callKind);
// Writes the main window's project through a save file, to the file with ".twk" appended when
// its name lacks it; *written receives that path. False, with the reason in *error, when it
// could not be written; the file on disk is then unchanged.
bool WriteProjectFile(const QString& file, QString* error, QString* written = nullptr);

// Opens a Frambrook project file as a new untitled project named after the file.
void OpenFrambrook(const QString& file);
// Asks for a place and writes the main window's project as a Frambrook file; the open project
// keeps its own file, title and unsaved state.
void SaveFrambrookFile();
// The same without the dialog: writes to the file and says how it went.
bool SaveFrambrookFileTo(const QString& file);

}  // namespace Methods
