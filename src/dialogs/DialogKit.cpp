#include "dialogs/DialogKit.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"

namespace DialogKit {

namespace {

template <class W>
W* placed(W* widget, const char* name, const QRect& r, int pixels) {
  widget->setObjectName(QString::fromLatin1(name));
  if (pixels > 0) setPixelFont(widget, pixels);
  widget->setGeometry(r);
  return widget;
}

}  // namespace

void setPixelFont(QWidget* widget, int pixels) {
  QFont f = widget->font();
  f.setPixelSize(pixels);
  widget->setFont(f);
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QRect& r, int pixels) {
  auto* b = placed(new QPushButton(caption, parent), name, r, pixels);
  b->setAutoDefault(false);
  return b;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& r, int pixels) {
  return placed(new QLabel(text, parent), name, r, pixels);
}

QRadioButton* radio(QWidget* parent, const char* name, const QString& caption, const QRect& r, int pixels) {
  return placed(new QRadioButton(caption, parent), name, r, pixels);
}

QCheckBox* check(QWidget* parent, const char* name, const QString& caption, const QRect& r, int pixels) {
  return placed(new QCheckBox(caption, parent), name, r, pixels);
}

QFrame* separator(QWidget* parent, const char* name, const QRect& r) {
  auto* s = placed(new QFrame(parent), name, r, 0);
  s->setFrameShape(QFrame::HLine);
  s->setFrameShadow(QFrame::Sunken);
  return s;
}

CanvasField* lineField(QWidget* parent, const char* name, const QRect& r, int limit) {
  auto* f = placed(new CanvasField(parent), name, r, 0);
  f->TextFont = QStringLiteral("System");
  f->TextSize = 12;
  f->Limit = limit;
  f->Multiline = false;
  f->CenterVertical = true;
  f->AllowSelection = true;
  f->AcceptTabs = false;
  f->setFocusPolicy(Qt::StrongFocus);
  return f;
}

void frameDialog(QWidget* dialog, const char* name, const QString& title, int width, int height) {
  dialog->setObjectName(QString::fromLatin1(name));
  dialog->setWindowTitle(title);
  dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  dialog->setFixedSize(width, height);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
}

QWidget* mainWindowOrNull() { return OutlineWindow::exists() ? OutlineWindow::instance() : nullptr; }

}  // namespace DialogKit
