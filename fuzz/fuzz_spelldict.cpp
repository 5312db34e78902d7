// Feeds arbitrary text to the three section readers of "EnglishUS.dic" and then asks the engine
// about a few words: nothing may crash or hang, whatever the sections hold.
#include <QByteArray>
#include <QString>

#include "app/Methods.h"
#include "spelling/SpellingModule.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A word the dictionary holds as given is answered with a message: no window here.
  Methods::msgBoxHook = [](const Methods::MsgBoxRequest&) {};
  const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  const QStringList sections = text.split(SpellingModule::kSectionSeparator);
  SpellingModule::loadWords(sections.value(0));
  SpellingModule::loadSoundex(sections.value(1));
  SpellingModule::loadTypos(sections.value(2));
  for (const QString& w : SpellingModule::dictWords)
    if (!SpellingModule::spellDict->contains(w)) __builtin_trap();
  Methods::gotDictionary = !SpellingModule::dictWords.isEmpty();
  for (const QString& w : {QStringLiteral("teh"), QStringLiteral("Cat's"), QStringLiteral("'x'"), text.left(40)}) {
    SpellingModule::gotWord(w);
    if (SpellingModule::dictWords.size() < 5000) SpellingModule::suggest(w, true);
    if (SpellingModule::suggestions.size() > 10) __builtin_trap();
  }
  return 0;
}
