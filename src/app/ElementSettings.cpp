#include "app/ElementSettings.h"

#include "app/PrefContainer.h"

namespace ElementSettings {

namespace {

struct Defaults {
  const char* prefix;
  const char* name;
  int codes[kCodes];  // Alignment, LS, SB, Return, SK
  const char* lm;
  const char* rm;
};

constexpr Defaults kTable[kElements] = {
    {"General", "General", {0, 0, 0, 0, 0}, "1.25", "1.13"},
    {"Slug", "Scene Heading", {0, 0, 1, 2, 1}, "1.25", "1.13"},
    {"Action", "Action", {0, 0, 1, 2, 2}, "1.25", "1.13"},
    {"Character", "Character", {0, 0, 1, 5, 3}, "3.50", "1.13"},
    {"Parenthetical", "Parenthetical", {0, 0, 0, 5, 4}, "3.00", "3.25"},
    {"Dialogue", "Dialogue", {0, 0, 0, 2, 5}, "2.50", "2.25"},
    {"Transition", "Transition", {2, 0, 1, 1, 6}, "3.75", "1.13"},
    {"Shot", "Shot", {0, 0, 1, 2, 7}, "1.25", "1.13"},
};

constexpr const char* kSuffixes[kProperties] = {"Alignment", "LS", "SB", "Return", "SK", "LM", "RM"};
constexpr int kHighest[kCodes] = {3, 2, 2, 7, 21};

bool inTable(int element) { return element >= 0 && element < kElements; }

}  // namespace

QString prefix(int element) { return inTable(element) ? QString::fromLatin1(kTable[element].prefix) : QString(); }

QString shownName(int element) { return inTable(element) ? QString::fromLatin1(kTable[element].name) : QString(); }

QString suffix(int property) {
  return property >= 0 && property < kProperties ? QString::fromLatin1(kSuffixes[property]) : QString();
}

QString key(int element, int property) {
  if (!inTable(element) || property < 0 || property >= kProperties) return {};
  return prefix(element) + suffix(property);
}

int highestCode(int property) { return property >= 0 && property < kCodes ? kHighest[property] : 0; }

bool codeInRange(int property, int code) { return code >= 0 && code <= highestCode(property); }

int defaultCode(int element, int property) {
  if (!inTable(element) || property < 0 || property >= kCodes) return 0;
  return kTable[element].codes[property];
}

QString defaultMargin(int element, bool right) {
  if (!inTable(element)) return QStringLiteral("1.25");
  return QString::fromLatin1(right ? kTable[element].rm : kTable[element].lm);
}

QString defaultText(int element, int property) {
  if (property == LeftMargin || property == RightMargin) return defaultMargin(element, property == RightMargin);
  return QString::number(defaultCode(element, property));
}

void putDefaults(PrefContainer& store) {
  // This order is the order a new preference file lists them in.
  for (int e = 0; e < kElements; ++e) store.PutString(key(e, LeftMargin), defaultMargin(e, false));
  for (int e = 0; e < kElements; ++e) store.PutString(key(e, RightMargin), defaultMargin(e, true));
  for (int property : {int(ReturnKey), int(SpaceBefore), int(LineSpacing), int(Alignment), int(Shortcut)})
    for (int e = 0; e < kElements; ++e) store.PutInteger(key(e, property), defaultCode(e, property));
}

}  // namespace ElementSettings
