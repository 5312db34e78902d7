// The zoom of every view's editors: from the settings, from an opened project's own zoom texts,
// and "Page Width", which fits the script page with its border to the script editor's width and
// is worked out again whenever the window or the divider changes that width.
#include "app/App.h"
#include "app/Methods.h"
#include "controls/PagePanel.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/RuntimeException.h"
#include "project/ProjectFile.h"
#include "project/ProjectViews.h"

namespace {

const QString kPageWidth = QStringLiteral("Page Width");

// The least and most zoom an editor allows.
constexpr double kZoomLow = 0.25, kZoomHigh = 3.0;

// The factor of a zoom text: "125%" gives 1.25. A text without a number ("", "Page Width" where
// it does not apply) or with one no editor can show reads as 100 %, never as the smallest zoom.
float zoomFactor(const QString& text) {
  QString t = text;
  const qsizetype percent = t.indexOf(QLatin1Char('%'));
  if (percent >= 0) t.remove(percent, 1);
  const double factor = PrefContainer::readNumber(t) / 100.0;
  return factor >= kZoomLow && factor <= kZoomHigh ? float(factor) : 1.0f;
}

QString setting(const PrefContainer* prefs, const char* key) {
  return prefs ? prefs->GetString(QString::fromLatin1(key)) : QString();
}

}  // namespace

int OutlineWindow::scriptEditorWidth() const {
  // A page not in front keeps the size it had when it was last shown; its editors follow the
  // panel only once it comes forward. The script editor's locks say what its width is now.
  if (tabsPanel_->currentWidget() == scriptField_->parentWidget()) return scriptField_->width();
  const auto it = anchors_.find(scriptField_);
  if (it == anchors_.end()) return scriptField_->width();
  const Anchor& a = it->second;
  if ((a.locks & LockLeft) && (a.locks & LockRight)) return std::max(tabsPanel_->contentsRect().width() - a.left - a.right, 0);
  return a.width;
}

void OutlineWindow::zoomViews(ProjectViews& v, bool applyAll, const QString& zoomText) {
  const PrefContainer* prefs = App::prefs();
  const QStringList fields = zoomText.split(QLatin1Char('\t'));
  auto field = [&](int k) { return ProjectFile::field(fields, k); };
  const bool fromFile = !zoomText.isEmpty();
  if (fromFile) {
    v.fileScriptZoom = field(2);
    v.fileTitlePageZoom = field(5);
    v.fileScratchPadZoom = field(6);
    v.fileScratchPadScriptZoom = field(7);
  }
  // The zoom text a view takes: the file's field, else its setting.
  auto percent = [&](int k, const char* key) { return zoomFactor(fromFile ? field(k) : setting(prefs, key)); };
  // An editor on a page never shown is set up first, as the project reader does.
  auto zoom = [](CanvasField* e, float factor) {
    if (!e->isOpened()) e->Event_Open();
    e->setZoom(factor);
  };

  if (applyAll) {
    for (CanvasField* e : {v.TitleField, v.SceneField})
      if (e) zoom(e, percent(1, "OutlineZoom"));
    if (v.NotesField) zoom(v.NotesField, percent(3, "NotesZoom"));
    if (v.GlossaryField) zoom(v.GlossaryField, percent(4, "GlossaryZoom"));
  }

  // One page-width factor serves every page-width editor: the script editor's page in its width.
  float pageWidth = 1.0f;
  if (const CanvasField* s = v.ScriptField) {
    const int room = int(s->PageWidth + 2.5 * s->BorderOffset);
    const bool window = OutlineWindow::exists() && OutlineWindow::instance()->ScriptField() == s;
    const int width = window ? OutlineWindow::instance()->scriptEditorWidth() : s->width();
    if (room > 0 && width > 0) pageWidth = float(double(width) / double(room));
  }
  // A project's own zoom text wins over the setting; the setting counts only where it has none.
  auto fit = [&](CanvasField* e, const QString& fileZoom, int k, const char* key) {
    if (!e) return;
    if (fileZoom == kPageWidth || (fileZoom.isEmpty() && setting(prefs, key) == kPageWidth))
      zoom(e, pageWidth);
    else if (applyAll)
      zoom(e, percent(k, key));
  };
  fit(v.ScriptField, v.fileScriptZoom, 2, "ScriptZoom");
  fit(v.TPField, v.fileTitlePageZoom, 5, "TitlePageZoom");
  if (CanvasField* pad = v.ScratchPadField) {
    if (pad->ScriptFormat)
      fit(pad, v.fileScratchPadScriptZoom, 7, "ScratchPadScriptZoom");
    else if (applyAll)
      zoom(pad, percent(6, "ScratchPadZoom"));
  }
}

void OutlineWindow::updateZoom(bool applyAll, const QString& zoomText) {
  TW_TRAIL("OutlineWindow.updateZoom");
  // Every zoomed editor takes the focus; the one that had it gets it back.
  CanvasField* working = CanvasFieldGlobals::WorkingCanvasField.data();
  ProjectViews v;
  v.TitleField = titleField_;
  v.SceneField = sceneField_;
  v.ScriptField = scriptField_;
  v.NotesField = notesField_;
  v.GlossaryField = glossaryField_;
  v.TPField = tpField_;
  v.ScratchPadField = scratchPadField_;
  v.fileScriptZoom = fileScriptZoom;
  v.fileTitlePageZoom = fileTitlePageZoom;
  v.fileScratchPadZoom = fileScratchPadZoom;
  v.fileScratchPadScriptZoom = fileScratchPadScriptZoom;
  zoomViews(v, applyAll, zoomText);
  fileScriptZoom = v.fileScriptZoom;
  fileTitlePageZoom = v.fileTitlePageZoom;
  fileScratchPadZoom = v.fileScratchPadZoom;
  fileScratchPadScriptZoom = v.fileScratchPadScriptZoom;
  if (working) working->setFocus(Qt::OtherFocusReason);
  Methods::ShowStatusBar(true);
}
