// The import run: reads the chosen file, refuses with a message what yields nothing importable,
// and otherwise replaces the open project by a new untitled one built from the text.

#include <QApplication>
#include <QFileInfo>

#include "app/App.h"
#include "app/Methods.h"
#include "app/UtilityModule.h"
#include "app/UtilityText.h"
#include "controls/Canvas.h"
#include "controls/PagePanel.h"
#include "controls/WindowSplitter.h"
#include "dialogs/ImportWindow.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/CanvasFieldTimers.h"
#include "import/ImportModule.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/RuntimeException.h"
#include "platform/ScopedFlag.h"

namespace ImportModule {

namespace {

QString decodeAscii(const QByteArray& bytes) {
  QString out(bytes.size(), Qt::Uninitialized);
  QChar* d = out.data();
  for (const char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    *d++ = b < 128 ? QChar(char16_t(b)) : QChar(QChar::ReplacementCharacter);
  }
  return out;
}

void refuse(const QString& message, const QString& explanation) {
  Methods::showMsgBox(QStringLiteral("File Import Failed"), message, explanation, 0, QStringLiteral("&OK"),
                      ImportWindow::existing(), false);
}

// Pauses the script editor's caret while the run rebuilds the project, and lets it blink again
// afterwards when the Script view shows, however the run ends.
class CaretPause {
 public:
  explicit CaretPause(OutlineWindow* w) : w_(w) {
    if (w_->TabsPanel()->Value() == 1 && w_->ScriptField()->myTimer) w_->ScriptField()->myTimer->stop();
  }
  ~CaretPause() {
    CanvasField* script = w_->ScriptField();
    if (w_->TabsPanel()->Value() == 1 && script->myTimer && script->hasFocus()) script->myTimer->start();
  }

 private:
  OutlineWindow* w_;
};

struct WaitCursor {
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

// The project's name: the file's name before its first point, "Imported File" without one.
QString projectName(const QString& file) {
  const QString name = QFileInfo(file).fileName();
  const qsizetype point = name.indexOf(QLatin1Char('.'));
  return point >= 0 ? name.left(point) : QStringLiteral("Imported File");
}

bool hasContent(const QString& text) {
  for (const QChar c : text)
    if (!c.isSpace() && c.unicode() >= 32) return true;
  return false;
}

}  // namespace

QString decodePlainText(const QByteArray& bytes, const QString& encoding) {
  constexpr auto CI = Qt::CaseInsensitive;
  if (encoding.compare(QLatin1String("Windows Latin1"), CI) == 0)
    return UtilityModule::convertText(UtilityModule::decodeBytes(bytes, QStringLiteral("windows-1252")));
  if (encoding.compare(QLatin1String("Mac Roman"), CI) == 0)
    return UtilityModule::convertText(UtilityModule::decodeBytes(bytes, QStringLiteral("macintosh")));
  if (encoding.compare(QLatin1String("UTF-8"), CI) == 0) {
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return UtilityModule::convertText(text);
  }
  return UtilityModule::convertText(decodeAscii(bytes));
}

void Import() {
  TW_TRAIL("Import File: Failed - ImportModule.Import");
  OutlineWindow* w = OutlineWindow::instance();
  CaretPause caret(w);
  WaitCursor wait;

  QString text;
  bool fileInUse = false;
  const QFileInfo info(importFile);
  if (!importFile.isEmpty() && info.exists()) {
    if (!info.isReadable()) {
      fileInUse = true;
    } else if (importFileType == QLatin1String("PDF")) {
      text = GetPDFText();
    } else if (importFileType == QLatin1String("RTF")) {
      text = GetRTFText();
    } else {
      QFile file(importFile);
      if (file.open(QIODevice::ReadOnly))
        text = decodePlainText(file.readAll(), importEncoding);
      else
        fileInUse = true;
    }
  }

  ScopedFlag processing(Methods::ProcessingData, true, false);
  const QString failed = QStringLiteral("File Import Failed");
  if (importFileType == QLatin1String("PDF") && text == QLatin1String("<EXTRACTION NOT ALLOWED>")) {
    refuse(QStringLiteral("PDF Import Failed"), QStringLiteral("Extracting content from this document is not allowed."));
    return;
  }
  if (importFileType == QLatin1String("PDF") && text == QLatin1String("<PASSWORD REQUIRED>")) {
    refuse(QStringLiteral("PDF Import Failed"), QStringLiteral("A password is required to open this document."));
    return;
  }
  const bool binary = importFileType == QLatin1String("TXT") && text.contains(QChar(0));
  // A text of nothing but white space and control characters would replace the project by an
  // empty one: it is refused like an empty file, and the open project stays.
  if (!binary && !hasContent(text)) text.clear();
  if (text.isEmpty() || binary) {
    if (binary)
      refuse(failed, QStringLiteral("Tellwick cannot import binary files, only plain text files."));
    else if (fileInUse)
      refuse(failed, QStringLiteral("Please ensure the file is not being used by another application."));
    else
      refuse(failed, QStringLiteral("There is no data to import."));
    return;
  }

  resetForImport();
  parseData(text);

  UndoableListbox* list = w->OutlineList();
  bool noData = false;
  if (list->ListCount() == 0) {
    list->AddRow(QStringLiteral("1."));
    noData = true;
  }
  list->setListIndex(0);
  w->setFonts(QString(), false);
  Methods::Steps = list->ListCount();
  Methods::CurrentStep = 1;
  w->setStepCanvas(1);

  const QString name = noData ? QStringLiteral("Untitled Project") : projectName(importFile);
  w->setWindowTitle(QStringLiteral("Tellwick - ") + name);
  Methods::CurrentProject = name;
  Methods::ProjectTitle = name;
  for (QString* s : {&Methods::Author, &Methods::Genre, &Methods::Theme, &Methods::Logline, &Methods::Copyright})
    s->clear();
  Methods::CreationDate = Methods::CurrentDate;
  w->Document.clear();
  w->setWindowFilePath(QString());
  if (splitImportData && w->WindowSplitter1()) w->WindowSplitter1()->setPosition(w->contentWidth() - 258);
  w->setListBoxes();
  w->TabsPanel()->setValue(importOutline ? 0 : 1);
  w->ListPanel()->setValue(0);
  w->setFieldsData(true, true);
  w->resetFieldsData();
  CanvasField* focus = importOutline ? w->SceneField() : w->ScriptField();
  focus->setFocus(Qt::OtherFocusReason);
  CanvasFieldGlobals::WorkingCanvasField = focus;
  w->ActiveField = importOutline ? 2 : 3;
  if (!importOutline) focus->checkStyle();
  if (App::prefBoolean(QStringLiteral("ResetHeaders"), false)) Methods::setHFPrefs(false);
  Methods::ProjectModified = true;
  w->ResetUndo();
  if (noData) {
    refuse(failed, QStringLiteral("There is no data to import."));
  } else if (ImportWindow* dialog = ImportWindow::existing()) {
    dialog->close();
  }
  if (w->ACIcon()) w->ACIcon()->repaint();
  if (w->StepCanvas()) w->StepCanvas()->repaint();
  Methods::setProxyIcon(true);
}

}  // namespace ImportModule
