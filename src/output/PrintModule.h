#pragma once
// The print and print-preview module: its output document with the state of one output run.

#include "output/OutputAssembly.h"

namespace PrintModule {

// The print instance of the assembly; made on first use.
output::OutputAssembly& output();
// Starts an output run: the empty document, the custom-font flag from the settings and the
// main window's lists as the source.
void resetPrint();
// The content column for what is printed: 3 "Outline", 6 "Script", 8 "Notes".
int contentColumn();

}  // namespace PrintModule
