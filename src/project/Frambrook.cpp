#include "project/Frambrook.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include "app/App.h"
#include "app/Methods.h"
#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/EditText.h"
#include "platform/ScopedFlag.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/Cipher.h"
#include "platform/RuntimeException.h"
#include "project/ProjectFile.h"
#include "project/ProjectSections.h"
#include "undo/UndoableListbox.h"
#include "mainwindow/ScratchPad.h"

using ProjectFile::field;
using ProjectFile::number;

namespace {

const QChar kTab = QLatin1Char('\t');
const QString kFieldSeparator = QStringLiteral("<<\t>>");

void incompatible(const QString& explanation) {
  const QString title = QStringLiteral("Incompatible File.");
  Methods::showMsgBox(title, title, explanation, 0, QStringLiteral("&OK"), nullptr, false);
}

void progressStart(int maximum) {
  if (!OutlineWindow::exists()) return;
  Methods::ShowStatusBar(false);
  OutlineWindow::instance()->StatusBar()->setMaximum(std::max(maximum, 0));
}
void progress() {
  if (OutlineWindow::exists()) Methods::updateProgressBar(1);
}

// Stage 2: the previous project's steps, scenes, step texts and notes go.
void prepareWindow(ProjectViews& v, int steps) {
  for (ListBox* list : {static_cast<ListBox*>(v.OutlineList), v.SceneList})
    if (list) list->DeleteAllRows();
  for (CanvasField* e : {v.TitleField, v.SceneField, v.ScriptField, v.NotesField})
    if (e) e->reset();
  ScratchPad::reset(v);
  progressStart(steps);
}

// Fills one row's cells 1 to 9 from the record's fields after the number.
using CellFiller = std::function<void(int row, int k)>;

// Stage 3: rows until `steps` are read or a number field is not its step's number. A record's
// number field is found by `numberField(k)`; reading stops at the first missing one, so the
// loop never runs past the fields the file has, whatever count it announces.
void readSteps(UndoableListbox* list, int steps, const std::function<QString(int k)>& numberField,
               const CellFiller& fill) {
  if (!list) return;
  for (int k = 1; k <= steps; ++k) {
    progress();
    const QString first = numberField(k);
    QString rest = first;
    const qsizetype dot = rest.indexOf(QLatin1Char('.'));
    if (dot >= 0) rest.remove(dot, 1);
    if (number(rest) != k) break;
    const int row = list->AddRow(first);
    fill(row, k);
  }
}

// Version-3 files: a stored row outside the list selects the last row.
void selectStep(ProjectViews& v, double stored) {
  UndoableListbox* list = v.OutlineList;
  if (!list) return;
  const int last = list->ListCount() - 1;
  list->setListIndex(stored >= 0 && stored <= last ? int(stored) : last);
  Methods::CurrentStep = list->ListIndex() + 1;
}

// Old files: -1 (or less) selects no row, a row past the end the last one.
void selectOldStep(ProjectViews& v, int stored) {
  UndoableListbox* list = v.OutlineList;
  if (!list) return;
  const int last = list->ListCount() - 1;
  list->setListIndex(stored <= last ? std::max(stored, -1) : last);
}

// Stage 5: imported folders opened, suggestion colour, step list shown, selected step loaded.
void closingStage(ProjectViews& v, const ProjectReader::Hooks& hooks) {
  if (UndoableListbox* pad = v.ScratchPadList) {
    for (int r = 0; r <= pad->ListCount() - 1; ++r) {
      if (!pad->IsFolder(r)) continue;
      const QString tag = pad->CellTag(r, 0).toString();
      const bool imported = tag.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0 ||
                            tag.compare(QLatin1String("Character"), Qt::CaseInsensitive) == 0 ||
                            tag.compare(QLatin1String("Story"), Qt::CaseInsensitive) == 0;
      if (imported && !pad->Cell(r, 1).isEmpty()) pad->setExpanded(r, true);
    }
  }
  CanvasFieldGlobals::ACColor = App::prefColor(QStringLiteral("ACColor"), CanvasFieldGlobals::ACColor);
  v.ListPanel = 0;
  if (hooks.setFieldsData) {
    hooks.setFieldsData();
  } else {
    const int row = v.OutlineList ? v.OutlineList->ListIndex() : -1;
    struct Slot {
      CanvasField* editor;
      int column;
    } slots[] = {{v.TitleField, 1}, {v.SceneField, 3}, {v.ScriptField, 6}, {v.NotesField, 8}};
    for (const Slot& s : slots)
      if (s.editor && row >= 0) s.editor->setTextAndStyle(v.OutlineList->Cell(row, s.column), v.OutlineList->Cell(row, s.column + 1));
  }
}

void chooseView(ProjectViews& v, int code) {
  switch (code) {
    case 1: v.TabsPanel = 0, v.focusField = v.TitleField, v.ActiveField = 1; return;
    case 2: v.TabsPanel = 0, v.focusField = v.SceneField, v.ActiveField = 2; return;
    case 3: v.TabsPanel = 1, v.focusField = v.ScriptField, v.ActiveField = 3; return;
    case 4: v.TabsPanel = 2, v.focusField = v.NotesField, v.ActiveField = 4; return;
    case 7: v.TabsPanel = 4, v.focusField = v.TPField, v.ActiveField = 6; return;
    default: break;
  }
  v.TabsPanel = 0;
  const bool empty = (!v.TitleField || v.TitleField->Text.isEmpty()) && (!v.SceneField || v.SceneField->Text.isEmpty());
  v.focusField = empty ? v.TitleField : v.SceneField;
  v.ActiveField = empty ? 1 : 2;
}

void readVersion3(const QStringList& s, ProjectViews& v, const ProjectReader::Hooks& hooks) {
  TW_TRAIL("Methods.OpenFrambrook");
  auto section = [&](int n) { return field(s, n); };
  Methods::setProjectData(section(1));
  const int steps = number(section(2));
  prepareWindow(v, steps);
  const QStringList f = section(8).split(kTab);
  readSteps(v.OutlineList, steps, [&](int k) { return field(f, 12 * (k - 1) + 1); },
            [&](int row, int k) {
              for (int c = 1; c <= 9; ++c) v.OutlineList->setCell(row, c, field(f, 12 * (k - 1) + 1 + c));
              if (!ProjectSections::isColourText(v.OutlineList->Cell(row, 5))) v.OutlineList->setCell(row, 5, QString());
            });

  Methods::createScratchPadNotes(v, QStringLiteral("Tasks"), section(9), false);
  Methods::createScratchPadNotes(v, QStringLiteral("Characters"), section(11), false);
  // The sibling settings are the project file's view settings at other places.
  const QStringList g = section(18).split(kTab);
  QStringList settings(18);
  settings[7] = field(g, 2);
  settings[8] = field(g, 3);
  settings[9] = field(g, 4);
  settings[10] = field(g, 7);
  settings[11] = field(g, 8);
  settings[16] = field(g, 13);
  settings[17] = field(g, 14);
  const QString asProject = settings.join(kTab);
  ProjectSections::applySettingsStep1(v, asProject);
  Methods::setElements(section(13), v.ScriptField);
  Methods::setHFData(section(14), v.ScriptField);
  Methods::setLayout(section(16), v.ScriptField, v.TPField);
  Methods::setMCData(section(15), v.ScriptField);
  Methods::setAC(section(17));
  ProjectSections::applySettingsStep2(v, asProject);
  ProjectSections::setFonts(v, section(19), true);
  ProjectSections::setTitlePage(v, section(12));

  selectStep(v, PrefContainer::readNumber(section(3)));
  if (v.GlossaryList) v.GlossaryList->setListIndex(v.GlossaryList->ListCount() > 0 ? 0 : -1);
  v.fileScriptZoom.clear();
  v.fileTitlePageZoom.clear();
  v.fileScratchPadScriptZoom.clear();
  v.fileScratchPadZoom.clear();
  OutlineWindow::zoomViews(v, true, QString());
  chooseView(v, number(section(5)));
  closingStage(v, hooks);
  const int rows = v.OutlineList ? v.OutlineList->ListCount() : 0;
  if (number(section(3)) <= rows - 1) Methods::setSelStartData(v, section(6));
}

void readOldLayout(const QStringList& f, ProjectViews& v, const ProjectReader::Hooks& hooks) {
  TW_TRAIL("Methods.OpenFrambrook");
  Methods::ProjectTitle = field(f, 2);
  Methods::Author = field(f, 3);
  Methods::Genre = field(f, 4);
  Methods::Theme = field(f, 5);
  Methods::Logline = field(f, 6);
  Methods::CreationDate = field(f, 7);
  Methods::Copyright.clear();
  const QString notes = field(f, 14);
  const int n = number(field(f, 10));
  prepareWindow(v, n);
  readSteps(v.OutlineList, n, [&](int k) { return field(f, 16 + 6 * (k - 1)); },
            [&](int row, int k) {
              const int b = 16 + 6 * (k - 1);
              UndoableListbox* list = v.OutlineList;
              list->setCell(row, StepRow::Title, Frambrook::cleanOldText(field(f, b + 1)));
              list->setCell(row, StepRow::TitleStyle,
                            list->Cell(row, StepRow::Title).isEmpty()
                                ? QString()
                                : QStringLiteral("1|10000000000001110000.000.00\u00AC"));
              list->setCell(row, StepRow::Outline, Frambrook::cleanOldText(field(f, b + 3)));
              list->setCell(row, StepRow::OutlineStyle,
                            list->Cell(row, StepRow::Outline).isEmpty()
                                ? QString()
                                : Methods::createStyle(list->Cell(row, StepRow::Outline)));
              const bool highlighted = field(f, b + 5).compare(QLatin1String("YES"), Qt::CaseInsensitive) == 0;
              list->setCell(row, StepRow::Colour, highlighted ? QStringLiteral("253227192") : QString());
            });
  if (!notes.isEmpty()) Methods::createScratchPadNotes(v, QStringLiteral("Notes"), Frambrook::cleanOldText(notes), true);
  selectOldStep(v, number(field(f, 11)));
  // The task list follows the step records the file announced; a count beyond the fields reads none.
  const qint64 taskField = 6 * qint64(n) + 18;
  const QString tasks = taskField >= 1 && taskField <= f.size() ? f.at(int(taskField - 1)) : QString();
  if (!tasks.isEmpty()) Methods::createScratchPadNotes(v, QStringLiteral("Tasks"), tasks, true);

  Methods::resetMargins();
  Methods::resetElements();
  Methods::resetHeaderFooter();
  Methods::resetMoreContinued();
  Methods::resetSceneNumbering(false);
  CanvasFieldGlobals::resetAC();
  if (v.TitleField) v.TitleField->SlugFormat = false;
  v.highlightButtonColor = QColor(253, 227, 192);
  if (PrefContainer* prefs = App::prefs()) prefs->PutColor(QStringLiteral("HighlightColor"), v.highlightButtonColor);
  v.resetTitleTypingStyle = true;
  ProjectSections::setFonts(v, QString(), false);
  ProjectSections::setTitlePage(v, QString());
  // The project before it may have brought zooms of its own; this one shows the settings' zooms.
  v.fileScriptZoom.clear();
  v.fileTitlePageZoom.clear();
  v.fileScratchPadScriptZoom.clear();
  v.fileScratchPadZoom.clear();
  OutlineWindow::zoomViews(v, true, QString());
  v.TabsPanel = 0;
  Methods::CurrentStep = (v.OutlineList ? v.OutlineList->ListIndex() : -1) + 1;
  chooseView(v, 0);
  v.TabsPanel = 0;
  closingStage(v, hooks);
}

void addEntry(QString& folder, const QString& title, const QString& text, const QString& style) {
  folder += title + UndoableListbox::kCellSeparator + text + UndoableListbox::kCellSeparator + style +
            UndoableListbox::kNoteSeparator;
}

void writeFolder(ProjectViews& v, int row, const QString& folder) {
  UndoableListbox* pad = v.ScratchPadList;
  if (pad && row < pad->ListCount()) pad->setCell(row, 1, folder);
}

}  // namespace

