#pragma once
// An output run from its reset on: the application is busy and the status bar counts progress.
// Whatever ends the run, a failure included, gives the normal status bar back and clears the
// busy flag.

#include "app/Methods.h"

namespace output {

class RunScope {
 public:
  RunScope() {
    Methods::ProcessingData = true;
    Methods::ShowStatusBar(false);
  }
  ~RunScope() {
    Methods::ProcessingData = false;
    try {
      Methods::ShowStatusBar(true);
    } catch (...) {
      // A status bar that cannot be rebuilt must not hide the failure that ends the run.
    }
  }
  RunScope(const RunScope&) = delete;
  RunScope& operator=(const RunScope&) = delete;
};

}  // namespace output
