#pragma once
// The thesaurus as the rest of the program sees it: loaded once at start-up beside the dictionary
// (built aside on the loader's worker, installed whole on the GUI thread), then read through
// Methods::gotThesaurus. Its entries are "EnglishUS.ths" in the "Spelling" resources folder.

#include <QHash>
#include <QString>
#include <memory>

#include "spelling/SpellingModule.h"

namespace SpellingModule {

// Term -> entry, as installed; empty before a load and when there is no thesaurus.
inline QHash<QString, QString> thesDict;

// Everything one thesaurus load builds, handed to the GUI thread whole.
struct LoadedThesaurus {
  QHash<QString, QString> entries;
  bool ok() const { return !entries.isEmpty(); }
};

// Builds the thesaurus from the files the settings name; touches no module state (any thread).
std::unique_ptr<LoadedThesaurus> buildThesaurus(const LoadSettings& settings);
// Makes a built thesaurus the module's own (GUI thread); true when it holds entries. The caller
// sets Methods::gotThesaurus from that.
bool installThesaurus(std::unique_ptr<LoadedThesaurus> loaded);
// The load as one step on the calling thread.
bool loadThesaurus();

}  // namespace SpellingModule
