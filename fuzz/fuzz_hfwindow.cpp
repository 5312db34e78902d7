// Arbitrary texts under the header and footer keys (sizes, margins, texts and style strings, as a
// hand-edited preference file or a damaged project brings them), then the Headers & Footers
// dialog opened and confirmed on a main window with a script: nothing may crash or hang, and
// every line stands between its margins, shrunk to the least size where nothing narrower exists.
#include <QApplication>
#include <QLineEdit>
#include <cstdlib>

#include "MainWindowHarness.h"
#include "app/App.h"
#include "app/PrefContainer.h"
#include "dialogs/HFWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"

namespace {

OutlineWindow* window = nullptr;

const char* const kKeys[] = {
    "ScriptHeader",     "ScriptFooter",     "OutlineHeader",   "OutlineFooter",    "NotesHeader",
    "NotesFooter",      "ScriptHProps",     "ScriptFProps",    "OutlineHProps",    "OutlineFProps",
    "NotesHProps",      "NotesFProps",      "ScriptHLM",       "ScriptHRM",        "ScriptFLM",
    "ScriptFRM",        "OutlineHLM",       "OutlineHRM",      "OutlineFLM",       "OutlineFRM",
    "NotesHLM",         "NotesHRM",         "NotesFLM",        "NotesFRM",         "ScriptHFontSize",
    "ScriptFFontSize",  "OutlineHFontSize", "OutlineFFontSize", "NotesHFontSize",  "NotesFFontSize",
    "OutlineHFDefaultMargins", "NotesHFDefaultMargins", "ScriptShowHeader", "ScriptShowFooter",
    "ScriptHOnFirstPage", "ScriptFOnFirstPage", "ScriptHFirstPage"};

// The line's width against the room between its margins, as the dialog measures it.
bool fits(const CanvasField* f) {
  qint64 width = 0;
  for (int i = 1; i <= f->Text.size(); ++i) width += f->getStringWidth(i, false);
  return width < f->PageWidth - f->getLeftMargin() - f->getRightMargin();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  window = fuzzharness::startMainWindow(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QStringList texts = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size)).split(QLatin1Char('\n'));
  PrefContainer& prefs = *App::instance()->mPrefs;
  for (int i = 0; i < int(std::size(kKeys)) && i < texts.size(); ++i)
    prefs.PutString(QString::fromLatin1(kKeys[i]), texts.at(i));

  HFWindow* dialog = HFWindow::instance();
  for (CanvasField* f : {dialog->ScriptHField, dialog->ScriptFField, dialog->OutlineHField, dialog->OutlineFField,
                         dialog->NotesHField, dialog->NotesFField}) {
    if (f->TextSize < 1 || f->TextSize > HFWindow::kLargestSize) std::abort();
    if (f->PageWidth - f->getLeftMargin() - f->getRightMargin() < 1) std::abort();
    if (!fits(f) && f->TextSize != 1) std::abort();
  }
  // A first page the dialog refuses is put right as the writer would.
  dialog->ScriptFirstPageField->setText(QStringLiteral("1"));
  dialog->OKButton_Action();
  if (dialog->result() != QDialog::Accepted) std::abort();
  delete dialog;
  QApplication::processEvents();
  return 0;
}