namespace Frambrook {

QString cleanOldText(const QString& text) {
  QString out = text;
  out.remove(QChar(10));
  out.replace(QChar(0x2013), QLatin1Char('-'));
  out.replace(kTab, QString(10, QLatin1Char(' ')));
  return out;
}

QString storyStructure() {
  static const QString descriptions[] = {
    QStringLiteral(
        "The prologue is the short stretch of story that comes before the main action begins. It sets the"
        " tone of the whole screenplay and gives the audience a first taste of the world, its rules and i"
        "ts dangers. A prologue often shows an event that happened long before the story proper, or somew"
        "here the hero has never been, so that the audience knows something the characters do not. Used w"
        "ell, it creates a question the rest of the film will answer and a mood the opening scenes can bu"
        "ild on. Think of it as the promise of the premise, made before the first page of the hero's stor"
        "y is turned.\r\rKeep the prologue brief and purposeful. Every image in it should plant something t"
        "hat pays off later: a threat, a secret, a promise, a place. Ask what the audience must feel befo"
        "re they meet the hero, and show only that. If the story works just as well without it, cut it; m"
        "any strong scripts open directly on the protagonist. When you do use one, make the hand-over to "
        "the first act clean, so that the audience feels the story shift from the wider world to the pers"
        "on whose journey they are about to follow."),
    QStringLiteral(
        "The first act introduces the protagonist in the ordinary world, shows what the character wants a"
        "nd hints at what the character truly needs. It establishes the setting, the central relationship"
        "s and the stakes, and it poses the dramatic question that the story will answer. Somewhere in th"
        "e early pages an inciting incident disturbs the balance of the hero's life: an offer, a loss, a "
        "discovery or a threat that cannot be ignored for long. Most first acts run to about a quarter of"
        " the script, so every scene in them must set something up that the rest of the story will use.\r\r"
        "Use the first act to earn the audience's interest in the hero before the adventure begins. Show "
        "the character acting, choosing and failing, rather than describing a personality. Let the hero r"
        "esist the call at first, weighing what could be lost, so that the final decision to act carries "
        "weight. By the end of the act the audience should understand the goal, the obstacle and the pric"
        "e of failure. The act closes when the protagonist commits to a course of action and crosses into"
        " unfamiliar territory from which there is no easy way back."),
    QStringLiteral(
        "The first turning point is the event that spins the story in a new direction and launches the se"
        "cond act. It usually arrives about a quarter of the way into the screenplay. Up to this moment t"
        "he hero could still walk away; after it, the situation has changed so much that going back to th"
        "e old life is no longer possible. The turning point raises the stakes, sharpens the goal and oft"
        "en introduces the main opposition in its true form. In many scripts it is the moment the audienc"
        "e has been waiting for since the inciting incident, and it should feel both surprising and inevi"
        "table.\r\rA strong first turning point comes out of the hero's own choice rather than pure chance."
        " Even when an outside force triggers it, the protagonist should decide how to respond, and that "
        "decision should reveal character. Make the change visible: a new place, a new ally, a new enemy "
        "or a new rule. The audience should feel a door closing behind the hero. Test the moment by askin"
        "g whether the second act could begin without it; if it could, the turning point is not yet doing"
        " its job and needs more consequence."),
    QStringLiteral(
        "The second act is the longest part of the screenplay and the home of conflict. The protagonist p"
        "ursues the goal set up in the first act and meets obstacles that grow in size and cost. Allies a"
        "re tested, enemies gain ground and the hero learns the rules of the new world, often by breaking"
        " them. Subplots, especially the relationship story, carry much of the emotional weight here and "
        "echo the theme from a different angle. The middle of the story is where most drafts lose their w"
        "ay, because the pursuit of the goal can easily turn into a repetitive series of similar obstacle"
        "s.\r\rKeep the second act moving by letting every sequence change the hero's situation. Alternate "
        "between gains and setbacks, and let each success create a new problem. Raise the pressure steadi"
        "ly so that the audience feels time running out. The act should force the protagonist to confront"
        " the flaw or false belief introduced earlier, because outside obstacles alone rarely hold attent"
        "ion for an hour. The act ends at the second turning point, when the hero is at the lowest point "
        "and must find the strength for one final attempt."),
    QStringLiteral(
        "The mid-point sits near the centre of the screenplay and divides the second act into two halves."
        " It is a moment of revelation or reversal that changes how the hero sees the goal. A false victo"
        "ry may make success look close, or a false defeat may make it look impossible. Either way, the s"
        "tory gains new energy: the stakes rise, the clock starts ticking faster and the hero moves from "
        "reacting to events to driving them. Many writers think of it as the moment the hero stops runnin"
        "g away from the problem and turns to face it, for better or worse, with open eyes at last.\r\rPlan"
        " the mid-point as carefully as the act breaks. It often brings the main plot and the relationshi"
        "p story together, or exposes a truth that has been hidden since the prologue. After it, the prot"
        "agonist should act with new purpose and new knowledge, and the opposition should push back harde"
        "r. If the middle of your draft sags, look here first: a clear mid-point gives the long second ac"
        "t a shape, so that the first half builds toward it and the second half runs from it toward the c"
        "risis."),
    QStringLiteral(
        "The second turning point ends the second act and sends the story into its final movement, usuall"
        "y about three quarters of the way through the screenplay. It is often the darkest moment: the pl"
        "an has failed, an ally is lost or the hero's flaw has brought on disaster. Everything the protag"
        "onist has tried so far has not been enough, and the goal seems further away than ever before. It"
        " is the moment when the hero is stripped of the easy answers, and the audience wonders whether t"
        "here is any way forward left at all for anyone here.\r\rFrom this low point the hero must find a n"
        "ew understanding, a last resource or a changed heart that makes the final attempt possible. The "
        "turning point should grow out of everything that came before, so that the audience believes both"
        " the defeat and the recovery. Give the protagonist a clear decision to make here; the choice rev"
        "eals who the character has become. Once that choice is made, the story narrows toward the climax"
        ", subplots close quickly and every scene should push toward the final confrontation."),
    QStringLiteral(
        "The third act resolves the dramatic question posed in the first act. The protagonist, changed by"
        " the journey, faces the opposition in a final confrontation, the climax, where the stakes are hi"
        "ghest and the outcome is in doubt. The hero must use what was learned in the second act, and oft"
        "en must give up something valued, to win or to lose in a way that feels earned. Minor threads ar"
        "e tied off before or around the climax so that it can hold the audience's full attention. Here t"
        "he pace quickens and the story commits to an ending that the whole screenplay has been preparing"
        " since the first image.\r\rMake the climax the hero's own achievement. A rescue from outside or a "
        "lucky accident robs the ending of meaning. Let the final action express the theme: the character"
        "'s choice should answer the question the story has been asking all along. Keep the act tight and"
        " fast, with fewer scenes and rising intensity. After the climax, show briefly how the world and "
        "the hero have changed, so the audience can measure the distance travelled since the opening page"
        "s, and then move to the denouement."),
    QStringLiteral(
        "The denouement is the short closing passage after the climax. It lets the audience catch its bre"
        "ath and see the consequences of the final confrontation. Loose ends are tied, relationships find"
        " their new shape and the hero's inner change is shown in action. Often the closing images mirror"
        " the opening ones, so that the difference between them measures how far the protagonist and the "
        "story world have come. It is the story's farewell to its characters, and the last chance to let "
        "the audience feel the meaning of what they have just seen unfold.\r\rKeep the denouement brief; on"
        "ce the dramatic question is answered the audience is ready to leave. Resist the urge to explain "
        "what the story has already shown. Choose one or two moments that carry the emotional resolution,"
        " and end on an image or line that stays with the audience. A hint of the future can add resonanc"
        "e, but avoid opening a new conflict unless the story truly calls for it. The last page should fe"
        "el both surprising and inevitable, the natural end of everything that came before it in the scre"
        "enplay."),
  };
  struct Record {
    const char* name;
    const char* colour;
    int number;
    bool nested;
  } records[] = {{"Prologue", "255255159", 1, false},        {"Act I", "255198140", 12, false},
                 {"Turning Point I", "255219219", 6, true},  {"Act II", "189225255", 21, false},
                 {"Mid-Point", "249232198", 9, true},        {"Turning Point II", "255219219", 15, true},
                 {"Act III", "230202255", 10, false},        {"Denouement", "179253174", 1, false}};
  const QString top = QStringLiteral("<|>\t<|>"), open = QStringLiteral("\t<#>\t<#>"), close = QStringLiteral("<||>\t<||>");
  QString out;
  for (int i = 0; i < 8; ++i) {
    const Record& r = records[i];
    out += QString::fromLatin1(r.name) + kTab + QString::fromLatin1(r.colour) + kTab + QString::number(r.number) + kTab;
    if (r.nested) out += QStringLiteral("1\t");
    out += descriptions[i];
    if (i == 7) break;
    const bool nextNested = records[i + 1].nested;
    if (r.nested) out += close;
    if (nextNested && !r.nested) out += open;
    if (!nextNested) out += top;
  }
  return out;
}

QStringList sections(ProjectViews& v) {
  TW_TRAIL("OutlineWindow.SaveFrambrookFile");
  using ProjectFile::cleanField;
  QStringList carets;
  for (const CanvasField* e : {v.TitleField, v.SceneField, v.ScriptField, v.NotesField})
    carets << QString::number(e ? e->SelStart : 1);
  carets << QStringLiteral("1") << QStringLiteral("1");
  QString steps;
  if (UndoableListbox* list = v.OutlineList) {
    for (int row = 0; row < list->ListCount(); ++row) {
      for (int c = 0; c < StepRow::ColumnCount; ++c) steps += cleanField(c < list->ColumnCount() ? list->CellForm(row, c) : QString()) + kTab;
      steps += QStringLiteral("\t\t");
      progress();
    }
  }
  const int rows = v.OutlineList ? v.OutlineList->ListCount() : 0;
  return {Methods::getProjectData(),
          QString::number(rows),
          QString::number(v.OutlineList ? v.OutlineList->ListIndex() : -1),
          QStringLiteral("0"),
          QStringLiteral("1"),
          carets.join(kTab),
          QString(),
          steps,
          QStringLiteral("FALSE") + QString(6, kTab),
          storyStructure(),
          QString(),
          Methods::getTPData(v),
          Methods::getElementData(),
          Methods::getHFData(v.ScriptField),
          Methods::getMCData(),
          Methods::getLayoutData(),
          Methods::getACData(),
          Methods::getSettingsData(v, true),
          Methods::getFontData(v, true)};
}

QByteArray makeFile(ProjectViews& v, const QString& password) {
  const QByteArray body = sections(v).join(kFieldSeparator).toUtf8();
  const QByteArray sep = kFieldSeparator.toLatin1();
  const QByteArray text = kHeader.toLatin1() + sep + kRefusedVersions.toLatin1() + sep + platform::Encrypt(body, password, 0);
  QByteArray file(4, Qt::Uninitialized);
  qToBigEndian<quint32>(quint32(text.size()), file.data());
  return file + text;
}

bool write(const QString& path, ProjectViews& v, QString* error) {
  return ProjectFile::writeFile(path, makeFile(v, ProjectFile::filePassword()), error);
}

ProjectReader::Result openBytes(const QByteArray& bytes, const QString& fileName, ProjectViews& v,
                                const ProjectReader::Hooks& hooks) {
  ScopedFlag processing(Methods::ProcessingData);
  ScopedFlag loading(Methods::loadingFile);
  CanvasFieldGlobals::ACOff();
  if (hooks.closeToolWindows) hooks.closeToolWindows();

  bool whole = false;
  const QByteArray text = ProjectFile::joinPieces(bytes, &whole);
  const QByteArray sep = kFieldSeparator.toLatin1();
  const qsizetype firstEnd = text.indexOf(sep);
  const QByteArray header = firstEnd < 0 ? text : text.left(firstEnd);
  QByteArray refused;
  if (firstEnd >= 0) {
    const qsizetype from = firstEnd + sep.size();
    const qsizetype to = text.indexOf(sep, from);
    refused = text.mid(from, to < 0 ? -1 : to - from);
  }
  const QString notFrambrook = QStringLiteral("This is not a valid Frambrook document.");
  if (!header.contains("[***]")) {
    incompatible(notFrambrook);
    return ProjectReader::Result::Refused;
  }
  if (refused.contains("[4")) {
    const ProjectFile::Version ver = ProjectFile::programVersion();
    incompatible(QStringLiteral("This file version is not compatible with Tellwick %1.%2.%3")
                     .arg(ver.major)
                     .arg(ver.minor)
                     .arg(ver.revision));
    return ProjectReader::Result::Refused;
  }
  auto damaged = [&](ProjectFile::Refusal why) {
    incompatible(notFrambrook + QLatin1Char(' ') + ProjectFile::damageExplanation(why, fileName));
    return ProjectReader::Result::Refused;
  };
  // A file cut short would open as the part that is left, its formats at their defaults.
  if (!whole) return damaged(ProjectFile::Refusal::CutShort);
  const int major = header.size() > 1 && header.at(1) >= '0' && header.at(1) <= '9' ? header.at(1) - '0' : 0;
  QStringList working;
  if (major >= 3) {
    QByteArray body;
    qsizetype at = 0;
    for (int k = 1; k < 3 && at >= 0; ++k) {
      at = text.indexOf(sep, at);
      if (at >= 0) at += sep.size();
    }
    if (at >= 0) {
      const qsizetype end = text.indexOf(sep, at);
      body = text.mid(at, end < 0 ? -1 : end - at);
    }
    if (at < 0) {
      incompatible(notFrambrook);
      return ProjectReader::Result::Refused;
    }
    bool ok = false;
    const QByteArray plain = platform::Decrypt(body, ProjectFile::filePassword(), 0, &ok);
    if (!ok || !ProjectFile::hasSections(plain)) return damaged(ProjectFile::Refusal::Undeciphered);
    working = QString::fromUtf8(plain).split(kFieldSeparator);
  } else {
    working = QString::fromUtf8(text).split(kFieldSeparator);
  }

  try {
    if (major >= 3)
      readVersion3(working, v, hooks);
    else
      readOldLayout(working, v, hooks);
  } catch (platform::RuntimeException& failure) {
    failure.appendTag(QStringLiteral("Open Project File: Failed - Methods.OpenFrambrook"));
    ProjectReader::resetToUntitled(v);
    const QString title = QStringLiteral("This project could not be opened completely.");
    Methods::showMsgBox(title, title,
                        QStringLiteral("An empty untitled project is open in its place; the file was not changed.\r") +
                            failure.message(),
                        1, QStringLiteral("&OK"), nullptr, false);
    return ProjectReader::Result::Failed;
  }
  ProjectReader::redrawWorkingField();
  Methods::Steps = v.OutlineList ? v.OutlineList->ListCount() : 0;
  QString name = fileName;
  if (name.right(4).compare(QLatin1String(".fbo"), Qt::CaseInsensitive) == 0) name.chop(4);
  Methods::CurrentProject = name;
  if (Methods::ProjectTitle.isEmpty()) Methods::ProjectTitle = name;
  if (hooks.showView) hooks.showView();
  Methods::ProjectModified = false;
  return ProjectReader::Result::Opened;
}

ProjectReader::Result open(const QString& path, ProjectViews& v, const ProjectReader::Hooks& hooks) {
  QFile file(path);
  QByteArray bytes;
  if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
  return Frambrook::openBytes(bytes, QFileInfo(path).fileName(), v, hooks);
}

}  // namespace Frambrook

