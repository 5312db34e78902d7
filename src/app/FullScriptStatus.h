#pragma once
// What the status bar's rebuild needs to know of the Script view's full-script mode, told by the
// main window: the number of the step at the caret while the full script shows, none otherwise.

#include <functional>
#include <optional>

namespace Methods {

// Unset, or answering none, while the Script view shows one step at a time.
std::function<std::optional<int>()>& fullScriptStep();

}  // namespace Methods
