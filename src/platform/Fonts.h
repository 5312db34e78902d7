#pragma once
// The fonts the program draws with. Stored font names stay as they are ("Courier", "Arial",
// "Times New Roman"); drawing maps them onto installed fonts.

#include <QString>

namespace platform {

// Loads the program's own copies of the screen faces from the resources folder's "fonts" folder
// (or from `folder` when given) and installs the font-name substitutions. Safe to call repeatedly.
void installFonts(const QString& folder = {});

}  // namespace platform
