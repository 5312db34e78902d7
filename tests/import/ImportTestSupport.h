#pragma once
// Shared set-up of the import's table tests: the classifier state and the autocomplete lists as a
// fresh import leaves them.

#include <QString>
#include <ostream>

#include "app/App.h"
#include "app/PrefContainer.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/ShotList.h"
#include "import/ImportModule.h"

// Texts in failure messages as text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace importtest {

// The state a fresh script import starts a line with.
inline void freshImportState() {
  App::instance()->mPrefs = App::instance()->MakePreferences();
  CanvasFieldGlobals::resetAC();
  ImportModule::importOutline = false;
  ImportModule::splitImportData = false;
  ImportModule::lastLineText.clear();
  ImportModule::lastElement = 0;
  ImportModule::parentheticalClosed = true;
  ImportModule::newParagraph = true;
  ImportModule::spacesOnLeft = false;
}

// A table's line: "·" stands for a space where runs of spaces matter.
inline QString dots(const char* text) { return QString::fromUtf8(text).replace(QChar(0x00B7), QLatin1Char(' ')); }

}  // namespace importtest
