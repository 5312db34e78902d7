// Feeds arbitrary deciphered text to the thesaurus reader and looks a few words up: nothing may
// crash or hang, and every term the table holds must give at least one sense.
#include <QByteArray>
#include <QString>

#include "app/Methods.h"
#include "spelling/Thesaurus.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Methods::msgBoxHook = [](const Methods::MsgBoxRequest&) {};
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  SpellingModule::thesDict = SpellingModule::ThesaurusTable::fromText(bytes);
  Methods::gotThesaurus = !SpellingModule::thesDict.isEmpty();
  const QString text = QString::fromUtf8(bytes);
  const QString firstTerm = text.section(QLatin1Char('\t'), 0, 0).section(QChar(13), 0, 0).trimmed();
  if (!firstTerm.isEmpty() && SpellingModule::thesDict.value(firstTerm).count < 1) __builtin_trap();
  for (const QString& w : {firstTerm, QStringLiteral("walks"), QStringLiteral("s"), text.left(50)}) {
    SpellingModule::getSynonyms(w);
    SpellingModule::thesaurusInfo(w);
  }
  return 0;
}
