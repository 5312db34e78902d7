#pragma once
// The completion popup's ties to the main window: its deferred close "closeAC", the editor it
// serves before any completion named one, and its hiding with the minimised window.

class OutlineWindow;

void hookCompletion(OutlineWindow& main);
void unhookCompletion();
