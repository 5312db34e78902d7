// Set-up and emptying of an editor. An editor is configured in three layers: its property values,
// then the host's SetControls handler, then the set-up here, which fills in what the first two
// left at zero or empty. The set-up reads no preference; hosts copy those in afterwards.
#include <QFontMetrics>

#include "app/Methods.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/CanvasFieldTimers.h"
#include "editor/EditorScrollBars.h"
#include "editor/LayoutUnits.h"
#include "editor/Ruler.h"
#include "platform/RuntimeException.h"
#include "undo/UndoWindow.h"

namespace {

// The editor's own starting formats of the eight elements.
struct ElementStart {
  const char* LM;
  const char* RM;
  int Return, SB, LS, Alignment, SK;
};
constexpr ElementStart elementStarts[8] = {
    {"1.25", "1.13", 0, 0, 1, 0, 0},  // General
    {"1.25", "1.13", 2, 1, 1, 0, 1},  // Scene Heading
    {"1.25", "1.13", 3, 1, 1, 0, 2},  // Action
    {"3.50", "1.13", 5, 1, 1, 0, 3},  // Character
    {"3.00", "3.35", 5, 0, 1, 0, 4},  // Parenthetical
    {"2.50", "2.25", 2, 0, 1, 0, 5},  // Dialogue
    {"3.75", "1.13", 1, 1, 1, 2, 6},  // Transition
    {"1.25", "1.13", 2, 1, 1, 0, 7},  // Shot
};

}  // namespace

void CanvasField::Event_Open() {
  TW_TRAIL("CanvasField.Open");
  if (opened_) return;
  opened_ = true;
  runSetup();
}

void CanvasField::runSetup() {
  using CanvasFieldGlobals::screenDPI;
  setAcceptDrops(true);

  raise(SetControls);

  if (screenDPI < 1) screenDPI = 72;

  myTimer = new CanvasFieldTimer(this);
  myTypingTimer = new typingTimer(this);

  if (!Multiline) {
    PrintWrap = false;
    Zoom = 1.0f;
    Padding = 5;
  }
  if (Zoom == 0) Zoom = 1.0f;

  if (TextFont.isEmpty()) TextFont = QStringLiteral("Courier");
  if (TextFont.compare(QLatin1String("Courier"), Qt::CaseInsensitive) == 0 && Methods::CourierIndex == -1 &&
      Methods::CourierNewIndex >= 0)
    TextFont = QStringLiteral("Courier New");
  if (TextSize == 0) TextSize = 12;
  if (TextFont.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0) TextFont = QStringLiteral("System");

  heightAvailable = height() - Padding;

  bgColor = QColor(111, 139, 169);
  BackColor = QColor(255, 255, 255);
  TextColor = QColor(0, 0, 0);
  BorderColor = QColor(190, 190, 190);

  if (BorderOffset == 0) BorderOffset = 10;
  if (Padding == 0) Padding = 10;

  if (PrintWrap) {
    const int quarterInch = layout::inchesToPixels(0.25);
    if (LeftMargin == 0) LeftMargin = quarterInch;
    if (RightMargin == 0) RightMargin = quarterInch;
    if (TopMargin == 0) TopMargin = quarterInch;
    if (BottomMargin == 0) BottomMargin = quarterInch;
  }

  if (PageWidth < 1) PageWidth = layout::inchesToPixels(8.5);
  if (PageHeight < 1) PageHeight = layout::inchesToPixels(11);

  sceneNumberLM = float(layout::dpi() * 0.75);
  sceneNumberRM = float(layout::dpi() * 0.75);

  stepsEdited.clear();

  elementDict.clear();
  for (int e = 0; e < 8; ++e) elementDict.insert(elementPrefix(e) + QStringLiteral("LM"), QString::fromLatin1(elementStarts[e].LM));
  for (int e = 0; e < 8; ++e) elementDict.insert(elementPrefix(e) + QStringLiteral("RM"), QString::fromLatin1(elementStarts[e].RM));
  for (int e = 0; e < 8; ++e) elementDict.insert(elementPrefix(e) + QStringLiteral("Return"), elementStarts[e].Return);
  for (int e = 0; e < 8; ++e) elementDict.insert(elementPrefix(e) + QStringLiteral("SB"), elementStarts[e].SB);
  for (int e = 0; e < 8; ++e) elementDict.insert(elementPrefix(e) + QStringLiteral("LS"), elementStarts[e].LS);
  for (int e = 0; e < 8; ++e)
    elementDict.insert(elementPrefix(e) + QStringLiteral("Alignment"), elementStarts[e].Alignment);
  for (int e = 0; e < 8; ++e) elementDict.insert(elementPrefix(e) + QStringLiteral("SK"), elementStarts[e].SK);

  if (HFirstPage == 0) HFirstPage = 1;
  if (!ScriptFormat) {
    HOnFirstPage = true;
    FOnFirstPage = true;
  }
  if (HRM == 0) HRM = RightMargin;
  if (HLM == 0) HLM = LeftMargin;
  if (FRM == 0) FRM = RightMargin;
  if (FLM == 0) FLM = LeftMargin;
  if (HFontSize == 0) HFontSize = TextSize;
  if (FFontSize == 0) FFontSize = TextSize;
  if (hasHeader) ShowHeader = true;
  ShowFooter = false;

  createPic(textpic, getWidth(), height());
  Lineheight = CaretHeight = layout::toPixels(QFontMetricsF(makeFont(TextSize * Zoom, Bold, Italic, Underline)).height());

  SelStart = charPos = lines = currentline = firstline = 1;

  createFontArrays();
  createProps(0);
  setFocusPolicy(Qt::StrongFocus);

  if (DefaultAlignment > 0) setAlignment(DefaultAlignment);
  if (ScriptFormat && DefaultElement > 0) setElement(DefaultElement);

  wrapText(QString(), QString(), false, 0);

  if (myVerticalScrollbar) {
    myVerticalScrollbar->myCanvas = this;
    myVerticalScrollbar->setRange(1, 1);
    myVerticalScrollbar->setValue(1);
  }
  if (myHorizontalScrollbar) {
    myHorizontalScrollbar->myCanvas = this;
    myHorizontalScrollbar->setRange(0, 0);
    myHorizontalScrollbar->setValue(0);
  }
  if (myRuler) {
    myRuler->myCanvas = this;
    if (myHorizontalScrollbar) myRuler->myScrollbar = myHorizontalScrollbar;
    myRuler->rulerDPI = layout::dpi();
    myRuler->rulerWidth = PageWidth;
  }

  renderText(true);
  setCaret();

  if (!dynamic_cast<UndoWindow*>(window())) Undoable = false;
  if (UndoRedoMenu && !Undoable) UndoRedoMenu = false;
  if (EditMenu && ReadOnly && !AllowSelection) EditMenu = false;
  if (StyleMenu && ReadOnly) StyleMenu = false;
  if (AlignmentMenu && ReadOnly) AlignmentMenu = false;

  raise(Open);
}

