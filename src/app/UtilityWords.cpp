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

bool UtilityModule::isWordSplit(QChar c) {
  static const QString splits = QStringLiteral("\" \r'|(){}[]:;,\u201A.?/\\!<>-_+=%*&$\u00A3#^@\u201C\u201D");
  return splits.contains(c);
}
