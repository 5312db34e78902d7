// The main window fixture of the window tests, shared here so the import's tests start the real
// window by the same roads.
#include "../mainwindow/MainWindowFixture.cpp"  // NOLINT(bugprone-suspicious-include)
