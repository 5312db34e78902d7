// Message boxes and questions.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "app/MainWindowHost.h"
#include "app/Methods.h"
#include "app/MsgWindow.h"
#include "controls/PagePanel.h"
#include "platform/RuntimeException.h"
#include "undo/SavePrompt.h"

namespace Methods {

bool showMsgBox(const QString& title, const QString& message, const QString& explanation, int iconCode,
                const QString& caption, QWidget* parent, bool showSecondButton) {
  if (msgBoxHook) {
    msgBoxHook(MsgBoxRequest{title, message, explanation, iconCode, caption, parent, showSecondButton});
    return true;
  }
  MsgWindow* box = MsgWindow::instance();
  if (parent) {
    // A sheet of its parent: modal within that window only.
    box->setParent(parent->window(), MsgWindow::boxFlags() | Qt::Sheet);
    box->setWindowModality(Qt::WindowModal);
  } else {
    box->setWindowModality(Qt::ApplicationModal);
  }
  box->setWindowTitle(title);
  box->TitleText->setText(message);
  box->ExplanationText->setText(explanation);
  box->Button1->setText(caption);
  switch (iconCode) {
    case 0: box->setIcon(QStringLiteral("Note")); break;
    case 1: box->setIcon(QStringLiteral("Caution")); break;
    case 2: box->setIcon(QStringLiteral("Stop")); break;
    default: break;
  }
  if (!showSecondButton) box->Button2->setVisible(false);
  box->exec();
  MsgWindow::closeInstance();
  return true;
}

bool Confirm(const QString& key) {
  TW_TRAIL("Methods.Confirm");
  QString message, explanation;
  const MainWindowHost* main = MainWindowHost::current();
  const int view = main ? main->TabsPanel()->Value() : 0;
  auto byView = [view](const char* titlePage, const char* scratchPad, const char* other) {
    return QString::fromUtf8(view == 4 ? titlePage : view == 5 ? scratchPad : other);
  };
  if (key == QLatin1String("SpellCheck")) {
    message = QStringLiteral("Finshed Checking Selection");
    explanation = byView("Continue to end of Title Page?", "Continue to end of Notes?", "Continue to end of Outline?");
  } else if (key == QLatin1String("SpellCheckStart")) {
    message = QStringLiteral("Finshed checking from original caret position.");
    explanation = byView("Spell Check from start of Title Page?", "Spell Check from start of Notes?",
                         "Spell Check from start of Outline?");
  } else if (key == QLatin1String("DeleteScene")) {
    message = QStringLiteral("Delete Current Scene.");
    explanation = QStringLiteral("Do you want to delete the selected text?");
  }
  QMessageBox box(QApplication::activeWindow());
  box.setWindowModality(Qt::ApplicationModal);
  box.setIcon(QMessageBox::Question);
  box.setWindowTitle(QString());
  QPushButton* yes = box.addButton(QStringLiteral("Yes"), QMessageBox::AcceptRole);
  QPushButton* no = box.addButton(QStringLiteral("No"), QMessageBox::RejectRole);
  box.setDefaultButton(yes);
  box.setEscapeButton(no);
  box.setText(message);
  box.setInformativeText(explanation);
  box.exec();
  return box.clickedButton() == yes;
}

int SaveChanges(const QString& question) {
  TW_TRAIL("Methods.SaveChanges");
  SavePrompt* prompt = SavePrompt::instance();
  prompt->PromptText->setText(question);
  showWindow(prompt, true);
  const int answer = prompt->ButtonPressed;
  // The next question gets a fresh dialog.
  SavePrompt::closeInstance();
  return answer;
}

}  // namespace Methods
