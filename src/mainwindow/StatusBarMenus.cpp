// The status bar's two clickable sections: the element at the caret, whose menu changes the
// element of the selected paragraphs, and the view's zoom, whose menu zooms the view's editor and
// keeps the choice in the settings.
#include <QCursor>
#include <QMenu>

#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "controls/PagePanel.h"
#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "mainwindow/MenuCommands.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/RuntimeException.h"

namespace {

const QString kPageWidth = QStringLiteral("Page Width");

QAction* popUp(QMenu& menu) {
  if (MenuCommands::popupMenuHook) return MenuCommands::popupMenuHook(menu);
  return menu.exec(QCursor::pos());
}

// "75%" for 0.75: the zoom times 100 as a single-precision number, whole values without a point.
QString zoomText(float zoom) { return QString::number(double(float(zoom * 100.0f))) + QLatin1Char('%'); }

}  // namespace

void OutlineWindow::StatusBar_MouseClick(StatusBarClass*, const QString&, const QString& helpTag) {
  TW_TRAIL("OutlineWindow.StatusBar.MouseClick");
  if (!Methods::Controls) return;
  SaveData();
  const int view = tabsPanel_->Value();
  if (helpTag == QLatin1String("Change Element")) {
    auto target = [&]() -> CanvasField* {
      if (view == 1 && scriptField_->ScriptFormat) return scriptField_;
      if (view == 5 && scratchPadField_->ScriptFormat) return scratchPadField_;
      return nullptr;
    };
    CanvasField* field = target();
    if (!field) return;
    const QString current = UtilityModule::GetElementAsString(field->SelElement);
    QMenu menu(this);
    for (int kind = 0; kind <= 7; ++kind) {
      const QString caption = UtilityModule::GetElementAsString(kind);
      QAction* a = menu.addAction(caption);
      a->setData(QString::number(kind));
      a->setCheckable(true);
      a->setChecked(caption == current);
    }
    QAction* chosen = popUp(menu);
    if (!chosen || chosen->text() == current) return;
    if (CanvasField* again = target()) again->setElement(chosen->data().toString().toInt());
    return;
  }
  if (helpTag != QLatin1String("Change Zoom")) return;

  PrefContainer* prefs = App::prefs();
  const auto pref = [prefs](const char* key) { return prefs ? prefs->GetString(QString::fromLatin1(key)) : QString(); };
  const auto pageWidthMode = [&](const QString& fileValue, const char* key) {
    return fileValue == kPageWidth || (fileValue.isEmpty() && pref(key) == kPageWidth);
  };
  CanvasField* field = nullptr;
  QString current;
  bool offersPageWidth = false;
  const char* key = nullptr;
  QString* fileValue = nullptr;
  switch (view) {
    case 0:
      field = sceneField_;
      key = "OutlineZoom";
      break;
    case 1:
      field = scriptField_;
      offersPageWidth = true;
      key = "ScriptZoom";
      fileValue = &fileScriptZoom;
      break;
    case 2:
      field = notesField_;
      key = "NotesZoom";
      break;
    case 3:
      field = glossaryField_;
      key = "GlossaryZoom";
      break;
    case 4:
      field = tpField_;
      offersPageWidth = true;
      key = "TitlePageZoom";
      fileValue = &fileTitlePageZoom;
      break;
    case 5:
      field = scratchPadField_;
      offersPageWidth = scratchPadField_->ScriptFormat;
      key = offersPageWidth ? "ScratchPadScriptZoom" : "ScratchPadZoom";
      fileValue = offersPageWidth ? &fileScratchPadScriptZoom : &fileScratchPadZoom;
      break;
    default:
      return;
  }
  current = zoomText(field->Zoom);
  if (offersPageWidth && fileValue && pageWidthMode(*fileValue, key)) current = kPageWidth;
  // With no note open the scratch pad shows the zoom its notes will take.
  if (view == 5 && scratchPadField_->ReadOnly) current = pref("ScratchPadZoom");

  QMenu menu(this);
  QStringList captions = {QStringLiteral("75%"), QStringLiteral("100%"), QStringLiteral("125%"),
                          QStringLiteral("150%"), QStringLiteral("200%")};
  if (offersPageWidth) captions.append(kPageWidth);
  bool anyChecked = false;
  for (const QString& caption : captions) {
    QAction* a = menu.addAction(caption);
    a->setData(QString(caption).remove(QLatin1Char('%')));
    a->setCheckable(true);
    a->setChecked(caption == current);
    anyChecked = anyChecked || caption == current;
  }
  menu.addSeparator();
  QAction* custom = menu.addAction(QStringLiteral("Custom"));
  custom->setCheckable(true);
  custom->setChecked(!anyChecked);
  QAction* chosen = popUp(menu);
  if (!chosen) return;
  if (chosen == custom) {
    showCommandWindow(QStringLiteral("FontWindow"));
    return;
  }
  float factor = 1.0f;
  QString stored;
  if (chosen->data().toString() == kPageWidth) {
    // The script page with its border, whichever view offers the choice.
    const int room = int(scriptField_->PageWidth + 2.5 * scriptField_->BorderOffset);
    const int width = scriptEditorWidth();
    factor = room > 0 && width > 0 ? float(double(width) / double(room)) : 1.0f;
    stored = kPageWidth;
  } else {
    factor = float(chosen->data().toString().toDouble() / 100.0);
    stored = chosen->data().toString() + QLatin1Char('%');
  }
  if (factor == field->Zoom) return;
  field->setZoom(factor);
  Methods::ProjectModified = true;
  if (view == 0) titleField_->setZoom(factor);
  if (prefs) prefs->PutString(QString::fromLatin1(key), stored);
  // The setting now rules the view, also when the zooms are applied again.
  if (fileValue) fileValue->clear();
}
