#pragma once
// Which continuation labels a laid-out screenplay's pages carry, read from the laid-out document
// and the records alone: "(MORE)" under a speech that goes on overleaf, the speaker with
// "(cont'd)" over its next page, "(CONTINUED)" under a page whose scene goes on, and
// "CONTINUED:" (with the scene's page count) over the page that goes on with it. The printer's
// and the PDF writer's page loops draw what this decides.

#include <QList>
#include <QString>

#include "editor/charProps.h"
#include "output/layout/LayoutRun.h"

class CanvasField;

namespace output::layout {

struct LabelSettings {
  bool showDBottom = true, showDTop = true, showSBottom = true, showSTop = true, numberContinueds = true;
  QString DBottomLabel = QStringLiteral("(MORE)");
  QString DTopLabel = QStringLiteral("(cont'd)");
  QString SBottomLabel = QStringLiteral("(CONTINUED)");
  QString STopLabel = QStringLiteral("CONTINUED:");

  // The script editor's switches and texts.
  static LabelSettings of(const CanvasField& script);
};

// The labels of one page; an empty text is no label.
struct PageLabels {
  QString topScene, topDialogue, bottomDialogue, bottomScene;
  bool operator==(const PageLabels&) const = default;
};

struct LabelInput {
  const QString* text = nullptr;
  const charPropsArray* props = nullptr;
  int propsCount = 0;
  const LaidOutDocument* laid = nullptr;
  bool scriptMode = false, smartBreaks = false;
  LabelSettings settings;
};

// True when line `line`'s page goes on with a scene from the page before.
bool sceneContinues(const LabelInput& in, int line);
// The labels of pages 1 to Pages (entry 0 unused); none at all outside screenplay runs.
QList<PageLabels> continuedLabels(const LabelInput& in);

}  // namespace output::layout
