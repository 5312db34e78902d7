// The scene list beside the full script: one row per scene heading and per step start, built
// from the script editor's text and records, with the caret's row selected. Cells: 0 the icon
// column, 1 the scene number, 2 the heading in capitals (outside Script Mode the step's title),
// 3 the step, 4 the row's first position in the script, 5 the step again on a step's first row.
#include <QHeaderView>
#include <vector>

#include "app/Methods.h"
#include "controls/ListBox.h"
#include "editor/CanvasField.h"
#include "editor/EditText.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/RuntimeException.h"
#include "platform/ScopedFlag.h"
#include "undo/UndoableListbox.h"

namespace {

using edittext::CR;

struct SceneEntry {
  QString text;
  int start = 0;
  int step = 0;
  int scene = 0;  // 0: no scene number
};

class SceneScan {
 public:
  explicit SceneScan(const CanvasField& f) : f_(f), text_(f.Text), N_(std::min(f.propsUBound(), int(f.Text.size()))) {}

  // Script Mode: a row for every Scene Heading paragraph, with its text in capitals, and a row for
  // every step that does not begin with one.
  std::vector<SceneEntry> scenes() {
    int i = 1;
    while (i <= N_) {
      const charProps* r = record(i);
      if (r && r->isLineBreak && r->element == 1) {
        headingBreak(i, *r);
      } else if (r && r->isLineBreak) {
        otherBreak(i, *r);
        // Nothing but the next paragraph break matters until then.
        const int next = nextBreak(i + 1);
        if (next == 0) break;
        i = next;
        continue;
      }
      if (open_ && text_.at(i - 1) != CR) heading_ += text_.at(i - 1).toUpper();
      ++i;
    }
    // A heading still open at the end has no break after it: no row.
    return std::move(out_);
  }

  // Outside Script Mode: a row for every step, with the step's title.
  std::vector<SceneEntry> steps(const ListBox& rows) {
    auto title = [&rows](int step) { return step >= 1 && step <= rows.ListCount() ? rows.Cell(step - 1, StepRow::Title) : QString(); };
    int i = 1;
    while (i <= N_) {
      const charProps* r = record(i);
      if (r && r->isLineBreak) {
        const int s = r->stepNumber;
        if (i == 1) out_.push_back({title(s), 1, s, 0});
        if (i + 1 <= N_ && stepAt(i + 1) > s) out_.push_back({title(s + 1), i + 1, s + 1, 0});
        const int next = nextBreak(i + 1);
        if (next == 0) break;
        i = next;
        continue;
      }
      ++i;
    }
    return std::move(out_);
  }

 private:
  const charProps* record(int i) const { return i >= 1 && i <= f_.propsUBound() ? f_.props.at(i).get() : nullptr; }
  int stepAt(int i) const {
    const charProps* r = record(i);
    return r ? r->stepNumber : 0;
  }
  bool opensHeading(int i) const {
    const charProps* r = record(i);
    return r && r->isLineBreak && r->element == 1;
  }
  // The next carriage return at or after `from`; 0 when none.
  int nextBreak(int from) const {
    const qsizetype at = from - 1 < text_.size() ? text_.indexOf(CR, std::max(from - 1, 0)) : -1;
    return at < 0 || at + 1 > N_ ? 0 : int(at) + 1;
  }
  bool firstOfStep(int i, int step) const { return i == 1 || stepAt(i - 1) < step; }
  bool lastOfStep(int i, int step) const { return i == N_ || stepAt(i + 1) > step; }

  void openHeading(int at) {
    open_ = true;
    headStart_ = at;
    heading_.clear();
  }
  void closeHeading() {
    out_.push_back({heading_, headStart_, step_, scenes_ + 1});
    heading_.clear();
    ++scenes_;
    open_ = false;
  }
  // A row for position p unless one starts there already.
  bool addRow(int p, int step, int scene) {
    for (const SceneEntry& e : out_)
      if (e.start == p) return false;
    out_.push_back({QString(), p, step, scene});
    return true;
  }

  void headingBreak(int i, const charProps& r) {
    step_ = r.stepNumber;
    if (text_.at(i - 1) != CR) {
      openHeading(i);  // the first paragraph's record at position 1
      return;
    }
    if (open_) closeHeading();
    // A step that is its marker alone: the marker is the step's one (empty) scene.
    if (firstOfStep(i, step_) && lastOfStep(i, step_) && addRow(i, step_, scenes_ + 1)) ++scenes_;
    if (i + 1 > N_) return;
    const charProps* next = record(i + 1);
    if (!next) return;
    if (!next->isLineBreak) {
      openHeading(i + 1);
      if (next->stepNumber > step_) ++step_;
    } else if (next->stepNumber == step_) {
      openHeading(i + 1);  // an empty heading: it closes empty
    }
  }

