#pragma once
// The openers of the information windows: project info, support, update, tour and symbol palette.

class OutlineWindow;

namespace InfoWindows {

// Registers the windows the menu commands open by name and the deferred actions that open them.
void registerOn(OutlineWindow& main);

}  // namespace InfoWindows
