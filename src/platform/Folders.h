#pragma once
// The special folders the program uses, mapped onto the Linux desktop's standard places.
// Each answers an empty text when the place does not exist (or cannot be determined); the
// settings and data folders are made when a new account does not have them yet.

#include <QString>

namespace platform {

enum class SpecialFolder {
  Preferences,      // ~/.config
  ApplicationData,  // ~/.local/share
  Documents,        // ~/Documents
  Temporary,
  Applications,     // where installed programs keep their data
  Application,      // the folder that holds the program's binary
  Resources,        // the program's own resources
};

// The folder, or "" when it is missing.
QString specialFolder(SpecialFolder which);

// Points a special folder somewhere else; an empty path removes the override. Tests use this to
// keep their files in a temporary folder; a path that does not exist makes the folder "missing".
void setSpecialFolderOverride(SpecialFolder which, const QString& path);
void clearSpecialFolderOverrides();

}  // namespace platform