  void otherBreak(int i, const charProps& r) {
    if (open_) closeHeading();
    step_ = r.stepNumber;
    if (firstOfStep(i, step_) && (i == 1 || lastOfStep(i, step_))) {
      const bool afterHeading = i >= 2 && opensHeading(i - 1);
      if (addRow(i, step_, afterHeading ? scenes_ + 1 : 0) && afterHeading) ++scenes_;
    }
    // The next step begins after this break without a heading of its own.
    if (i + 1 <= N_ && stepAt(i + 1) > step_) out_.push_back({QString(), i + 1, step_ + 1, 0});
  }

  const CanvasField& f_;
  const QString& text_;
  const int N_;
  std::vector<SceneEntry> out_;
  bool open_ = false;
  int headStart_ = 0;
  int step_ = 0;
  int scenes_ = 0;
  QString heading_;
};

}  // namespace

void OutlineWindow::updateSceneList(int position, bool hold) {
  TW_TRAIL("OutlineWindow.updateSceneList");
  CanvasField* f = scriptField_;
  // However the rebuild ends, the flags are down afterwards: a failure can never keep saving
  // away from the script.
  ScopedFlag updating(Methods::updatingScenes);
  // The list belongs to the text of this moment, also when the rebuild failed.
  struct RecordLength {
    OutlineWindow* w;
    const CanvasField* f;
    ~RecordLength() { w->lastSceneListUpdateTextCount = int(f->Text.size()); }
  } recordLength{this, f};
  try {
    SceneScan scan(*f);
    const std::vector<SceneEntry> entries = f->ScriptFormat ? scan.scenes() : scan.steps(*outlineList_);
    const int caret = f->SelStart;
    const int keptScroll = sceneList_->verticalScrollBar()->value();

    sceneList_->DeleteAllRows();
    int previousStep = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
      const SceneEntry& e = entries[i];
      const int row = sceneList_->AddRow(QString());
      if (f->ScriptFormat && e.scene > 0) sceneList_->setCell(row, 1, QString::number(e.scene));
      sceneList_->setCell(row, 2, e.text);
      sceneList_->setCell(row, 3, QString::number(e.step));
      sceneList_->setCell(row, 4, QString::number(e.start));
      if (e.step > previousStep) sceneList_->setCell(row, 5, QString::number(e.step));
      previousStep = e.step;
      const bool last = i + 1 == entries.size();
      if (caret >= e.start && (last || caret < entries[i + 1].start)) currentScene = int(i) + 1;
    }
    if (!hold) Methods::updatingScenes = false;

    // The list keeps its place while the caret's row shows there; otherwise it scrolls to it.
    const int row = currentScene - 1;
    auto selectCaretRow = [&] {
      sceneList_->doItemsLayout();
      sceneList_->verticalScrollBar()->setValue(keptScroll);
      sceneList_->setListIndex(row);
    };
    if (position >= 1 && !Methods::searching) {
      ScopedFlag quiet(Methods::noSceneChange);
      selectCaretRow();
      const int selected = sceneList_->ListIndex();
      if (selected >= 0) f->gotoScene(sceneList_->Cell(selected, 4).toInt(), position);
    } else {
      selectCaretRow();
    }

    const bool numbers = f->ScriptFormat && (f->sceneNumberLeft || f->sceneNumberRight);
    sceneList_->setColumnHidden(1, !numbers);
    if (numbers) sceneList_->setColumnWidth(1, 25);
    sceneList_->header()->setSectionResizeMode(2, QHeaderView::Stretch);
    sceneList_->viewport()->update();
  } catch (platform::RuntimeException&) {
    // An incomplete list is shown as it is; the next change of the script rebuilds it.
    runGlitchTimer(QStringLiteral("updateSceneList"));
  }
}

void OutlineWindow::setSceneIndex() {
  TW_TRAIL("OutlineWindow.setSceneIndex");
  const CanvasField* f = scriptField_;
  // A list built from a text of another length is out of date: it is left alone.
  if (int(f->Text.size()) != lastSceneListUpdateTextCount) return;
  int p = f->SelStart;
  // A caret on a paragraph break belongs to the paragraph the break ends.
  if (p >= 2 && p <= f->propsUBound() && f->props.at(p) && f->props.at(p)->isLineBreak) --p;
  const int rows = sceneList_->ListCount();
  int k = 0;
  for (int i = 0; i < rows; ++i) {
    const int start = sceneList_->Cell(i, 4).toInt();
    const int end = i + 1 < rows ? sceneList_->Cell(i + 1, 4).toInt() - 1 : int(f->Text.size()) + 1;
    if (start <= p && p <= end) {
      k = i;
      break;
    }
  }
  if (k < rows && k != sceneList_->ListIndex()) {
    ScopedFlag quiet(Methods::noSceneChange);
    sceneList_->setListIndex(k);
  }
}
