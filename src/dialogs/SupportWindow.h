#pragma once
// The Support window: the running version, how to reach support, and the error log while a crash
// report is recent.

#include <QDateTime>
#include <QLabel>
#include <QUrl>

#include "dialogs/PaletteHidingDialog.h"

class QPushButton;

// A label that opens a link when clicked and lights up under the pointer.
class LinkLabel : public QLabel {
  Q_OBJECT
 public:
  LinkLabel(QWidget* parent, const QString& text, const QUrl& target);
  QUrl target;
  // Whether the pointer is over it: purple and underlined, else blue and plain.
  void setHot(bool hot);

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
};

class SupportWindow : public PaletteHidingDialog {
  Q_OBJECT
 public:
  static SupportWindow* instance();
  static bool exists();

  // "Version:   " and the three numbers joined by ".".
  static QString versionLine(int major, int minor, int bug);
  // Whether a log last written at `modified` is recent enough to offer: under 30 whole days old
  // (a time in the future counts as recent).
  static bool logIsRecent(const QDateTime& modified, const QDateTime& now);
  // The support address this build carries; "" when none.
  static QString supportAddress();

  QLabel* StaticText1;
  QLabel* VersionText;
  QLabel* StaticText4;
  QLabel* StaticText5;
  QLabel* StaticText6;
  QLabel* StaticText7;
  QPushButton* OKButton;
  LinkLabel* EmailText;
  LinkLabel* WebText;
  QPushButton* LogButton;

  void LogButton_Action();

  explicit SupportWindow(QWidget* parent);
  ~SupportWindow() override;

 private:
  void Event_Open();
};
