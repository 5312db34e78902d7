// Counting words the way the word statistics and the writer expect them.
#include "app/UtilityModule.h"
#include "platform/RuntimeException.h"
#include "spelling/WordMover.h"

namespace UtilityModule {

int WordCount(const QString& text) {
  TW_TRAIL("Utilities.WordCount");
  return WordCounter::CountWords(text);
}

}  // namespace UtilityModule
