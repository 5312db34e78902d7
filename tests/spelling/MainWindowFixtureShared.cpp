// The main window fixture of the window tests, shared here so the spelling and thesaurus windows
// are tested over the real main window.
#include "../mainwindow/MainWindowFixture.cpp"  // NOLINT(bugprone-suspicious-include)
