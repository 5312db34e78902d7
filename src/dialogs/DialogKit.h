#pragma once
// Pieces every fixed-layout dialog is built from: controls placed at their window coordinates with
// pixel-sized fonts (the 72-dpi layout's points), and the one-instance opener.
#include <QPointer>
#include <QRect>
#include <QString>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;
class CanvasField;

namespace DialogKit {

void setPixelFont(QWidget* widget, int pixels);

// Push buttons never become the default by focus: each dialog names its own default.
QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QRect& r, int pixels = 13);
QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& r, int pixels = 12);
QRadioButton* radio(QWidget* parent, const char* name, const QString& caption, const QRect& r, int pixels = 12);
QCheckBox* check(QWidget* parent, const char* name, const QString& caption, const QRect& r, int pixels = 12);
// A sunken horizontal rule.
QFrame* separator(QWidget* parent, const char* name, const QRect& r);
// A one-line editor field in the system font at 12 points, selectable, Tab leaving it.
CanvasField* lineField(QWidget* parent, const char* name, const QRect& r, int limit);

// A fixed-size dialog with a title and a close box only, deleted when closed.
void frameDialog(QWidget* dialog, const char* name, const QString& title, int width, int height);

// The main window when there is one, else nothing: the parent of a dialog.
QWidget* mainWindowOrNull();

// Builds the dialog the slot lacks and loads it with `open` (called from the dialog's own getter,
// so its loader may stay private); a dialog that could not load is deleted again, so
// the next command builds a new one.
template <class T, class Open>
T* openOnce(QPointer<T>& slot, Open open) {
  if (!slot) {
    slot = new T(mainWindowOrNull());
    try {
      open(slot.data());
    } catch (...) {
      delete slot.data();
      throw;
    }
  }
  return slot.data();
}

}  // namespace DialogKit
