#pragma once
// The undo record of a change of an editor's font and text size ("Font Change"). Applying it sets
// the old font and size again, which records the reverse change in its place.

#include <QString>

#include "undo/UndoableAction.h"

class FontAction : public UndoableAction {
 public:
  explicit FontAction(UndoProvider* sender = nullptr) : UndoableAction(sender) {}
  FontAction(UndoProvider* sender, const QString& oldFont, int oldSize, const QString& newFont, int newSize)
      : UndoableAction(sender), oldFont(oldFont), newFont(newFont), oldSize(oldSize), newSize(newSize) {}
  FontAction(UndoProvider* sender, const QString& oldFont, const QString& newFont)
      : UndoableAction(sender), oldFont(oldFont), newFont(newFont) {}
  FontAction(UndoProvider* sender, int oldSize, int newSize)
      : UndoableAction(sender), oldSize(oldSize), newSize(newSize) {}
  QString ClassName() const override { return QStringLiteral("FontAction"); }

  QString oldFont;
  QString newFont;
  int oldSize = 0;
  int newSize = 0;
};

using FontActionRef = std::shared_ptr<FontAction>;
