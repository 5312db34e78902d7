// The phonetic codes of the suggestions: a Soundex code and the two Double Metaphone codes.
//
// Soundex keeps a digit for every coded letter (doubled letters and neighbours of one group each
// add theirs), as the keys of the dictionary's phonetic section were made. Double Metaphone follows
// Lawrence Philips' published algorithm with positions counted from 1, a single padding blank,
// no cut at four characters, and the alternate code always set.
#include "platform/RuntimeException.h"
#include "spelling/SpellingModule.h"

namespace SpellingModule {

QString soundex(const QString& given, bool stripPrefixes) {
  TW_TRAIL("SpellModule.soundex");
  QString word = given.trimmed();
  if (stripPrefixes) {
    for (const char* prefix : {"La ", "De ", "Van "}) {
      const QLatin1String p(prefix);
      if (word.startsWith(p, Qt::CaseInsensitive)) {
        word = word.mid(p.size());
        break;
      }
    }
  }
  word = spelling::upperCase(word);
  if (word.isEmpty()) return QStringLiteral("000");
  // The first character enters the code as it is (both halves of a character beyond the basic plane).
  const qsizetype firstLength = word.size() > 1 && word[0].isHighSurrogate() && word[1].isLowSurrogate() ? 2 : 1;
  QString digits;
  for (qsizetype i = firstLength; i < word.size() && digits.size() < 3; ++i) {
    char digit = 0;
    switch (word[i].unicode()) {
      case 'B': case 'P': case 'F': case 'V': digit = '1'; break;
      case 'C': case 'S': case 'K': case 'G': case 'J': case 'Q': case 'X': case 'Z': digit = '2'; break;
      case 'D': case 'T': digit = '3'; break;
      case 'L': digit = '4'; break;
      case 'M': case 'N': digit = '5'; break;
      case 'R': digit = '6'; break;
      default: break;
    }
    if (digit) digits.append(QLatin1Char(digit));
  }
  return word.left(firstLength) + (digits + QStringLiteral("000")).left(3);
}

bool MIsVowel(const QString& word, int position) {
  TW_TRAIL("SpellModule.MIsVowel");
  if (position < 1 || position > word.size()) return false;
  switch (word[position - 1].toUpper().unicode()) {
    case 'A': case 'E': case 'I': case 'O': case 'U': case 'Y': return true;
    default: return false;
  }
}

bool MStringAt(const QString& word, int start, int length, std::initializer_list<const char*> candidates) {
  TW_TRAIL("SpellModule.MStringAt");
  if (start < 1) return false;
  const QString piece = start > word.size() ? QStringLiteral(" ") : word.mid(start - 1, length);
  for (const char* c : candidates)
    if (piece == QLatin1String(c)) return true;
  return false;
}

namespace {

class Coder {
 public:
  explicit Coder(const QString& given) : n_(int(given.size())), w_(spelling::upperCase(given) + QLatin1Char(' ')) {
    slavoGermanic_ = w_.contains(u'W') || w_.contains(u'K') || w_.contains(QLatin1String("CZ")) ||
                     w_.contains(QLatin1String("WITZ"));
  }

  void run();
  QString primary, alternate;

 private:
  // The character at a 1-based position; the blank past the padding, nothing before the word.
  QChar at(int p) const {
    if (p < 1) return QChar();
    if (p > int(w_.size())) return QLatin1Char(' ');
    return w_[p - 1];
  }
  bool is(int p, char c) const { return at(p) == QLatin1Char(c); }
  bool vowel(int p) const { return MIsVowel(w_, p); }
  bool stringAt(int start, int length, std::initializer_list<const char*> c) const {
    return MStringAt(w_, start, length, c);
  }
  void add(const char* both) { add(both, both); }
  void add(const char* main, const char* alt) {
    primary += QLatin1String(main);
    alternate += QLatin1String(alt);
  }
  bool germanic() const { return stringAt(1, 4, {"VAN ", "VON "}) || stringAt(1, 3, {"SCH"}); }

