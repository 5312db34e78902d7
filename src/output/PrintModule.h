#pragma once
// The print and print-preview module: its output document with the state of one output run.

#include "output/OutputAssembly.h"
#include "output/layout/ModuleLayout.h"

namespace PrintModule {

// The print instance of the assembly; made on first use.
output::OutputAssembly& output();
// Starts an output run: the empty document, the custom-font flag from the settings, the main
// window's lists as the source, and the script editor's page with the run's switches.
void resetPrint();
// The page frame, font, switches and laid-out document of the print and preview runs.
output::layout::ModuleLayout& layout();
// Lays the print document out into layout().laid.
void printWrap();
int getLastBreak(int pos);
int getSceneNumber(int pos);
// The content column for what is printed: 3 "Outline", 6 "Script", 8 "Notes".
int contentColumn();

}  // namespace PrintModule
