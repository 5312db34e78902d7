#pragma once
// The status bar of the main window and of the print preview: its own label at the left and a row
// of sections drawn from the right edge leftwards, or, while a long operation runs, a progress
// strip. The face is composed in a picture and copied onto the control.

#include <QImage>
#include <QString>
#include <QVector>
#include <functional>

#include "controls/PicCanvas.h"

class QPainter;

// One text cell of the bar.
struct sbSection {
  sbSection() = default;
  // Hover colour before background colour, as every caller passes them.
  sbSection(const QString& label, int width, bool resize, bool resizeToFit, bool clickable, const QString& helpTag,
            bool hoverHighlight, const QString& hoverColor, const QString& bgColor, bool hasMenu);

  QString label;
  int width = 0;
  bool resize = false;
  bool resizeToFit = false;  // widen at once to the text's width plus 30 instead of in steps
  int startWidth = 0;        // a resizable section narrows back to it
  int left = 0;              // its left edge, written by every sections paint; the hit test reads it
  QString helpTag;
  bool clickable = false;
  QString bgColor;     // "Grey" (any case) gives the grey highlight, anything else the purple one
  QString hoverColor;  // kept, never drawn
  bool hoverHighlight = false;  // always drawn on its highlight, in white bold text
  bool hasMenu = false;
};

class StatusBarClass : public picCanvas {
  Q_OBJECT
 public:
  using Section = sbSection;

  explicit StatusBarClass(QWidget* parent = nullptr);

  // ---- Progress ----
  // Keeps the value at or below the maximum; redraws each time it has risen by the redraw step,
  // and at the maximum.
  void setValue(int v);
  int getValue() const { return value_; }
  int value() const { return value_; }
  // Also sets the redraw step: 1 up to 200, else a 200th of the maximum.
  void setMaximum(int m);
  int getMaximum() const { return maximum_; }
  int maximum() const { return maximum_; }
  void setShowPercent(bool b);
  bool getShowPercent() const { return showPercent_; }
  void setTextSize(int n);
  int getTextSize() const { return textSize_; }
  // Clears the control and starts a progress run at value 0; the maximum stays.
  void reset();

  // ---- Label and sections; a position counts sections from the right edge, from 1 ----
  // Position 0: the bar's own label; n: section n when it exists. Always leaves progress mode.
  void setLabel(const QString& text, int position);
  // Appends when `position` is beyond the last section, else overwrites section `position`.
  void addSection(const QString& label, int position, int width, bool resize, bool resizeToFit, bool clickable,
                  const QString& helpTag, bool hoverHighlight, const QString& hoverColor, const QString& bgColor,
                  bool hasMenu);
  // Removes every section; changeColor picks the purple scheme.
  void resetSections(bool changeColor);
  // Widens or narrows section `position` for a new label, measured in 12-pixel "System".
  void checkSize(const QString& text, int position);
  // The text fitted to its room, cut after the character that crosses it and ended with "...";
  // measured in g's current font.
  QString truncateLabel(QPainter& g, const QString& text, int position) const;

  // ---- Painting ----
  // Composes the face and shows it.
  void updateCanvas();
  // The bar's gradient, purple or grey by changeColor, the size of the control.
  QImage createBackground() const;
  // The highlight of section `index` (from 0) with its arrow; `b` changes nothing.
  QImage getSectionBG(int index, bool b) const;
  // The face as last composed.
  const QImage& face() const { return face_; }
  // How often a change of the model has redrawn the bar.
  int redraws() const { return redraws_; }

  // ---- Hover and clicks ----
  // The clickable section at x (both ends inclusive): sets clickedLabel and sectionIndex.
  bool inBounds(int x);
  // Shows or withdraws the help text of the clickable section at currentX.
  void setMessage();

  bool ProgressActive = false;
  bool changeColor = false;
  QString clickedLabel;
  bool messageOn = false;
  int currentX = 0;
  int sectionIndex = 0;
  int lastSectionIndex = 0;
  QString textFont = QStringLiteral("Arial");

  // The bar's contents, for the services that relabel it and for tests.
  QString label() const { return label_; }
  int sectionCount() const { return int(sections_.size()); }
  // Section n counted from 1, as addSection and setLabel count.
  const Section& section(int position) const { return sections_[position - 1]; }
  // Left edge of section n (from 1) for the bar's present width.
  int sectionLeft(int position) const;

  // Raised on a mouse-up over a clickable section, with its label and help tag.
  std::function<void(StatusBarClass* bar, const QString& label, const QString& helpTag)> MouseClick;
  // Shows a section's help text in place of the label; the main window sends it to its bar.
  std::function<void(StatusBarClass* bar, const QString& text)> HelpTagText;
  // The help text is over: the main window rebuilds its bar.
  std::function<void(StatusBarClass* bar)> HelpTagEnd;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  // Composes the face into face_; false when a progress run at 0 leaves it as it was.
  bool compose();
  void composeProgress(QImage& background) const;
  void composeSections(QImage& background);
  void drawBarLabel(QPainter& g, const QString& text, int y) const;
  int totalWidth() const;

  QString label_;
  QVector<Section> sections_;
  int value_ = 0;
  int maximum_ = 100;
  bool showPercent_ = false;
  int textSize_ = 12;
  int increment_ = 0;
  int incrementValue_ = 0;
  QImage face_;
  bool fresh_ = false;  // face_ was composed for the model as it is
  int redraws_ = 0;
};
