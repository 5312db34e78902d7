#pragma once
// The PDF writer's layout of the export document: its own page frame, measurements and results.

#include "output/layout/ModuleLayout.h"

namespace PDFModule {

output::layout::ModuleLayout& layout();
// Switches, page and measurements from the export module and the script editor.
void resetPDF();
// Lays ExportModule's document out into layout().laid.
void pdfWrap();
int getSceneNumber(int pos);

}  // namespace PDFModule
