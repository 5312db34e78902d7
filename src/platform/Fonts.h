#pragma once
// The fonts the program draws with. Stored font names stay as they are ("Courier", "Arial",
// "Times New Roman"); drawing maps them onto installed fonts.

#include <QString>
#include <QStringList>

namespace platform {

// Loads the program's own copies of the screen faces from the resources folder's "fonts" folder
// (or from `folder` when given) and installs the font-name substitutions. Safe to call repeatedly.
void installFonts(const QString& folder = {});

// The families with the stored names added whose fonts are installed, and "System": the names
// font menus offer, so that stored settings find their fonts.
QStringList withStoredNames(QStringList families);

// A font's PostScript name as fontconfig gives it, found by its full name, family or PostScript
// name (a family gives its regular face where it has one). `status` is 0 when found, else
// fontconfig's "no match" result.
struct PostScriptName {
  QString name;
  int status = 0;
};
PostScriptName postScriptName(const QString& fontName);

}  // namespace platform