namespace Methods {

void createScratchPadNotes(ProjectViews& v, const QString& category, const QString& data, bool oldLayout) {
  TW_TRAIL("Methods.createScratchPadNotes");
  auto is = [&](const char* word) { return category.compare(QLatin1String(word), Qt::CaseInsensitive) == 0; };
  QString folder;
  int notes = 0;
  if (is("Tasks") && oldLayout) {
    QString list = data;
    list.remove(QChar(10));
    list.replace(QChar(0x2013), QLatin1Char('-'));
    const QStringList tasks = list.split(QStringLiteral("||\t||"));
    for (int i = 0; i + 1 < tasks.size(); ++i) {
      const QStringList f = tasks.at(i).split(QStringLiteral("**\t**"));
      const QString title = field(f, 1).replace(kTab, QString(10, QLatin1Char(' ')));
      const QString text = field(f, 2).replace(kTab, QString(10, QLatin1Char(' ')));
      const bool done = field(f, 3).compare(QLatin1String("Checked"), Qt::CaseInsensitive) == 0;
      addEntry(folder, (done ? QStringLiteral("Done: ") : QStringLiteral("To Do: ")) + title, text,
               text.isEmpty() ? QString() : createStyle(text));
      ++notes;
    }
    if (notes > 0) writeFolder(v, 3, folder);
  } else if (is("Tasks")) {
    const QStringList f = data.split(kTab);
    int j = 1;
    do {
      const bool done = field(f, j).compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
      const QString title = field(f, j + 1);
      const QString text = field(f, j + 3);
      const QString style = field(f, j + 4);
      j += 6;
      if (title.isEmpty()) continue;
      addEntry(folder, (done ? QStringLiteral("Done: ") : QStringLiteral("To Do: ")) + title, text, style);
      ++notes;
    } while (j <= f.size() - 1);
    if (notes > 0) writeFolder(v, 3, folder);
  } else if (is("Characters")) {
    static const char* const labels[] = {"Age: ",        "",          "Marital Status: ", "Children: ",
                                         "Siblings: ",   "Religion: ", "Education: ",      "Occupation: ",
                                         "Origin: ",     "Residence Type: ", "Mode of Transport: ",
                                         "Character Flaw: ", "Life Ambition: ", "Physical Description: "};
    static const char* const blocks[] = {"CHARACTER BIO", "CHARACTER ARC", "CHARACTER NOTES"};
    const QStringList records = data.split(kTab);
    const QString cr(edittext::CR);
    for (int i = 0; i + 1 < records.size(); ++i) {
      const QStringList f = records.at(i).split(QStringLiteral("|") + QChar(0) + QStringLiteral("|"));
      QString name = field(f, 1);
      if (!field(f, 2).isEmpty()) name += QLatin1Char(' ') + field(f, 2);
      if (name.isEmpty()) continue;
      QStringList lines;
      for (int k = 3; k <= 16; ++k) {
        const QString value = field(f, k);
        if (value.isEmpty()) continue;
        if (k == 4)
          lines << (value == QLatin1String("0") ? QStringLiteral("Gender: Male") : QStringLiteral("Gender: Female"));
        else
          lines << QString::fromLatin1(labels[k - 3]) + value;
      }
      QString text;
      if (!lines.isEmpty()) text = QStringLiteral("CHARACTER PROFILE") + cr + cr + lines.join(cr);
      for (int k = 17; k <= 19; ++k) {
        const QString value = field(f, k);
        if (value.isEmpty()) continue;
        if (!text.isEmpty()) text += cr + cr;
        text += QString::fromLatin1(blocks[k - 17]) + cr + cr + value;
      }
      if (text.isEmpty()) continue;
      addEntry(folder, name, text, createStyle(text));
      ++notes;
    }
    if (notes > 0) writeFolder(v, 1, folder);
  } else if (is("Notes")) {
    addEntry(folder, QStringLiteral("Project Notes"), data, data.isEmpty() ? QString() : createStyle(data));
    writeFolder(v, 0, folder);
  }
}

}  // namespace Methods
