#pragma once
// The element format table: eight screenplay elements by seven settings, their 56 preference keys,
// codes, ranges and built-in defaults. The preference defaults, the restoring of the defaults, the
// checks of values from files and the Elements dialog's reset all read this one table.

#include <QString>

class PrefContainer;

namespace ElementSettings {

constexpr int kElements = 8;
// Settings in the order of the Elements dialog's hidden columns 1 to 7.
enum Property { Alignment = 0, LineSpacing, SpaceBefore, ReturnKey, Shortcut, LeftMargin, RightMargin };
constexpr int kProperties = 7;
// The first five settings are codes; the last two are margins in inches, held as text.
constexpr int kCodes = 5;
// The stops of a margin, in inches.
constexpr double kMarginLow = 0.25, kMarginHigh = 4.0;

// "General", "Slug", ... "Shot"; empty outside 0-7.
QString prefix(int element);
// "General", "Scene Heading", ... as the dialog shows them; empty outside 0-7.
QString shownName(int element);
// "Alignment", "LS", "SB", "Return", "SK", "LM", "RM"; empty outside 0-6.
QString suffix(int property);
// The preference key of one setting ("SlugLM"); empty outside the table.
QString key(int element, int property);

// The largest code of a code setting (3, 2, 2, 7, 21); the smallest is 0.
int highestCode(int property);
bool codeInRange(int property, int code);
// The built-in code of a code setting; 0 outside the table.
int defaultCode(int element, int property);
// The built-in margin text ("1.25"); "1.25" outside the table.
QString defaultMargin(int element, bool right);
// The built-in value of any setting as the working table holds it: a code's decimal text or a
// margin's text.
QString defaultText(int element, int property);

// Puts the 56 built-in values into the store: codes as integers, margins as text. A new store gets
// them appended setting by setting (left margins first, shortcuts last); a filled one is updated in
// place.
void putDefaults(PrefContainer& store);

}  // namespace ElementSettings
