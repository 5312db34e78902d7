#pragma once
// Project files of the sibling outliner Frambrook (.fbo): written in its version-3 layout and read
// in that layout and in the plain old layout of its versions below 3. Both share the envelope,
// cipher and password of the program's own project files.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "project/ProjectReader.h"
#include "project/ProjectViews.h"

namespace Frambrook {

inline const QString kHeader = QStringLiteral("[3.1.1][***][MAC][Frambrook Software]");
inline const QString kRefusedVersions = QStringLiteral("[1.0][1.1][2.0]");
inline constexpr int kSectionCount = 19;

// Section 10: the fixed description of a classic story structure.
QString storyStructure();

// The nineteen body sections of the views' project.
QStringList sections(ProjectViews& views);
// The whole file of the views' project.
QByteArray makeFile(ProjectViews& views, const QString& password);
// Writes the views' project as a sibling file. False with the reason in *error when it could not be written.
bool write(const QString& path, ProjectViews& views, QString* error);

// Reads a sibling file into the views, replacing their project. Refused files leave the views
// untouched; a failure midway leaves an empty untitled project. `fileName` names the project.
ProjectReader::Result openBytes(const QByteArray& bytes, const QString& fileName, ProjectViews& views,
                                const ProjectReader::Hooks& hooks = {});
ProjectReader::Result open(const QString& path, ProjectViews& views, const ProjectReader::Hooks& hooks = {});

// The clean-up of texts from old-layout files: line feeds removed, en dashes to "-", TABs to ten spaces.
QString cleanOldText(const QString& text);

}  // namespace Frambrook

namespace Methods {

// Turns the sibling file's project notes ("Notes"), tasks ("Tasks") or character profiles
// ("Characters") into the stored notes of their scratch-pad folder.
void createScratchPadNotes(ProjectViews& views, const QString& category, const QString& data, bool oldLayout);

}  // namespace Methods
