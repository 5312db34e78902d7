#pragma once
// A stack of pages of which one shows; Value is the visible page, counted from 0. Change is
// raised after every change of the page, whoever made it.

#include <QStackedWidget>
#include <functional>

class PagePanel : public QStackedWidget {
  Q_OBJECT
 public:
  explicit PagePanel(QWidget* parent = nullptr) : QStackedWidget(parent) {
    connect(this, &QStackedWidget::currentChanged, this, [this](int page) {
      // The page that comes to the front takes the panel's size now, so that its controls are
      // in place before the change handler reads them.
      if (QWidget* w = widget(page)) w->setGeometry(contentsRect());
      if (Change) Change(this);
    });
  }
  // Pages removed while the panel goes raise nothing.
  ~PagePanel() override { blockSignals(true); }
  int Value() const { return currentIndex(); }
  void setValue(int page) {
    if (page != currentIndex() && page >= 0 && page < count() && BeforeChange) BeforeChange(this);
    setCurrentIndex(page);
  }

  // Raised just before setValue turns the page: the widget with the focus is still where it was,
  // before the incoming page may take the focus over.
  std::function<void(PagePanel*)> BeforeChange;
  std::function<void(PagePanel*)> Change;
};
