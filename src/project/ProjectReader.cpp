#include "project/ProjectReader.h"

#include <QFile>
#include <QFileInfo>

#include "app/Methods.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "platform/ScopedFlag.h"
#include "app/App.h"
#include "controls/StatusBarClass.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/RuntimeException.h"
#include "project/ProjectFile.h"
#include "project/ProjectSections.h"
#include "undo/UndoableListbox.h"
#include "mainwindow/ScratchPad.h"

namespace ProjectReader {
namespace {

void message(const QString& text, const QString& explanation = {}) {
  Methods::showMsgBox(text, text, explanation, 1, QStringLiteral("&OK"), nullptr, false);
}

}  // namespace

void redrawWorkingField() {
  CanvasField* working = CanvasFieldGlobals::WorkingCanvasField;
  if (!working) return;
  ScopedFlag spell(working->updateSpell);
  working->redrawField(true);
}

namespace {

void defaultSetFieldsData(ProjectViews& v) {
  const int row = v.OutlineList ? v.OutlineList->ListIndex() : -1;
  struct Slot {
    CanvasField* editor;
    int column;
  } slots[] = {{v.TitleField, 1}, {v.SceneField, 3}, {v.ScriptField, 6}, {v.NotesField, 8}};
  for (const Slot& s : slots) {
    if (!s.editor) continue;
    if (row < 0) {
      s.editor->reset();
      continue;
    }
    s.editor->setTextAndStyle(v.OutlineList->Cell(row, s.column), v.OutlineList->Cell(row, s.column + 1));
  }
}

void emptyViews(ProjectViews& v) {
  for (ListBox* list : {static_cast<ListBox*>(v.OutlineList), v.SceneList, static_cast<ListBox*>(v.ScratchPadList)})
    if (list) list->DeleteAllRows();
  for (CanvasField* e : {v.TitleField, v.SceneField, v.ScriptField, v.NotesField, v.ScratchPadField})
    if (e) e->reset();
}

// Where the focus goes and which view shows for an active-field code.
void chooseView(ProjectViews& v, int code, const QString& callKind) {
  CanvasField* const editors[] = {nullptr,         v.TitleField, v.SceneField, v.ScriptField,
                                  v.NotesField,    v.GlossaryField, v.TPField, v.ScratchPadField};
  static const int views[] = {0, 0, 0, 1, 2, 3, 4, 5};
  // At start-up the Title Page waits for the divider's first placing, which its layout changes;
  // a window already shown has had it.
  const bool shown = OutlineWindow::exists() && OutlineWindow::instance()->isVisible();
  if (code == 6 && callKind == QLatin1String("ClickedFile") && !shown) {
    Methods::setTitlePageFromFile = true;
    return;
  }
  if (code >= 1 && code <= 7) {
    v.TabsPanel = views[code];
    v.focusField = editors[code];
    v.ActiveField = code;
    return;
  }
  v.TabsPanel = 0;
  const bool empty = (!v.TitleField || v.TitleField->Text.isEmpty()) && (!v.SceneField || v.SceneField->Text.isEmpty());
  v.focusField = empty ? v.TitleField : v.SceneField;
  v.ActiveField = empty ? 1 : 2;
}

void rebuild(const QStringList& s, const QString& callKind, ProjectViews& v, const Hooks& hooks) {
  TW_TRAIL("Methods.OpenOutline");
  using ProjectFile::number;
  Methods::setProjectData(s.at(0));
  emptyViews(v);
  if (OutlineWindow::exists()) {
    Methods::ShowStatusBar(false);
    OutlineWindow::instance()->StatusBar()->setMaximum(std::max(number(s.at(1)), 0));
  }
  ProjectSections::setSteps(v.OutlineList, s.at(1), s.at(6));
  ProjectSections::applySettingsStep1(v, s.at(14));
  Methods::setElements(s.at(9), v.ScriptField);
  Methods::setHFData(s.at(10), v.ScriptField);
  Methods::setLayout(s.at(12), v.ScriptField, v.TPField);
  Methods::setMCData(s.at(11), v.ScriptField);
  Methods::setAC(s.at(13));
  ProjectSections::applySettingsStep2(v, s.at(14));
  ProjectSections::setFonts(v, s.at(15), false);
  ProjectSections::setTitlePage(v, s.at(7));
  ScratchPad::readSection(v, s.at(8));

  const int rows = v.OutlineList ? v.OutlineList->ListCount() : 0;
  const int selected = number(s.at(2));
  if (v.OutlineList) v.OutlineList->setListIndex(selected >= 0 && selected <= rows - 1 ? selected : rows - 1);
  Methods::CurrentStep = (v.OutlineList ? v.OutlineList->ListIndex() : -1) + 1;
  if (v.GlossaryList) {
    const int term = number(s.at(3));
    v.GlossaryList->setListIndex(term >= 0 && term <= v.GlossaryList->ListCount() - 1 ? term : 0);
  }
  OutlineWindow::zoomViews(v, true, s.at(14));
  if (hooks.setFieldsData)
    hooks.setFieldsData();
  else
    defaultSetFieldsData(v);
  chooseView(v, number(s.at(4)), callKind);
  if (v.ListPanel != 0 && v.TabsPanel != 3 && v.TabsPanel != 4 && v.TabsPanel != 5) v.ListPanel = 0;
  CanvasFieldGlobals::ACColor = App::prefColor(QStringLiteral("ACColor"), QColor(128, 128, 128));
  if (selected <= rows - 1) Methods::setSelStartData(v, s.at(5));
  redrawWorkingField();
  Methods::Steps = rows;
  if (hooks.showView) hooks.showView();
}

}  // namespace

Result openBytes(const QByteArray& bytes, const QString& callKind, ProjectViews& views, const Hooks& hooks,
                 const QString& fileName) {
  ScopedFlag processing(Methods::ProcessingData);
  ScopedFlag loading(Methods::loadingFile);
  CanvasFieldGlobals::ACOff();
  if (hooks.closeToolWindows) hooks.closeToolWindows();

  const ProjectFile::Version version = ProjectFile::programVersion();
  const ProjectFile::Contents contents = ProjectFile::readFile(bytes, ProjectFile::filePassword(), version);
  if (contents.refusal != ProjectFile::Refusal::None) {
    message(ProjectFile::refusalMessage(contents.refusal, version),
            ProjectFile::damageExplanation(contents.refusal, fileName));
    return Result::Refused;
  }
  try {
    rebuild(contents.sections, callKind, views, hooks);
  } catch (platform::RuntimeException& failure) {
    failure.appendTag(QStringLiteral("Open Project File: Failed - Methods.OpenOutline"));
    resetToUntitled(views);
    message(QStringLiteral("This project could not be opened completely."),
            QStringLiteral("An empty untitled project is open in its place; the file was not changed.\r") +
                failure.message());
    return Result::Failed;
  }
  Methods::ProjectModified = false;
  return Result::Opened;
}

Result open(const QString& path, const QString& callKind, ProjectViews& views, const Hooks& hooks) {
  QFile file(path);
  QByteArray bytes;
  if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
  return openBytes(bytes, callKind, views, hooks, QFileInfo(path).fileName());
}

void resetToUntitled(ProjectViews& v) {
  ScopedFlag processing(Methods::ProcessingData);
  for (QString* value : {&Methods::ProjectTitle, &Methods::Author, &Methods::CreationDate, &Methods::Copyright,
                         &Methods::Genre, &Methods::Theme, &Methods::Logline})
    value->clear();
  // This runs when something already failed: every list and editor is emptied on its own, so
  // one that fails again cannot leave the others holding the half-read project.
  for (ListBox* list : {static_cast<ListBox*>(v.OutlineList), v.SceneList, static_cast<ListBox*>(v.ScratchPadList)})
    if (list) list->DeleteAllRows();
  for (CanvasField* e : {v.TitleField, v.SceneField, v.ScriptField, v.NotesField, v.ScratchPadField, v.TPField}) {
    if (!e) continue;
    try {
      e->reset();
    } catch (platform::RuntimeException&) {
      // The editor keeps its text, but the window is tied to no file, so nothing is overwritten.
    }
  }
  try {
    ProjectSections::setTitlePage(v, QString());
    ScratchPad::reset(v);
  } catch (platform::RuntimeException&) {
    // The lists and editors are empty already; the defaults are a nicety.
  }
  Methods::CurrentStep = 0;
  Methods::Steps = 0;
  Methods::CurrentProject = QStringLiteral("Untitled Project");
  Methods::ProjectModified = false;
}

QStringList sections(ProjectViews& v) {
  TW_TRAIL("OutlineWindow.SaveFile");
  QStringList s;
  const int rows = v.OutlineList ? v.OutlineList->ListCount() : 0;
  s << Methods::getProjectData() << QString::number(rows)
    << QString::number(v.OutlineList ? v.OutlineList->ListIndex() : -1)
    << QString::number(v.GlossaryList ? v.GlossaryList->ListIndex() : -1) << QString::number(v.ActiveField)
    << Methods::getSelStartData(v) << ProjectSections::getListboxData(v.OutlineList) << Methods::getTPData(v)
    << Methods::getScratchPadData(v) << Methods::getElementData() << Methods::getHFData(v.ScriptField)
    << Methods::getMCData() << Methods::getLayoutData() << Methods::getACData()
    << Methods::getSettingsData(v, false) << Methods::getFontData(v, false);
  return s;
}

bool write(const QString& path, ProjectViews& views, QString* error) {
  const QByteArray bytes =
      ProjectFile::makeFile(sections(views), ProjectFile::filePassword(), ProjectFile::programVersion());
  return ProjectFile::writeFile(path, bytes, error);
}

}  // namespace ProjectReader
