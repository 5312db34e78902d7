#pragma once
// The main window's status bar: a general label at the left and a row of sections drawn from the
// right edge leftwards, or, while a long operation runs, a progress strip.

#include <QString>
#include <QVector>
#include <QWidget>
#include <functional>

class StatusBarClass : public QWidget {
  Q_OBJECT
 public:
  struct Section {
    QString label;
    int width = 0;
    int startWidth = 0;
    bool resize = false;
    bool resizeToFit = false;
    bool clickable = false;
    QString helpTag;
    bool hoverHighlight = false;
    QString hoverColor;
    QString bgColor;
    bool hasMenu = false;
  };

  explicit StatusBarClass(QWidget* parent = nullptr);

  // Appends a section when fewer than `position` exist, else overwrites section `position` (from 1).
  void addSection(const QString& label, int position, int width, bool resize, bool resizeToFit, bool clickable,
                  const QString& helpTag, bool hoverHighlight, const QString& hoverColor, const QString& bgColor,
                  bool hasMenu);
  // Position 0: the general label; n: the label of section n when it exists. Leaves the progress display.
  void setLabel(const QString& label, int position);
  // Removes every section; changeColor draws the separators purple instead of grey.
  void resetSections(bool changeColor);
  // Switches to the progress display at value 0.
  void reset();
  void setValue(int n);
  void setMaximum(int n);
  int value() const { return value_; }
  int maximum() const { return maximum_; }

  bool ProgressActive = false;

  // The bar's contents, for the services that relabel it and for tests.
  QString label() const { return label_; }
  int sectionCount() const { return int(sections_.size()); }
  // Section n counted from 1, as addSection and setLabel count.
  const Section& section(int position) const { return sections_[position - 1]; }
  // Left edge of section n (from 1) in the bar's coordinates.
  int sectionLeft(int position) const;

  // Raised on a mouse-up over a clickable section.
  std::function<void(StatusBarClass* bar, const QString& label, const QString& helpTag)> MouseClick;
  // Raised once for each clickable section the mouse enters, with its help tag: the host shows it
  // as a passing message.
  std::function<void(StatusBarClass* bar, const QString& text)> HelpTagText;
  // Raised when that passing message is over: the mouse is over no clickable section any more, or
  // has left the bar.
  std::function<void(StatusBarClass* bar)> HelpTagEnd;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void checkSize(Section& section);
  int clickableSectionAt(int x) const;
  void endHelpTag();
  int totalWidth() const;
  QFont labelFont() const;

  QString label_;
  QVector<Section> sections_;
  bool changeColor_ = false;
  int value_ = 0;
  int maximum_ = 100;
  int redrawStep_ = 1;
  int stepCounter_ = 0;
  bool showPercent_ = false;
  int hovered_ = -1;         // index of the clickable section whose help tag shows
  bool showingHelp_ = false;
};
