#include "spelling/Thesaurus.h"

namespace SpellingModule {

std::unique_ptr<LoadedThesaurus> buildThesaurus(const LoadSettings&) {
  // No reader for the thesaurus file exists yet: no entries, so the program says the thesaurus
  // is unavailable instead of offering an empty one.
  return std::make_unique<LoadedThesaurus>();
}

bool installThesaurus(std::unique_ptr<LoadedThesaurus> loaded) {
  thesDict = loaded ? std::move(loaded->entries) : QHash<QString, QString>();
  return !thesDict.isEmpty();
}

bool loadThesaurus() { return installThesaurus(buildThesaurus(LoadSettings::current())); }

}  // namespace SpellingModule