void CanvasField::emptyText() {
  Text.clear();
  SelText.clear();
  SelStart = 1;
  SelLength = 0;
  oldsellength = 0;

  SelBold = Bold;
  SelUnderline = Underline;
  SelItalic = Italic;
  SelColor = TextColor;
  SelStrikeOut = StrikeOut;
  SelAlignment = DefaultAlignment;
  SelElement = DefaultElement;
  SelSpaceBefore = getSpaceBefore(DefaultElement);
  SelLineSpacing = getLineSpacing(DefaultElement);
  SelLM = SelRM = QStringLiteral("0.00");

  lastbold = Bold;
  lastcolor = TextColor;
  lastunderline = Underline;
  lastitalic = Italic;
  laststrikeout = StrikeOut;

  TextSelected = false;
  DoubleClicked = 0;
  currentline = charPos = lastselstart = originalselstart = 1;

  nLines.clear();
  sceneNumbers.clear();
  PageAtLine.clear();
  PageStartID.clear();
  Pages = 0;

  stepsEdited.clear();
  saveAllSteps = false;
  updateSpell = false;

  oldLineProps.clear();
  seltextOnLine.clear();
  selLinePics.clear();
  linesToRender.clear();
  oldSelectionDict.clear();

  createProps(0);
  // The empty text's first paragraph comes back in the element the set-up gave it.
  if (ScriptFormat && DefaultElement > 0 && DefaultElement <= 7) writeElementFormat(*props[1], DefaultElement);
  wrapText(QString(), QString(), false, 0);
}

// Back to the top of an empty text: scroll bars home, the first paragraph at its element's
// alignment without indents, one render pass.
void CanvasField::resetView() {
  if (myVerticalScrollbar) {
    myVerticalScrollbar->setRange(1, 1);
    myVerticalScrollbar->setValue(1);
  }
  if (myHorizontalScrollbar) {
    myHorizontalScrollbar->setRange(0, 0);
    myHorizontalScrollbar->setValue(0);
  }
  props[1]->alignment = getAlignment(props[1]->element);
  props[1]->LM = props[1]->RM = QStringLiteral("0.00");
  oldXPos = getLM(1);
  renderText(true);
}

void CanvasField::reset() {
  TW_TRAIL("CanvasField.reset");
  emptyText();
  resetView();
  setCaret();
  drawTextPic();
}

void CanvasField::resetForData() {
  TW_TRAIL("CanvasField.resetForData");
  emptyText();
  if (updatingElements) return;
  resetView();
}
