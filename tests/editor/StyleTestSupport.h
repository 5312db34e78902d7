#pragma once
// What the character and paragraph formatting tests read of an editor besides its records: the
// remembered selection style and the one-shot style flags, the selection, and the events the
// commands raise.

#include <QApplication>

#include "EditTestSupport.h"

// The editor's own bookkeeping of the selection style, reached through member pointers so that
// any editor can be read.
struct StyleMemory : CanvasField {
  static constexpr bool CanvasField::*lastBold = &StyleMemory::lastbold;
  static constexpr bool CanvasField::*lastItalic = &StyleMemory::lastitalic;
  static constexpr bool CanvasField::*lastUnderline = &StyleMemory::lastunderline;
  static constexpr bool CanvasField::*lastStrikeOut = &StyleMemory::laststrikeout;
  static constexpr QColor CanvasField::*lastColor = &StyleMemory::lastcolor;
  static constexpr bool CanvasField::*resetStyleFlag = &StyleMemory::resetStyle;
  static constexpr bool CanvasField::*draggingFlag = &StyleMemory::Dragging;
  static constexpr int (CanvasField::*rightMargin)(int) const = &StyleMemory::getRM;
};

// The five character-style values of an editor's selection style.
struct CharStyle {
  bool bold = false, italic = false, underline = false, strikeout = false;
  QColor color{0, 0, 0};
  bool operator==(const CharStyle& o) const {
    return bold == o.bold && italic == o.italic && underline == o.underline && strikeout == o.strikeout &&
           color.rgb() == o.color.rgb();
  }
};

inline CharStyle selStyle(const CanvasField& f) { return {f.SelBold, f.SelItalic, f.SelUnderline, f.SelStrikeOut, f.SelColor}; }

inline CharStyle rememberedStyle(const CanvasField& f) {
  return {f.*StyleMemory::lastBold, f.*StyleMemory::lastItalic, f.*StyleMemory::lastUnderline, f.*StyleMemory::lastStrikeOut,
          f.*StyleMemory::lastColor};
}

inline std::ostream& operator<<(std::ostream& os, const CharStyle& s) {
  return os << "b" << s.bold << " i" << s.italic << " u" << s.underline << " s" << s.strikeout << " "
            << s.color.name().toStdString();
}

// The selection as start, length and whether text is selected.
struct Selection {
  int start = 0, length = 0;
  bool selected = false;
  bool operator==(const Selection&) const = default;
};

inline Selection selectionOf(const CanvasField& f) { return {f.SelStart, f.SelLength, f.TextSelected}; }

inline std::ostream& operator<<(std::ostream& os, const Selection& s) {
  return os << s.start << "+" << s.length << (s.selected ? " selected" : "");
}

// An editor test that counts the events a command raises and selects with real Shift keys.
class StyleEditor : public EditEditor {
 protected:
  void TearDown() override {
    if (f) f->SelChange = f->FieldModified = f->TextChange = nullptr;
    EditEditor::TearDown();
  }
  void count() {
    selChanges = fieldModified = textChanges = 0;
    f->SelChange = [this](CanvasField*) { ++selChanges; };
    f->FieldModified = [this](CanvasField*) { ++fieldModified; };
    f->TextChange = [this](CanvasField*) { ++textChanges; };
  }
  // From the caret at `from`, Shift+Right `length` times, as a writer selects.
  void selectByKeys(int from, int length) {
    caretAt(from);
    for (int i = 0; i < length; ++i) key(Qt::Key_Right, Qt::ShiftModifier);
    ASSERT_EQ(selectionOf(*f), (Selection{from, length, true}));
  }
  QString lastMenuText() { return history().actions.isEmpty() ? QString() : history().actions.last()->menuText; }

  int selChanges = 0;
  int fieldModified = 0;
};
