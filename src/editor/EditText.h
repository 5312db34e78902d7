#pragma once
// Small helpers the editing code shares: the paragraph end, characters by 1-based position and
// the style copy of a single space.

#include <QString>

#include "editor/charProps.h"

namespace edittext {

// The character that ends a paragraph in an editor's text and in every stored text.
inline constexpr QChar CR{13};

// The character at a 1-based position, or "" outside the text.
inline QString charAt(const QString& text, int position) {
  return position >= 1 && position <= text.size() ? QString(text.at(position - 1)) : QString();
}

// True for a paragraph break given as a one-character text.
inline bool isCR(const QString& c) { return c.size() == 1 && c.at(0) == CR; }

// The record of a single space: style and element, without the paragraph's spacing and indents.
inline charPropsRef shortStyleCopy(const charPropsRef& source) {
  charPropsRef r = newCharProps();
  if (!source) return r;
  copyCharStyle(*r, *source);
  r->alignment = source->alignment;
  r->element = source->element;
  r->isLineBreak = source->isLineBreak;
  r->stepNumber = source->stepNumber;
  return r;
}

// The Edit menu's name for removing a selection by a command: "Clear", "Cut", "Delete Scene" and
// "Delete Scene Card" keep their own, anything else is "Delete".
inline QString deletionMenuText(const QString& actionName) {
  const QString name = actionName.toLower();
  if (name == QLatin1String("clear")) return QStringLiteral("Clear");
  if (name == QLatin1String("cut")) return QStringLiteral("Cut");
  if (actionName == QLatin1String("Delete Scene") || actionName == QLatin1String("Delete Scene Card") ||
      actionName == QLatin1String("Replace Text"))
    return actionName;
  return QStringLiteral("Delete");
}

}  // namespace edittext
