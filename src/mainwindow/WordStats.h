#pragma once
// Word statistics of a project: words and characters of the selection, of the selected step and
// of all steps, counted from the step rows (title and outline, script, notes).

#include <QImage>
#include <QString>

class ListBox;

namespace WordStats {

struct Counts {
  int words = 0;
  // Characters but spaces: a carriage return, a tab or a sign is one each.
  int characters = 0;
  Counts& operator+=(const Counts& other) {
    words += other.words;
    characters += other.characters;
    return *this;
  }
  bool operator==(const Counts&) const = default;
};

// The words and characters of one text.
Counts countText(const QString& text);

struct Table {
  Counts selected;
  Counts outlineStep, scriptStep, notesStep;
  Counts outline, script, notes;
  // The selected step's number; 0 when no step is selected.
  int step = 0;
};

// Counts the step rows and the selected text. Each text is counted on its own and the counts added.
Table count(const ListBox& steps, const QString& selectedText);

// The table's background for a canvas of the given size: heading band, caption column and lines,
// with the column titles in the interface font.
QImage tablePicture(const QSize& size);

}  // namespace WordStats
