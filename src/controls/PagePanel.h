#pragma once
// A stack of pages of which one shows; Value is the visible page, counted from 0.

#include <QStackedWidget>

class PagePanel : public QStackedWidget {
  Q_OBJECT
 public:
  explicit PagePanel(QWidget* parent = nullptr) : QStackedWidget(parent) {}
  int Value() const { return currentIndex(); }
  void setValue(int page) { setCurrentIndex(page); }
};
