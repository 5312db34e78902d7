#pragma once
// The set-up shared by the import fuzz targets: an offscreen application with the real main
// window, each input written to a file and imported through the whole run, and the checks every
// run must pass: no busy flag left set, and every style string written reads back.
#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>

#include "app/App.h"
#include "app/Methods.h"
#include "editor/CanvasFieldGlobals.h"
#include "import/ImportModule.h"
#include "mainwindow/OutlineWindow.h"
#include "undo/UndoableListbox.h"

namespace importharness {

inline QTemporaryDir* folder = nullptr;

inline void start(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(*argc, *argv);
  QStandardPaths::setTestModeEnabled(true);
  App::instance()->mPrefs = App::instance()->MakePreferences();
  Methods::msgBoxHook = [](const Methods::MsgBoxRequest&) {};
  CanvasFieldGlobals::screenDPI = 72;
  folder = new QTemporaryDir;
  OutlineWindow::instance()->setControls();
  OutlineWindow::instance()->NewFile();
}

// A style string's records: a position within the text (or one past it), "|", 27 flag
// characters, "¬"; positions never go back.
inline bool readsBack(const QString& text, const QString& style) {
  int last = 0;
  for (const QString& record : style.split(QChar(0x00AC), Qt::SkipEmptyParts)) {
    bool ok = false;
    const int position = record.section(QLatin1Char('|'), 0, 0).toInt(&ok);
    if (!ok || position < 1 || position > text.size() + 1 || position < last) return false;
    if (record.section(QLatin1Char('|'), 1).size() != 27) return false;
    last = position;
  }
  return true;
}

// Imports the bytes as a file of the name and type; false when a check failed.
inline bool importChecked(const uint8_t* data, size_t size, const char* name, const char* type, const char* encoding,
                          bool outline, bool split) {
  const QString path = folder->filePath(QString::fromLatin1(name));
  {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) std::abort();
    f.write(reinterpret_cast<const char*>(data), qint64(size));
  }
  ImportModule::importFile = path;
  ImportModule::importFileType = QString::fromLatin1(type);
  ImportModule::importEncoding = QString::fromLatin1(encoding);
  ImportModule::importOutline = outline;
  ImportModule::splitImportData = split;
  ImportModule::Import();
  if (Methods::ProcessingData) return false;
  UndoableListbox* list = OutlineWindow::instance()->OutlineList();
  if (list->ListCount() < 1) return false;
  for (int r = 0; r < list->ListCount(); ++r) {
    if (!readsBack(list->Cell(r, 1), list->Cell(r, 2)) || !readsBack(list->Cell(r, 3), list->Cell(r, 4)) ||
        !readsBack(list->Cell(r, 6), list->Cell(r, 7)))
      return false;
  }
  return true;
}

inline void importOne(const uint8_t* data, size_t size, const char* name, const char* type, const char* encoding,
                      bool outline, bool split) {
  if (!importChecked(data, size, name, type, encoding, outline, split)) std::abort();
}

}  // namespace importharness
