#pragma once
// One move of dragged text inside an editor, handed from step to step of CanvasField::dragText:
// where the text comes from and where it goes, the text that travels, the paragraph formats read
// at both places and what each step did to the text, so that the later steps can put the right
// records and formats on the characters the earlier ones placed.

#include <QString>

#include "editor/CanvasField.h"
#include "editor/DragAction.h"
#include "editor/charProps.h"

struct CanvasField::DragMove {
  // ---- The move's positions and text ----
  int drop = 0;    // where the text goes in (the character it goes in front of)
  int start = 0;   // first character of the source range
  int length = 0;  // length of the source range
  QString moved;   // the text inserted at the drop position
  bool dropValid = false;
  bool savedSmartReplace = false;
  QString leftParen, rightParen;

  // ---- Paragraphs at both ends of the selection and at the drop ----
  charProps firstSelProps, lastSelProps, dropProps, savedDropProps;
  charPropsRef speakerProps = newCharProps();  // the speaker's cue paragraph format
  int firstSelElement = 0, lastSelElement = 0, dropElement = 0, oldDropElement = 0;
  int firstBreak = 0, lastBreak = 0;
  bool sameElement = false;
  bool keepFormat = false;

  // ---- What the analysis did at the seams ----
  bool spaceBeforeRemoved = false, spaceAfterRemoved = false;
  bool ownParagraph = false, parensAdded = false;
  bool dropMovedBack = false, trailingBreakCut = false, breakPrepended = false;
  bool followingBreakTaken = false, breakAppended = false;
  int leftWidening = 0;

  // ---- Speaker cues and parentheses ----
  QString speakerCue, dropSpeakerCue;
  bool speakerCueAdded = false, dropCueAdded = false;
  bool parensStripped = false;
  int parensStrippedAtEnd = 0;
  bool openParenAdded = false, closeParenAdded = false, closeParenTaken = false;
  bool closeParenPrepended = false, openParenAppended = false;
  bool cutInsideParenthetical = false;

  // ---- Before the text changes ----
  charPropsRef gapFormat;  // the format the paragraph at the old place keeps (script editors)
  int dropPos = 0;         // the drop position in the text as it was before the move
  DragActionRef undoRecord;
  QString textBefore;            // the whole text before the move, and
  DragAction::Snapshot recordsBefore;  // every record's values: a failure puts both back
  int savedFirstAlignment = 0, savedFirstElement = 0;
  charPropsArray movedProps;  // the source characters' own records, shared
  bool reinsertCue = false, cueAcrossSteps = false;
  bool sourceSpansSteps = false;
  bool keepScriptFormat = false;

  // ---- The gap the source leaves ----
  QString gapCue;
  bool gapHoldsCue = false, cueBreakAtGap = false, gapBreakAdded = false;
  int gapFormatPos = 0;
  bool gapCloseParenAdded = false, gapSpaceAdded = false;
  bool markersRestored = false;
  int markerShift = 0;
  int gapStart = 0;  // where the gap text begins once the source is gone
  bool dropAfterSource = false;
  int removedLength = 0;  // characters taken out at the source
  int movedLength = 0;
  int insertedShift = 0;  // what the text gained by the insertion at the drop
  bool laidOut = false;   // the move stands, laid out and selected: a later failure keeps it
};
