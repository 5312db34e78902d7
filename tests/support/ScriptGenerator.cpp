#include "ScriptGenerator.h"

#include <QStringList>
#include <random>

#include "editor/CanvasField.h"

namespace testsupport {
namespace {

const QStringList words = {
    "the", "a", "door", "window", "light", "rain", "she", "he", "they", "looks", "turns", "walks", "slowly",
    "across", "room", "table", "glass", "coffee", "phone", "rings", "silence", "street", "car", "stops",
    "engine", "old", "young", "cold", "dark", "quiet", "never", "always", "maybe", "here", "there", "now",
    "again", "back", "into", "from", "with", "without", "under", "over", "letter", "photograph", "café",
    "señor", "naïve", "résumé", "déjà", "hands", "eyes", "smile", "shadow", "morning", "night", "station",
    "train", "ticket", "money", "gun", "knife", "river", "bridge", "city", "office", "desk", "chair", "papers",
    "secret", "truth", "lie", "promise", "moment", "minute", "everything", "nothing", "someone", "nobody"};
const QStringList names = {"ANNA", "BORIS", "CLAIRE", "DMITRI", "ELENA", "FELIX", "GRETA", "HUGO"};
const QStringList places = {"KITCHEN", "STATION PLATFORM", "HOTEL CORRIDOR", "POLICE OFFICE", "RIVERBANK",
                            "APARTMENT", "CAFÉ TERRACE", "OLD BRIDGE", "TRAIN COMPARTMENT"};
const QStringList times = {"DAY", "NIGHT", "MORNING", "EVENING", "CONTINUOUS", "LATER"};
const QStringList transitions = {"CUT TO:", "DISSOLVE TO:", "SMASH CUT TO:", "FADE OUT."};
const QStringList shots = {"CLOSE ON THE LETTER", "ANGLE ON THE DOOR", "INSERT - THE PHOTOGRAPH", "WIDE SHOT"};
const QStringList asides = {"(beat)", "(quietly)", "(to Anna)", "(laughing)", "(without looking up)"};

// Characters per line and blank lines before, per element, at 12-pixel Courier on US Letter.
constexpr int lineChars[8] = {61, 61, 61, 38, 24, 35, 37, 61};
constexpr int spaceBefore[8] = {0, 1, 1, 1, 0, 0, 1, 1};
constexpr int alignment[8] = {0, 0, 0, 0, 0, 0, 2, 0};
constexpr int linesPerPage = 40;  // rows of 16 pixels between 1-inch top and bottom margins

class Writer {
 public:
  explicit Writer(unsigned seed) : rng_(seed) {}
  int pick(int n) { return int(rng_() % unsigned(n)); }
  QString word() { return words.at(pick(int(words.size()))); }
  QString sentence(int least, int most) {
    const int count = least + pick(most - least + 1);
    QString s;
    for (int i = 0; i < count; ++i) {
      if (i) s += (pick(14) == 0 ? QStringLiteral(", ") : pick(40) == 0 ? QStringLiteral(" \u2014 ") : QStringLiteral(" "));
      s += word();
    }
    s[0] = s.at(0).toUpper();
    const int end = pick(10);
    s += end == 0 ? QStringLiteral("?") : end == 1 ? QStringLiteral("!") : QStringLiteral(".");
    if (pick(12) == 0) s = QStringLiteral("\u201C") + s + QStringLiteral("\u201D");
    return s;
  }
  QString sentences(int least, int most, int words) {
    const int count = least + pick(most - least + 1);
    QStringList list;
    for (int i = 0; i < count; ++i) list << sentence(3, words);
    return list.join(QLatin1Char(' '));
  }

 private:
  std::mt19937 rng_;
};

QString flags(int element) {
  // bold italic underline, colour, alignment, element, break, hasStyle, strikeout, space before,
  // line spacing, margins.
  return QStringLiteral("000000000000") + QString::number(alignment[element]) + QString::number(element) +
         QStringLiteral("100") + QString::number(spaceBefore[element]) + QStringLiteral("0") +
         QStringLiteral("0.000.00");
}

}  // namespace

GeneratedScript generateScript(int pages, unsigned seed) {
  Writer w(seed);
  GeneratedScript script;
  int lines = 0;
  auto add = [&](int element, const QString& text) {
    script.paragraphs.append({element, text});
    lines += spaceBefore[element] + std::max<int>(1, int((text.size() + lineChars[element] - 1) / lineChars[element]));
  };
  while (lines < pages * linesPerPage) {
    add(1, (w.pick(3) ? QStringLiteral("INT. ") : QStringLiteral("EXT. ")) + places.at(w.pick(int(places.size()))) +
               QStringLiteral(" - ") + times.at(w.pick(int(times.size()))));
    add(2, w.sentences(1, 5, 14));
    const int beats = 3 + w.pick(6);
    for (int b = 0; b < beats; ++b) {
      const int kind = w.pick(20);
      if (kind < 12) {
        add(3, names.at(w.pick(int(names.size()))) + (w.pick(8) == 0 ? QStringLiteral(" (O.S.)") : QString()));
        if (w.pick(4) == 0) add(4, asides.at(w.pick(int(asides.size()))));
        add(5, w.sentences(1, 4, 12));
      } else if (kind < 17) {
        add(2, w.sentences(1, 6, 16));
      } else if (kind < 18) {
        add(7, shots.at(w.pick(int(shots.size()))));
        add(2, w.sentences(1, 2, 10));
      } else if (kind < 19) {
        add(0, w.sentences(1, 2, 10));
      } else {
        add(2, w.sentences(3, 9, 18));  // a long paragraph that may cross a page
      }
    }
    add(6, transitions.at(w.pick(int(transitions.size()))));
  }

  QStringList texts;
  int position = 1;
  for (const ScriptParagraph& p : script.paragraphs) {
    // The format of a paragraph sits on the break that opens it: position 1 for the first.
    const int at = position == 1 ? 1 : position - 1;
    script.style += QString::number(at) + QLatin1Char('|') + flags(p.element) + QChar(0x00AC);
    texts << p.text;
    position += int(p.text.size()) + 1;
  }
  script.text = texts.join(QChar(13));
  return script;
}

void loadScript(CanvasField& field, const GeneratedScript& script) { field.setTextAndStyle(script.text, script.style); }

}  // namespace testsupport
