#include "dialogs/ScratchPadWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/Methods.h"
#include "editor/CanvasField.h"

ScratchPadWindow::ScratchPadWindow(CanvasField* source, QWidget* parent)
    : PaletteHidingDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  request_.source = source;
  if (source && source->TextSelected) {
    request_.start = source->SelStart;
    request_.length = source->SelLength;
    request_.text = source->SelText;
    request_.style = source->getStyleSelected();
  }
  setObjectName(QStringLiteral("ScratchPadWindow"));
  setWindowTitle(QStringLiteral("Send To Scratch Pad"));
  setModal(true);
  setFixedSize(320, 190);

  auto* titleLabel = new QLabel(QStringLiteral("Note Title:"), this);
  titleLabel->setGeometry(20, 20, 90, 22);
  NoteTitleField = new QLineEdit(QStringLiteral("New Note"), this);
  NoteTitleField->setObjectName(QStringLiteral("NoteTitleField"));
  NoteTitleField->setGeometry(110, 20, 190, 22);
  NoteTitleField->setMaxLength(300);
  NoteTitleField->selectAll();

  auto* categoryLabel = new QLabel(QStringLiteral("Category:"), this);
  categoryLabel->setGeometry(20, 54, 90, 22);
  CategoryMenu = new QComboBox(this);
  CategoryMenu->setObjectName(QStringLiteral("CategoryMenu"));
  CategoryMenu->setGeometry(110, 54, 190, 24);
  for (const char* name : {"General Notes", "Character Notes", "Script Snippets", "Story Ideas", "Plot Lines",
                           "Development Notes", "Research Notes"})
    CategoryMenu->addItem(QString::fromLatin1(name));

  CopyRadioButton = new QRadioButton(QStringLiteral("Copy Selected Text"), this);
  CopyRadioButton->setObjectName(QStringLiteral("CopyRadioButton"));
  CopyRadioButton->setGeometry(110, 88, 190, 20);
  CopyRadioButton->setChecked(true);
  CutRadioButton = new QRadioButton(QStringLiteral("Cut Selected Text"), this);
  CutRadioButton->setObjectName(QStringLiteral("CutRadioButton"));
  CutRadioButton->setGeometry(110, 110, 190, 20);

  CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
  CancelButton->setObjectName(QStringLiteral("CancelButton"));
  CancelButton->setGeometry(130, 148, 80, 26);
  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  OKButton->setGeometry(220, 148, 80, 26);
  OKButton->setDefault(true);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(OKButton, &QPushButton::clicked, this, [this] { ok(); });
  NoteTitleField->setFocus();
}

void ScratchPadWindow::ok() {
  const QString title = NoteTitleField->text().trimmed();
  if (title.isEmpty()) {
    Methods::showMsgBox(QStringLiteral("No Title Selected"), QStringLiteral("No Title Selected"),
                        QStringLiteral("Please enter a title for your note."), 1, QStringLiteral("&OK"), this, false);
    return;
  }
  request_.title = title;
  request_.category = CategoryMenu->currentText();
  request_.cut = CutRadioButton->isChecked();
  // The dialog is gone before anything changes.
  accept();
  if (send) send(request_);
}
