// The main window fixture of the window tests, shared here so the dialogs' tests start the real
// window by the same roads.
#include "../mainwindow/MainWindowFixture.cpp"  // NOLINT(bugprone-suspicious-include)
