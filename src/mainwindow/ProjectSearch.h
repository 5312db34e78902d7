#pragma once
// Helpers of project-wide find and replace that need no window.

#include <QString>

class CanvasField;

namespace ProjectSearch {

// The first position at or after `from` (1-based) where `find` occurs in `text`, 0 when none:
// compared without regard to letter case unless `matchCase`; with `wholeWord` the occurrence must
// stand between word breaks or the ends of the text. An empty `find` occurs nowhere.
int nextOccurrence(const QString& text, const QString& find, int from, bool wholeWord, bool matchCase);

// The report of a replace-all over the find window, or the spelling window for the caller "Spell".
void reportReplaceAll(const QString& find, const QString& replace, int count, const QString& caller);

}  // namespace ProjectSearch
