#pragma once
// What the controls of a message or question box need for their texts in the fonts they are
// drawn with. The boxes keep the places and sizes of their layout and grow only where a text
// needs more: the layout's sizes were made for other fonts than those installed here.

#include <QSize>

class QLabel;
class QWidget;

namespace BoxFit {

// The width a label's text takes on one line.
int lineWidth(const QLabel* label);
// The width of the label's widest word: a wrapping label can be no narrower.
int widestWord(const QLabel* label);
// The height a label needs at that width (a wrapping label wraps, others keep one line).
int heightAt(const QLabel* label, int width);
// A button's or check box's size for its caption, never less than `least`.
QSize controlSize(const QWidget* control, QSize least);
// The widest a box may grow on the screen it is on.
int widestBox(const QWidget* box);
// Gives the box its new fixed size; a box already placed keeps its centre.
void resizeBox(QWidget* box, QSize size);

}  // namespace BoxFit
