#pragma once
// Helpers of the editor tests: an editor whose working state the tests may read, and short forms
// for building style strings and checking the text model's invariant.

#include <QString>
#include <ostream>
#include <gtest/gtest.h>

#include "app/Methods.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class TestField : public CanvasField {
 public:
  using CanvasField::CanvasField;
  using CanvasField::buildCharProps;
  using CanvasField::CaretHeight;
  using CanvasField::createProps;
  using CanvasField::ForcesetStyle;
  using CanvasField::getLine;
  using CanvasField::getSelection;
  using CanvasField::heightAvailable;
  using CanvasField::lastselstart;
  using CanvasField::Lineheight;
  using CanvasField::linebreak;
  using CanvasField::nLines;
  using CanvasField::NoSetStyle;
  using CanvasField::oldLineProps;
  using CanvasField::oldXPos;
  using CanvasField::textOnline;
  using CanvasField::typingAction;
};

// One style-string record: position, "|", 27 flags, "¬".
inline QString styleRecord(int position, bool bold, int element, bool lineBreak, bool hasStyle = false,
                           int spaceBefore = 0, const QString& lm = QStringLiteral("0.00"),
                           const QString& rm = QStringLiteral("0.00"), bool italic = false) {
  auto flag = [](bool b) { return QString(b ? QLatin1Char('1') : QLatin1Char('0')); };
  return QString::number(position) + QLatin1Char('|') + flag(bold) + flag(italic) + QStringLiteral("0") +
         QStringLiteral("000000000") + QStringLiteral("0") + QString::number(element) + flag(lineBreak) +
         flag(hasStyle) + QStringLiteral("0") + QString::number(spaceBefore) + QStringLiteral("0") + lm + rm +
         QChar(0x00AC);
}

// Resets the module state the editor's set-up reads, so each test starts from a fresh program.
inline void resetEditorGlobals() {
  CanvasFieldGlobals::screenDPI = 0;
  CanvasFieldGlobals::ActiveCanvasField = nullptr;
  CanvasFieldGlobals::WorkingCanvasField = nullptr;
  CanvasFieldGlobals::ACBreak = -1;
  CanvasFieldGlobals::ACOpen = false;
  Methods::CourierIndex = 0;
  Methods::CourierNewIndex = -1;
}

// One record per character (one for the empty text), slot 0 empty, record 1 and every carriage
// return's record line-break records and no others.
inline void expectModelInvariant(const CanvasField& field) {
  const int length = int(field.Text.size());
  ASSERT_EQ(field.propsUBound(), std::max(length, 1)) << "text: " << field.Text.toStdString();
  EXPECT_EQ(field.props.at(0), nullptr);
  for (int i = 1; i <= field.propsUBound(); ++i) {
    ASSERT_NE(field.props.at(i), nullptr) << "position " << i;
    const bool isBreak = i == 1 || (i <= length && field.Text.at(i - 1) == QChar(13));
    EXPECT_EQ(field.props.at(i)->isLineBreak, isBreak) << "position " << i;
  }
}

// The elements of the records as digits, position 1 first.
inline QString elementsOf(const CanvasField& field) {
  QString s;
  for (int i = 1; i <= field.propsUBound(); ++i) s += QString::number(field.props.at(i)->element);
  return s;
}