  int n_;
  QString w_;
  bool slavoGermanic_ = false;
};

void Coder::run() {
  const int last = n_;
  int cur = 1;
  if (stringAt(1, 2, {"GN", "KN", "PN", "WR", "PS"})) cur += 1;
  if (is(1, 'X')) {
    add("S");
    cur += 1;
  }
  while (cur <= n_) {
    const char16_t c = at(cur).unicode();
    switch (c) {
      case 'A': case 'E': case 'I': case 'O': case 'U': case 'Y':
        if (cur == 1) add("A");
        cur += 1;
        break;

      case 'B':
        add("P");
        cur += is(cur + 1, 'B') ? 2 : 1;
        break;

      case u'\u00C7':  // Ç
        add("S");
        cur += 1;
        break;

      case 'C':
        if (cur > 2 && !vowel(cur - 2) && stringAt(cur - 1, 3, {"ACH"}) && !is(cur + 2, 'I') &&
            (!is(cur + 2, 'E') || stringAt(cur - 2, 6, {"BACHER", "MACHER"}))) {
          add("K");
          cur += 2;
          break;
        }
        if (cur == 1 && stringAt(cur, 6, {"CAESAR"})) {
          add("S");
          cur += 2;
          break;
        }
        if (stringAt(cur, 4, {"CHIA"})) {
          add("K");
          cur += 2;
          break;
        }
        if (stringAt(cur, 2, {"CH"})) {
          if (cur > 1 && stringAt(cur, 4, {"CHAE"})) {
            add("K", "X");
            cur += 2;
            break;
          }
          if (cur == 1 && (stringAt(cur + 1, 5, {"HARAC", "HARIS"}) || stringAt(cur + 1, 3, {"HOR", "HYM", "HIA", "HEM"})) &&
              !stringAt(1, 5, {"CHORE"})) {
            add("K");
            cur += 2;
            break;
          }
          if (germanic() || stringAt(cur - 2, 6, {"ORCHES", "ARCHIT", "ORCHID"}) || stringAt(cur + 2, 1, {"T", "S"}) ||
              ((stringAt(cur - 1, 1, {"A", "O", "U", "E"}) || cur == 1) &&
               stringAt(cur + 2, 1, {"L", "R", "N", "M", "B", "H", "F", "V", "W", " "}))) {
            add("K");
          } else if (cur > 1) {
            if (stringAt(1, 2, {"MC"}))
              add("K");
            else
              add("X", "K");
          } else {
            add("X");
          }
          cur += 2;
          break;
        }
        if (stringAt(cur, 2, {"CZ"}) && !stringAt(cur - 2, 4, {"WICZ"})) {
          add("S", "X");
          cur += 2;
          break;
        }
        if (stringAt(cur + 1, 3, {"CIA"})) {
          add("X");
          cur += 3;
          break;
        }
        if (stringAt(cur, 2, {"CC"}) && !(cur == 2 && is(1, 'M'))) {
          if (stringAt(cur + 2, 1, {"I", "E", "H"}) && !stringAt(cur + 2, 2, {"HU"})) {
            if ((cur == 2 && is(1, 'A')) || stringAt(cur - 1, 5, {"UCCEE", "UCCES"}))
              add("KS");
            else
              add("X");
            cur += 3;
            break;
          }
          add("K");
          cur += 2;
          break;
        }
        if (stringAt(cur, 2, {"CK", "CG", "CQ"})) {
          add("K");
          cur += 2;
          break;
        }
        if (stringAt(cur, 2, {"CI", "CE", "CY"})) {
          if (stringAt(cur, 3, {"CIO", "CIE", "CIA"}))
            add("S", "X");
          else
            add("S");
          cur += 2;
          break;
        }
        add("K");
        if (stringAt(cur + 1, 2, {" C", " Q", " G"}))
          cur += 3;
        else if (stringAt(cur + 1, 1, {"C", "K", "Q"}) && !stringAt(cur + 1, 2, {"CE", "CI"}))
          cur += 2;
        else
          cur += 1;
        break;

      case 'D':
        if (stringAt(cur, 2, {"DG"})) {
          if (stringAt(cur + 2, 1, {"I", "E", "Y"})) {
            add("J");
            cur += 3;
          } else {
            add("TK");
            cur += 2;
          }
          break;
        }
        add("T");
        cur += stringAt(cur, 2, {"DT", "DD"}) ? 2 : 1;
        break;

      case 'F':
        cur += is(cur + 1, 'F') ? 2 : 1;
        add("F");
        break;

      case 'G':
        if (is(cur + 1, 'H')) {
          if (cur > 1 && !vowel(cur - 1)) {
            add("K");
            cur += 2;
            break;
          }
          if (cur == 1) {
            add(is(cur + 2, 'I') ? "J" : "K");
            cur += 2;
            break;
          }
          if ((cur > 2 && stringAt(cur - 2, 1, {"B", "H", "D"})) || (cur > 3 && stringAt(cur - 3, 1, {"B", "H", "D"})) ||
              (cur > 4 && stringAt(cur - 4, 1, {"B", "H"}))) {
            cur += 2;
            break;
          }
          if (cur > 3 && is(cur - 1, 'U') && stringAt(cur - 3, 1, {"C", "G", "L", "R", "T"}))
            add("F");
          else if (cur > 1 && !is(cur - 1, 'I'))
            add("K");
          cur += 2;
          break;
        }
        if (is(cur + 1, 'N')) {
          if (cur == 2 && vowel(1) && !slavoGermanic_)
            add("KN", "N");
          else if (!stringAt(cur + 2, 2, {"EY"}) && !is(cur + 1, 'Y') && !slavoGermanic_)
            add("N", "KN");
          else
            add("KN");
          cur += 2;
          break;
        }
        if (stringAt(cur + 1, 2, {"LI"}) && !slavoGermanic_) {
          add("KL", "L");
          cur += 2;
          break;
        }
        if (cur == 1 && (is(cur + 1, 'Y') || stringAt(cur + 1, 2, {"ES", "EP", "EB", "EL", "EY", "IB", "IL", "IN", "IE", "EI", "ER"}))) {
          add("K", "J");
          cur += 2;
          break;
        }
        if ((stringAt(cur + 1, 2, {"ER"}) || is(cur + 1, 'Y')) && !stringAt(1, 6, {"DANGER", "RANGER", "MANGER"}) &&
            !stringAt(cur - 1, 1, {"E", "I"}) && !stringAt(cur - 1, 3, {"RGY", "OGY"})) {
          add("K", "J");
          cur += 2;
          break;
        }
        if (stringAt(cur + 1, 1, {"E", "I", "Y"}) || stringAt(cur - 1, 4, {"AGGI", "OGGI"})) {
          if (germanic() || stringAt(cur + 1, 2, {"ET"}))
            add("K");
          else if (stringAt(cur + 1, 4, {"IER "}))
            add("J");
          else
            add("J", "K");
          cur += 2;
          break;
        }
        cur += is(cur + 1, 'G') ? 2 : 1;
        add("K");
        break;

      case 'H':
        if ((cur == 1 || vowel(cur - 1)) && vowel(cur + 1)) {
          add("H");
          cur += 2;
        } else {
          cur += 1;
        }
        break;

      case 'J':
        if (stringAt(cur, 4, {"JOSE"}) || stringAt(1, 4, {"SAN "})) {
          if ((cur == 1 && is(cur + 4, ' ')) || stringAt(1, 4, {"SAN "}))
            add("H");
          else
            add("J", "H");
          cur += 1;
          break;
        }
        if (cur == 1 && !stringAt(cur, 4, {"JOSE"}))
          add("J", "A");
        else if (vowel(cur - 1) && !slavoGermanic_ && (is(cur + 1, 'A') || is(cur + 1, 'O')))
          add("J", "H");
        else if (cur == last)
          add("J", "");
        else if (!stringAt(cur + 1, 1, {"L", "T", "K", "S", "N", "M", "B", "Z"}) && !stringAt(cur - 1, 1, {"S", "K", "L"}))
          add("J");
        cur += is(cur + 1, 'J') ? 2 : 1;
        break;

      case 'K':
        cur += is(cur + 1, 'K') ? 2 : 1;
        add("K");
        break;

      case 'L':
        if (is(cur + 1, 'L')) {
          if ((cur == n_ - 2 && stringAt(cur - 1, 4, {"ILLO", "ILLA", "ALLE"})) ||
              ((stringAt(last - 1, 2, {"AS", "OS"}) || stringAt(last, 1, {"A", "O"})) && stringAt(cur - 1, 4, {"ALLE"}))) {
            add("L", "");
            cur += 2;
            break;
          }
          cur += 2;
        } else {
          cur += 1;
        }
        add("L");
        break;

      case 'M':
        if ((stringAt(cur - 1, 3, {"UMB"}) && (cur + 1 == last || stringAt(cur + 2, 2, {"ER"}))) || is(cur + 1, 'M'))
          cur += 2;
        else
          cur += 1;
        add("M");
        break;

      case 'N':
        cur += is(cur + 1, 'N') ? 2 : 1;
        add("N");
        break;

      case u'\u00D1':  // Ñ
        cur += 1;
        add("N");
        break;

      case 'P':
        if (is(cur + 1, 'H')) {
          add("F");
          cur += 2;
          break;
        }
        cur += stringAt(cur + 1, 1, {"P", "B"}) ? 2 : 1;
        add("P");
        break;

      case 'Q':
        cur += is(cur + 1, 'Q') ? 2 : 1;
        add("K");
        break;

      case 'R':
        if (cur == last && !slavoGermanic_ && stringAt(cur - 2, 2, {"IE"}) && !stringAt(cur - 4, 2, {"ME", "MA"}))
          add("", "R");
        else
          add("R");
        cur += is(cur + 1, 'R') ? 2 : 1;
        break;

      case 'S':
        if (stringAt(cur - 1, 3, {"ISL", "YSL"})) {
          cur += 1;
          break;
        }
        if (cur == 1 && stringAt(cur, 5, {"SUGAR"})) {
          add("X", "S");
          cur += 1;
          break;
        }
        if (stringAt(cur, 2, {"SH"})) {
          add(stringAt(cur + 1, 4, {"HEIM", "HOEK", "HOLM", "HOLZ"}) ? "S" : "X");
          cur += 2;
          break;
        }
        if (stringAt(cur, 3, {"SIO", "SIA"}) || stringAt(cur, 4, {"SIAN"})) {
          if (!slavoGermanic_)
            add("S", "X");
          else
            add("S");
          cur += 3;
          break;
        }
        if ((cur == 1 && stringAt(cur + 1, 1, {"M", "N", "L", "W"})) || stringAt(cur + 1, 1, {"Z"})) {
          add("S", "X");
          cur += stringAt(cur + 1, 1, {"Z"}) ? 2 : 1;
          break;
        }
        if (stringAt(cur, 2, {"SC"})) {
          if (is(cur + 2, 'H')) {
            if (stringAt(cur + 3, 2, {"OO", "ER", "EN", "UY", "ED", "EM"})) {
              if (stringAt(cur + 3, 2, {"ER", "EN"}))
                add("X", "SK");
              else
                add("SK");
              cur += 3;
              break;
            }
            if (cur == 1 && !vowel(4) && !is(4, 'W'))
              add("X", "S");
            else
              add("X");
            cur += 3;
            break;
          }
          if (stringAt(cur + 2, 1, {"I", "E", "Y"}))
            add("S");
          else
            add("SK");
          cur += 3;
          break;
        }
        if (cur == last && stringAt(cur - 2, 2, {"AI", "OI"}))
          add("", "S");
        else
          add("S");
        cur += stringAt(cur + 1, 1, {"S", "Z"}) ? 2 : 1;
        break;

      case 'T':
        if (stringAt(cur, 4, {"TION"}) || stringAt(cur, 3, {"TIA", "TCH"})) {
          add("X");
          cur += 3;
          break;
        }
        if (stringAt(cur, 2, {"TH"}) || stringAt(cur, 3, {"TTH"})) {
          if (stringAt(cur + 2, 2, {"OM", "AM"}) || germanic())
            add("T");
          else
            add("0", "T");
          cur += 2;
          break;
        }
        cur += stringAt(cur + 1, 1, {"T", "D"}) ? 2 : 1;
        add("T");
        break;

      case 'V':
        cur += is(cur + 1, 'V') ? 2 : 1;
        add("F");
        break;

      case 'W':
        if (stringAt(cur, 2, {"WR"})) {
          add("R");
          cur += 2;
          break;
        }
        if (cur == 1 && (vowel(cur + 1) || stringAt(cur, 2, {"WH"}))) {
          if (vowel(cur + 1))
            add("A", "F");
          else
            add("A");
        }
        if ((cur == last && vowel(cur - 1)) || stringAt(cur - 1, 5, {"EWSKI", "EWSKY", "OWSKI", "OWSKY"}) ||
            stringAt(1, 3, {"SCH"})) {
          add("", "F");
          cur += 1;
          break;
        }
        if (stringAt(cur, 4, {"WICZ", "WITZ"})) {
          add("TS", "FX");
          cur += 4;
          break;
        }
        cur += 1;
        break;

      case 'X':
        if (!(cur == last && (stringAt(cur - 3, 3, {"IAU", "EAU"}) || stringAt(cur - 2, 2, {"AU", "OU"})))) add("KS");
        cur += stringAt(cur + 1, 1, {"C", "X"}) ? 2 : 1;
        break;

      case 'Z':
        if (is(cur + 1, 'H')) {
          add("J");
          cur += 2;
          break;
        }
        if (stringAt(cur + 1, 2, {"ZO", "ZI", "ZA"}) || (slavoGermanic_ && cur > 1 && !is(cur - 1, 'T')))
          add("S", "TS");
        else
          add("S");
        cur += is(cur + 1, 'Z') ? 2 : 1;
        break;

      default:
        cur += 1;
        break;
    }
  }
}

}  // namespace

void metaphone(const QString& word) {
  TW_TRAIL("SpellModule.metaphone");
  if (word.isEmpty()) {
    metaPrimary.clear();
    metaAlternate.clear();
    return;
  }
  Coder coder(word);
  coder.run();
  metaPrimary = coder.primary;
  metaAlternate = coder.alternate;
}

}  // namespace SpellingModule
