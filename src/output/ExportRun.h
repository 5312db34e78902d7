#pragma once
// One export run from its target file to its completion: the kinds with their save dialogs, the
// wizard's options as stored in the preferences, the plain-text writer and the drivers of every
// format. Each deferred export action names one exporter here.
//
// What the export wizard sets before it queues "OutlineTXT", "OutlineRTF", "OutlineHTML" or
// "OutlinePDF": output().action ("Outline", "Script" or "Notes"), output().options (the chosen
// keys and the colour), output().ticks (the ticked steps), splitHTML(), and the target through
// getExportFile(kind). readOptions() fills the options from the stored preferences.

#include <QByteArray>
#include <QColor>
#include <QString>

namespace ExportModule {

// ---- Kinds and targets ----

// The file the export writes to; empty when none was chosen.
QString& ExportFile();

// The extension of a kind by its last letters: ".txt", ".rtf", ".pdf", else ".html".
QString kindExtension(const QString& kind);
// The name the save dialog suggests, without extension: the project name ("Untitled Project"
// for a blank title) or, for a scratch-pad kind, the name of the scratch pad's selection.
QString suggestedName(const QString& kind);
QString projectName();
// The scratch-pad name for the selected row of a list: category, note in a category, or none.
QString scratchPadName(const QString& project, int row, bool isCategory, const QString& categoryTitle);
// Asks for the target of `kind`; the name always ends in the kind's extension before the
// dialog asks about replacing a file. False when the user cancelled.
bool getExportFile(const QString& kind);

// ---- Options ----

// The 18 option keys in the order of the stored flags.
const QStringList& optionKeys();
// "1" when the option is chosen, else "0".
QString getExportValue(const QString& key);
// The stored form of the chosen options: one "1" or "0" per key.
QString optionFlags();
// Replaces the options by the stored form `flags` and the colour, as the wizard opens for the
// current action: a short text leaves the missing options out.
void readOptions(const QString& flags, const QColor& color);
// The same from the preferences "ExportOutline" and "ExportColor".
void readOptions();
// Keeps the options of a wizard run under `prefKey`, the colour and the HTML split choice.
void savePrefs(const QString& prefKey);

// ---- Completion ----

// "Export Failed: File could not be created." over the export's window.
void errorMessage();
// Ends a run: the status bar and busy flag back, and for a run that wrote its file the options
// stored (outline runs) and the file opened or its place reported.
void finalizeExport(const QString& prefKey, const QString& extension);
// Whether the current run has written its file; the writers set it.
bool& runWritten();

// ---- Plain text ----

// The plain-text file of the assembled export document as the outline run writes it: the
// optional header line (with its empty line), then the laid-out lines. `header` empty: none.
QByteArray plainTextFile(const QString& header, bool layout, bool upperCaseScript, bool utf8);
// The header line of an outline, script or notes plain-text export; empty when none is written.
QString plainTextHeader(bool layout);

// ---- The exporters, run by the deferred actions ----

void exportOutlineTXT();
void exportOutlineRTF();
void exportOutlineHTML();
void exportOutlinePDF();
void exportScratchPadTXT();
void exportScratchPadRTF();
void exportScratchPadPDF();
void exportScratchPadHTML();
// The exporter of a deferred action's name; false for a name that is none.
bool runExportAction(const QString& action);
// The deferred actions' names that run an exporter.
const QStringList& exportActions();

}  // namespace ExportModule
