#pragma once
// Start-up measurement for the benchmarks: when the environment variable TELLWICK_STARTUP_PROBE
// is set, the program writes one line to standard error once its main window is shown and the
// openings start-up queued have run ("shown <milliseconds since the probe> <peak resident KiB>"),
// then quits. Without the variable nothing is installed.

namespace StartupProbe {

void installFromEnvironment();

}  // namespace StartupProbe
