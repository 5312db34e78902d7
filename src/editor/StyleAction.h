#pragma once
// The undo record of a character style command over the selection ("Bold", "Italic",
// "Underline", "Strikeout", "Text Color", "Plain Text"): a copy of every selected character's
// record before and after, entry i belonging to position pos + i.

#include <QVariant>

#include "editor/ChangeAction.h"
#include "undo/UndoableAction.h"

class StyleAction : public UndoableAction {
 public:
  explicit StyleAction(UndoProvider* sender = nullptr) : UndoableAction(sender) {}
  StyleAction(UndoProvider* sender, int pos) : UndoableAction(sender), pos(pos) {}
  StyleAction(UndoProvider* sender, int pos, const charPropsArray& oldArray, const charPropsArray& newArray)
      : UndoableAction(sender), pos(pos) {
    for (const charPropsRef& r : oldArray) oldStyle.append(ChangeAction::styleCopy(r));
    for (const charPropsRef& r : newArray) newStyle.append(ChangeAction::styleCopy(r));
  }
  QString ClassName() const override { return QStringLiteral("StyleAction"); }
  void Styled(const QVariant& value) { style = value; }

  // The style data and text of a plain text field; an editor leaves both empty.
  QVariant style;
  QString text;
  charPropsArray oldStyle;
  charPropsArray newStyle;
  int pos = 0;
};

using StyleActionRef = std::shared_ptr<StyleAction>;
