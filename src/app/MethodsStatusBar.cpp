// The main window's status bar: sections for the visible view, passing messages, progress.
#include <cmath>

#include "app/EditorPort.h"
#include "app/FullScriptStatus.h"
#include "app/MainWindowHost.h"
#include "app/Methods.h"
#include "app/UtilityModule.h"
#include "controls/ListBox.h"
#include "controls/PagePanel.h"
#include "controls/StatusBarClass.h"
#include "platform/RuntimeException.h"

namespace Methods {

std::function<std::optional<int>()>& fullScriptStep() {
  static std::function<std::optional<int>()> step;
  return step;
}

namespace {

QString zoomText(const EditorPort& editor) {
  return QString::number(std::llround(double(editor.Zoom()) * 100.0)) + QLatin1Char('%');
}

void addStep(StatusBarClass* bar, ListBox* list) {
  const QString label = QStringLiteral("Step %1 of %2").arg(list->ListIndex() + 1).arg(list->ListCount());
  bar->addSection(label, 2, 115, true, false, false, {}, false, {}, {}, false);
}
void addPage(StatusBarClass* bar, const EditorPort& e, int slot) {
  bar->addSection(e.getPageInfo(), slot, 115, true, false, false, {}, false, {}, {}, false);
}
void addHint(StatusBarClass* bar, const EditorPort& e, int slot) {
  bar->addSection(e.getElementInfo(), slot, 200, true, true, false, {}, false, {}, {}, false);
}
void addElement(StatusBarClass* bar, const EditorPort& e, int slot) {
  bar->addSection(UtilityModule::GetElementAsString(e.SelElement()), slot, 115, false, false, true,
                  QStringLiteral("Change Element"), false, {}, {}, true);
}
void addZoom(StatusBarClass* bar, const EditorPort& e, int slot, int width = 60) {
  bar->addSection(zoomText(e), slot, width, false, false, true, QStringLiteral("Change Zoom"), false, {}, {}, true);
}

// The scratch pad's category rows carry a text tag in their first cell.
bool isFolder(const ListBox* list, int row) {
  if (row < 0 || row >= list->ListCount()) return false;
  const QVariant tag = list->CellTag(row, 0);
  return tag.canConvert<QString>() && !tag.toString().isEmpty();
}
int parentRowIndex(const ListBox* list, int row) {
  if (row <= 0 || row >= list->ListCount() || isFolder(list, row)) return -1;
  for (int r = row - 1; r >= 0; --r)
    if (isFolder(list, r)) return r;
  return -1;
}

QString scratchPadPath(const ListBox* list) {
  const int row = list->ListIndex();
  if (row < 0 || row >= list->ListCount()) return QStringLiteral("Scratch Pad");
  if (isFolder(list, row)) return list->Cell(row, 0);
  const int parent = parentRowIndex(list, row);
  if (parent >= 0) return list->Cell(parent, 0) + QStringLiteral(" > ") + list->Cell(row, 0);
  return QStringLiteral("Scratch Pad");
}

// Glossary and plain scratch-pad zoom sections are a little wider on the Mac side.
constexpr int kWideZoom = UtilityModule::winTargetOS() ? 60 : 70;

}  // namespace

void ShowStatusBar(bool show) {
  TW_TRAIL("Methods.ShowStatusBar");
  MainWindowHost* main = MainWindowHost::current();
  if (!main) return;
  StatusBarClass* bar = main->StatusBar();
  if (!show) {
    bar->reset();
    return;
  }
  const int view = main->TabsPanel()->Value();
  const std::optional<int> fullScript =
      view == 1 && fullScriptStep() ? fullScriptStep()() : std::optional<int>();
  // The full script draws the bar in its purple scheme.
  bar->resetSections(fullScript.has_value());
  bar->ProgressActive = false;
  bar->setValue(0);

  ListBox* steps = main->OutlineList();
  if (fullScript) {
    const int n = *fullScript;
    bar->setLabel(n >= 1 && n <= steps->ListCount()
                      ? QStringLiteral("Step %1:  ").arg(n) + steps->Cell(n - 1, 1)
                      : QString(),
                  0);
    bar->addSection(QStringLiteral("Full Script Mode"), 1, UtilityModule::winTargetOS() ? 127 : 155, true, false,
                    true, QStringLiteral("Switch Mode"), true, {}, QStringLiteral("Purple"), false);
  } else if (view >= 0 && view <= 2 && steps->ListIndex() >= 0) {
    const int row = steps->ListIndex();
    bar->setLabel(steps->Cell(row, 0) + QStringLiteral("  ") + steps->Cell(row, 1), 0);
    if (main->ListPanel()->Value() == 0) addStep(bar, steps);
  }
  auto editor = [main](EditorRole role) { return main->editorPort(role); };
  switch (view) {
    case 0:
      if (const EditorPort* e = editor(EditorRole::Scene)) addZoom(bar, *e, 2);
      break;
    case 1:
      if (const EditorPort* e = editor(EditorRole::Script)) {
        addPage(bar, *e, 2);
        if (e->ScriptFormat()) {
          addHint(bar, *e, 3);
          addElement(bar, *e, 4);
          addZoom(bar, *e, 5);
        } else {
          addZoom(bar, *e, 3);
        }
      }
      break;
    case 2:
      if (const EditorPort* e = editor(EditorRole::Notes)) addZoom(bar, *e, 2);
      break;
    case 3: {
      ListBox* glossary = main->GlossaryList();
      const int row = glossary->ListIndex();
      bar->setLabel(row >= 0 && row < glossary->ListCount() ? glossary->Cell(row, 0) : QStringLiteral("Glossary"), 0);
      if (const EditorPort* e = editor(EditorRole::Glossary)) addZoom(bar, *e, 1, kWideZoom);
      break;
    }
    case 4:
      bar->setLabel(QStringLiteral("Title Page"), 0);
      if (const EditorPort* e = editor(EditorRole::TitlePage)) {
        addPage(bar, *e, 1);
        addZoom(bar, *e, 2);
      }
      break;
    case 5:
      bar->setLabel(scratchPadPath(main->ScratchPadList()), 0);
      if (const EditorPort* e = editor(EditorRole::ScratchPad)) {
        if (e->ScriptFormat()) {
          addPage(bar, *e, 1);
          addHint(bar, *e, 2);
          addElement(bar, *e, 3);
          addZoom(bar, *e, 4);
        } else if (!e->ReadOnly()) {
          addZoom(bar, *e, 1, kWideZoom);
        }
      }
      break;
    default:
      break;
  }
}

void updateProgressBar(int n) {
  TW_TRAIL("Methods.updateProgressBar");
  MainWindowHost* main = MainWindowHost::current();
  if (!main) return;
  StatusBarClass* bar = main->StatusBar();
  bar->setValue(bar->value() + n);
}

void setStatusBar(const QString& text) {
  if (MainWindowHost* main = MainWindowHost::current()) main->StatusBar()->setLabel(text, 0);
}

}  // namespace Methods
