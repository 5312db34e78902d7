#pragma once
// The undo record of a change of the element settings: the step rows' script style strings and
// each element's seven settings before and after the change.

#include <QStringList>
#include <algorithm>

#include "undo/UndoableAction.h"

class FormatElementsAction : public UndoableAction {
 public:
  FormatElementsAction(UndoProvider* sender, int pos, int length) : UndoableAction(sender), pos(pos), length(length) {}
  FormatElementsAction(UndoProvider* sender, int pos, int length, const QStringList& oldList,
                       const QStringList& newList)
      : FormatElementsAction(sender, pos, length) {
    oldStyle += oldList;
    newStyle += newList;
  }
  QString ClassName() const override { return QStringLiteral("FormatElementsAction"); }

  int pos = 0;
  int length = 0;
  QStringList oldStyle;
  QStringList newStyle;
  // Each element's seven settings before and after, kept as values: a margin written in any form
  // ("1.5") comes back exactly as it was.
  struct ElementFormat;
  ElementFormat& format(int element, bool old);  // element 0 to 7
  const ElementFormat& format(int element, bool old) const;
  // The element's settings as one text ("201163.751.13"); empty outside 0-7.
  QString formatString(int element, bool old) const;

  // Alignment, LS, SB, Return and SK as decimal numbers, then the LM and RM texts:
  // "001533.501.13". A function-key shortcut (10 to 21) takes two digits.
  struct ElementFormat {
    int alignment = 0, lineSpacing = 0, spaceBefore = 0, returnElement = 0, shortcut = 0;
    QString lm, rm;
    bool operator==(const ElementFormat&) const = default;
  };
  static QString write(const ElementFormat& e) {
    return QString::number(e.alignment) + QString::number(e.lineSpacing) + QString::number(e.spaceBefore) +
           QString::number(e.returnElement) + QString::number(e.shortcut) + e.lm + e.rm;
  }
  // Reads a string of 13 or 14 characters: four one-digit values, a shortcut of one or two
  // digits and two four-character margins. Anything else reads as nothing.
  static bool read(const QString& s, ElementFormat& e) {
    if (s.size() != 13 && s.size() != 14) return false;
    const QString head = s.left(s.size() - 8);
    for (const QChar c : head)
      if (!c.isDigit() || c.unicode() > '9') return false;
    e.alignment = head.at(0).digitValue();
    e.lineSpacing = head.at(1).digitValue();
    e.spaceBefore = head.at(2).digitValue();
    e.returnElement = head.at(3).digitValue();
    e.shortcut = head.mid(4).toInt();
    e.lm = s.mid(head.size(), 4);
    e.rm = s.right(4);
    return true;
  }

 private:
  ElementFormat olds_[8], news_[8];
};

inline FormatElementsAction::ElementFormat& FormatElementsAction::format(int element, bool old) {
  const int e = std::clamp(element, 0, 7);
  return old ? olds_[e] : news_[e];
}

inline const FormatElementsAction::ElementFormat& FormatElementsAction::format(int element, bool old) const {
  return const_cast<FormatElementsAction*>(this)->format(element, old);
}

inline QString FormatElementsAction::formatString(int element, bool old) const {
  return element < 0 || element > 7 ? QString() : write(format(element, old));
}

using FormatElementsActionRef = std::shared_ptr<FormatElementsAction>;
