#pragma once
// The export module: its output document with the state of one output run, and the style-string
// operations that printing, PDF, export, the merging of steps and the joined script share.

#include <QString>

#include "output/OutputAssembly.h"
#include "output/layout/ModuleLayout.h"

namespace ExportModule {

output::OutputAssembly& output();
// Starts an output run: the empty document and bookmarks, the custom-font flag (only PDF and RTF
// draw with the custom font) and the main window's lists as the source.
void resetExport();
int contentColumn();
output::layout::ModuleLayout& layout();
// Lays the export document out in pages, or one line per paragraph.
void pageWrap();
void plainWrap();
int getLastBreak(int pos);
int getSceneNumber(int pos);

// Moves every run that starts after `pos` by `delta`; a run never lands below position 1.
QString getStyle(const QString& style, int delta, int pos);
// Keeps the runs that start at or before `pos`.
QString chopStyle(const QString& style, int pos);
// Removes trailing carriage returns from `text` and with each the last run of `style`: at most
// `count` of them when count > 0, else all.
void chopLastBreak(QString& text, QString& style, int count);

// ---- What the RTF and HTML writers read of an export run ----

// The bullet the writers set apart: bold from it to the end of its paragraph or line.
inline constexpr char16_t bulletVal = 0x2022;
// The user's choice to split an HTML export into linked pages of about 30,000 bytes.
bool& splitHTML();
// The laid-out line `text` (line `line`, starting at `start`, of the paragraph whose record is at
// `paraPos`) with padding before it that places it at its paragraph's margin or alignment on the
// page: NUL characters in an HTML export (the "html" option), blanks otherwise. The padding is
// the offset over the width of a blank, rounded.
QString padLine(const QString& text, int line, int start, int paraPos);
// The extra pixels a line of the paragraph at `pos` gets: 0 for single spacing, half the line
// height for one and a half, the whole line height for double.
int getlsValue(int pos);

}  // namespace ExportModule
