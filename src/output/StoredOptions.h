#pragma once
// The output options as the settings keep them between runs: one text of "0"/"1" flags per module
// ("ExportOutline", 18 flags; "PrintOutline", 12 flags) shared by the outline, the script and the
// notes, and the step-title colour ("ExportColor", "PrintColor").

#include <QString>

#include "output/OutputOptions.h"

namespace output {

// The options a run of `kind` starts from. A flag is on when its character reads as a digit other
// than 0; a short text leaves the missing flags off. Position `titlePosition` means "title" for
// an outline and "titlecontent" otherwise; `layoutPosition` (0 none) counts for a script only.
// Only "Outline", "Script" and "Notes" read flags; every kind takes the colour.
OutputOptions readStoredOptions(const QString& kind, const QString& flags, const char* const* keys, int count,
                                int titlePosition, int layoutPosition, const QColor& color);

}  // namespace output

namespace ExportModule {

// The option at positions 1 to 18 of "ExportOutline".
QString exportOptionKey(int position);
// The options of a `kind` export from an "ExportOutline" flag text and a colour.
output::OutputOptions readExportOptions(const QString& kind, const QString& flags, const QColor& color);
output::OutputOptions storedOptions(const QString& kind);

}  // namespace ExportModule

namespace PrintModule {

output::OutputOptions storedOptions(const QString& kind);

}  // namespace PrintModule
