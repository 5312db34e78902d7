#include "dialogs/ScratchPadWindow.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "app/Methods.h"
#include "controls/PagePanel.h"
#include "dialogs/DialogKit.h"
#include "dialogs/FieldEditShortcuts.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/Keyboard.h"

ScratchPadWindow::ScratchPadWindow(CanvasField* source, QWidget* parent) : PaletteHidingDialog(parent), UndoWindow(0) {
  request_.source = source;
  if (source && source->TextSelected) {
    request_.start = source->SelStart;
    request_.length = source->SelLength;
    request_.text = source->SelText;
    request_.style = source->getStyleSelected();
  }
  DialogKit::frameDialog(this, "ScratchPadWindow", QStringLiteral("Scratch Pad Options"), 367, 148);
  // The caller owns the dialog and reads nothing after it closed; it is not deleted on close.
  setAttribute(Qt::WA_DeleteOnClose, false);
  setModal(true);

  NoteTitleField = DialogKit::lineField(this, "NoteTitleField", {12, 14, 342, 22}, 300);
  NoteTitleField->Padding = 10;
  NoteTitleField->ScriptFormat = false;
  NoteTitleField->Styled = false;
  NoteTitleField->Undoable = true;
  NoteTitleField->ContextMenu = true;
  NoteTitleField->UndoRedoMenu = true;
  NoteTitleField->EditMenu = true;
  NoteTitleField->KeyDown = [this](CanvasField*, const QString& key) { NoteTitleField_KeyDown(key); };

  CategoryMenu = new QComboBox(this);
  CategoryMenu->setObjectName(QStringLiteral("CategoryMenu"));
  CategoryMenu->setGeometry(12, 48, 342, 20);
  DialogKit::setPixelFont(CategoryMenu, 12);
  for (const char* name : {"General Notes", "Character Notes", "Script Snippets", "Story Ideas", "Plot Lines",
                           "Development Notes", "Research Notes"})
    CategoryMenu->addItem(QString::fromLatin1(name));

  CopyRadioButton = DialogKit::radio(this, "CopyRadioButton", QStringLiteral("Copy Selected Text"), {12, 86, 161, 20});
  CopyRadioButton->setChecked(true);
  CutRadioButton = DialogKit::radio(this, "CutRadioButton", QStringLiteral("Cut Selected Text"), {12, 114, 161, 20});
  CancelButton = DialogKit::button(this, "CancelButton", QStringLiteral("&Cancel"), {206, 115, 68, 20}, 12);
  OKButton = DialogKit::button(this, "OKButton", QStringLiteral("&OK"), {286, 115, 68, 20}, 12);
  OKButton->setDefault(true);
  QWidget* order[] = {NoteTitleField, CategoryMenu, CopyRadioButton, CutRadioButton, CancelButton, OKButton};
  for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

  connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Action(); });
  connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Action(); });
  FieldEditShortcuts::install(this, this);
  Event_Open();
}

void ScratchPadWindow::Event_Open() {
  if (!NoteTitleField->isOpened()) NoteTitleField->Event_Open();
  NoteTitleField->setText(QStringLiteral("New Note"), false);
  NoteTitleField->setSelection(1, int(NoteTitleField->Text.size()), true);
  NoteTitleField->setFocus(Qt::OtherFocusReason);
  // From the screenplay, the note is most likely a snippet of it.
  if (OutlineWindow::exists()) {
    OutlineWindow* main = OutlineWindow::instance();
    if (main->TabsPanel()->Value() == 1 && main->ScriptField()->ScriptFormat) CategoryMenu->setCurrentIndex(2);
  }
}

void ScratchPadWindow::NoteTitleField_KeyDown(const QString& key) {
  if (key.size() == 1 && key.at(0).unicode() == Keyboard::Char::Return) OKButton->click();
}

void ScratchPadWindow::CancelButton_Action() { reject(); }

void ScratchPadWindow::OKButton_Action() {
  const QString title = NoteTitleField->Text.trimmed();
  if (title.isEmpty()) {
    Methods::showMsgBox(QStringLiteral("No Title Selected"), QStringLiteral("No Title Selected"),
                        QStringLiteral("Please enter a title for your note."), 0, QStringLiteral("&OK"), this, false);
    return;
  }
  request_.title = title;
  request_.category = CategoryMenu->currentText();
  request_.cut = CutRadioButton->isChecked();
  // The dialog is gone before anything changes.
  accept();
  if (send) send(request_);
}
