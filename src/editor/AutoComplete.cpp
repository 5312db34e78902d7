// Completion as the writer types: scene-heading intros, locations and times, transitions,
// character names and extensions offered from the shared lists, accepted with Tab or Return as
// one "Auto-Complete" step; the separators Tab adds to a heading, the guessed next speaker, the
// choices on a space and on an emptied cue, and the learning of finished paragraphs.
//
// Every comparison of texts ignores letter case. An empty separator counts as absent: it is never
// found in a text, a text never ends with it, and splitting at it gives the whole text.
#include "app/Methods.h"
#include "app/UtilityModule.h"
#include "editor/AutoComplete.h"
#include "editor/AutoCompleteWindow.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/CanvasFieldHost.h"
#include "editor/ChangeAction.h"
#include "editor/EditText.h"
#include "platform/Keyboard.h"
#include "platform/RuntimeException.h"
#include "platform/ScopedFlag.h"
#include "undo/UndoStack.h"

using namespace CanvasFieldGlobals;

namespace {

using edittext::CR;

bool blankChar(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == CR || c == QChar(10); }

QString ltrim(const QString& s) {
  qsizetype i = 0;
  while (i < s.size() && blankChar(s.at(i))) ++i;
  return s.mid(i);
}

QString rtrim(const QString& s) {
  qsizetype n = s.size();
  while (n > 0 && blankChar(s.at(n - 1))) --n;
  return s.left(n);
}

QString trim(const QString& s) { return rtrim(ltrim(s)); }

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Where a separator first stands in a text (0-based); -1 when it is not there or is empty.
qsizetype findSep(const QString& text, const QString& sep) {
  return sep.isEmpty() ? -1 : text.indexOf(sep, 0, Qt::CaseInsensitive);
}

bool endsWithSep(const QString& text, const QString& sep) {
  return !sep.isEmpty() && text.endsWith(sep, Qt::CaseInsensitive);
}

bool listHas(const QStringList& list, const QString& entry) {
  return std::any_of(list.begin(), list.end(), [&](const QString& e) { return same(e, entry); });
}

void addUnique(QStringList& list, const QString& entry) {
  if (!entry.isEmpty() && !listHas(list, entry)) list.append(entry);
}

// The entries of a list that the typed prefix begins, in list order; an entry equal to the
// prefix completes nothing.
QStringList candidates(const QString& prefix, const QStringList& list) {
  QStringList out;
  if (prefix.isEmpty()) return out;
  for (const QString& e : list)
    if (e.size() > prefix.size() && e.startsWith(prefix, Qt::CaseInsensitive)) out.append(e);
  return out;
}

enum class HeadingPart { Intro, Location, Time };

}  // namespace

// ---- Shared pieces ----

// The editor's inner state that completion works on; the editor names this its friend.
struct CompletionAccess {
  static void changeElement(CanvasField& f, const QString& key) { f.changeElement(key); }
  static int getCurrentElement(const CanvasField& f) { return f.getCurrentElement(); }
  static int getLine(const CanvasField& f, int position) { return f.getLine(position); }
  static void setCharPos(CanvasField& f) { f.setCharPos(); }
  static void scrollCheck(CanvasField& f, int line) { f.scrollCheck(line); }
  static void wrapText(CanvasField& f, const QString& mode, const QString& added, bool shift, int position) {
    f.wrapText(mode, added, shift, position);
  }
  static charPropsArray styleCopies(const CanvasField& f, int from, int count) { return f.styleCopies(from, count); }
  static UndoStack* undoStack(const CanvasField& f) { return f.undoStack(); }
  static bool& KeyPress(CanvasField& f) { return f.KeyPress; }
  static bool& pasting(CanvasField& f) { return f.pasting; }
  static bool& noRenderAction(CanvasField& f) { return f.noRenderAction; }
  static bool& ForcesetStyle(CanvasField& f) { return f.ForcesetStyle; }
  static int XPageOffset(const CanvasField& f) { return f.XPageOffset; }
  static int YPos(const CanvasField& f) { return f.YPos; }
};

namespace {
using E = CompletionAccess;

// The start of the caret paragraph: the character after the nearest break record at or before
// the caret's left neighbour (position 1 for a first paragraph that does not begin with a break).
int paragraphStart(const CanvasField& f) {
  const int b = f.getLastBreak(f.SelStart > 1 ? f.SelStart - 1 : 1);
  return b > 1 || f.Text.startsWith(CR) ? b + 1 : b;
}

// The caret paragraph's text up to the caret.
QString textToCaret(const CanvasField& f) {
  const int start = paragraphStart(f);
  return f.SelStart > start ? f.Text.mid(start - 1, f.SelStart - start) : QString();
}

// The whole caret paragraph (the scene heading Tab looks at).
QString wholeParagraph(const CanvasField& f) {
  const int p = f.SelStart > 1 ? f.SelStart - 1 : 1;
  const int start = paragraphStart(f);
  const int end = f.getNextBreak(p);
  return end > start ? f.Text.mid(start - 1, end - start) : QString();
}

bool breakAt(const CanvasField& f, int i) {
  return i >= 1 && i <= f.props.size() - 1 && f.props.at(i) && f.props.at(i)->isLineBreak;
}

}  // namespace

void AutoComplete::showACChoices(CanvasField& field) {
  CanvasField& f = field;
  const QPoint at = f.window() == &f ? QPoint(0, 0) : f.mapTo(f.window(), QPoint(0, 0));
  showACWin(at.x() + f.getXOffset(f.SelStart) - E::XPageOffset(f) + 3, at.y() + E::YPos(f) + 35, 0, false);
}

void CanvasField::rePosAC() {
  TW_TRAIL("CanvasField.rePosAC");
  if (!ACOpen || ACField != this) return;
  const QPoint at = window() == this ? QPoint(0, 0) : mapTo(window(), QPoint(0, 0));
  showACWin(at.x() + getXOffset(SelStart) - XPageOffset + 3, at.y() + YPos + 35, 0, true);
}

// ---- Completion while typing ----

// The steps of one completion, over the editor's inner state.
struct AutoCompleter {
  CanvasField& f;
  QString key;

  int returnOf(const char* name) const { return f.elementDict.value(QString::fromLatin1(name)).toInt(); }

  // Offers the candidates of `prefix` in `list`: the first one's rest (with `suffix`) as the
  // suggestion, all of them (each with `rowSuffix`) in the choices window. False when none.
  bool offer(const QString& prefix, const QStringList& list, const QString& suffix, const QString& rowSuffix,
             int breakElement) {
    const QStringList found = candidates(prefix, list);
    if (found.isEmpty()) {
      ACOff();
      return false;
    }
    ACText = found.first().mid(prefix.size()) + suffix;
    autoCompleting = true;
    ACActive = true;
    ACBreak = breakElement;
    if (f.showACWindow) {
      ACList.clear();
      for (const QString& e : found) ACList.append(e + rowSuffix);
      ACLength = int(prefix.size()) + 1;
      AutoComplete::showACChoices(f);
    }
    return true;
  }

  void heading(bool oneLine) {
    const QString a = trim(ACIntroSeparator).left(1), t = trim(ACTimeSeparator).left(1);
    const int start = paragraphStart(f);
    HeadingPart part = HeadingPart::Intro;
    int i = f.SelStart > 1 ? f.SelStart - 1 : 1;
    for (; i >= 1; --i) {
      if (breakAt(f, i)) {
        part = HeadingPart::Intro;
        break;
      }
      const QString c = f.Text.mid(i - 1, 1);
      const bool isA = !a.isEmpty() && same(c, a), isT = !t.isEmpty() && same(c, t);
      if (!oneLine && isA && isT) {
        // Both separators begin alike: an intro before it makes this the location.
        const QString before = i > start ? f.Text.mid(start - 1, i - start) : QString();
        part = !ACIntros.isEmpty() && !before.isEmpty() && listHas(ACIntros, rtrim(before)) ? HeadingPart::Location
                                                                                           : HeadingPart::Time;
        break;
      }
      if (isA) {
        part = HeadingPart::Location;
        break;
      }
      if (isT) {
        part = HeadingPart::Time;
        break;
      }
    }
    if (i < 1) i = 0;
    const QString own = f.SelStart - 1 > i ? f.Text.mid(i, f.SelStart - 1 - i) : QString();
    switch (part) {
      case HeadingPart::Intro: {
        if (ACIntros.isEmpty()) {
          ACOff();
          return;
        }
        const QString p = ltrim(textToCaret(f));
        if (!candidates(p, ACIntros).isEmpty())
          offer(p, ACIntros, ACIntroSeparator, ACIntroSeparator, -1);
        else if (!oneLine)
          offer(p, ACLocations, QString(), QString(), -1);  // a heading typed without an intro
        else
          ACOff();
        return;
      }
      case HeadingPart::Location: {
        const QString s = useACTimeSeparator ? ACTimeSeparator : QString();
        offer(ltrim(own), ACLocations, s, s, -1);
        return;
      }
      case HeadingPart::Time:
        offer(ltrim(own), ACTimes, QString(), QString(), returnOf("SlugReturn"));
        return;
    }
  }

  void character() {
    int i = f.SelStart > 1 ? f.SelStart - 1 : 1;
    bool extension = false, found = false;
    for (; i >= 1; --i) {
      if (breakAt(f, i)) {
        found = true;
        break;
      }
      if (f.Text.at(i - 1) == QLatin1Char('(')) {
        found = extension = true;
        break;
      }
    }
    if (!found) return;
    if (extension) {
      offer(ltrim(f.Text.mid(i - 1, f.SelStart - i)), ACExtensions, QString(), QString(), -1);
      return;
    }
    if (ACCharacters.isEmpty()) {
      ACOff();
      return;
    }
    const QString p = ltrim(textToCaret(f));
    Methods::setStatusBar(p);
    offer(p, ACCharacters, QString(), QString(), ACExtension ? -1 : returnOf("CharacterReturn"));
  }

  // A paragraph whose whole text names an element becomes one.
  void switchElement() {
    const int e = E::getCurrentElement(f);
    const QString typed = textToCaret(f);
    int target = -1;
    if (e != 1 && ACSlug && !ACIntros.isEmpty()) {
      const QString t = trim(typed);
      for (const QString& intro : ACIntros)
        if (!t.isEmpty() && same(t, intro + rtrim(ACIntroSeparator))) target = 1;
    }
    if (target < 0 && e != 6 && ACTransition && !ACTransitions.isEmpty()) {
      const QString t = ltrim(typed);
      if (same(t, QStringLiteral("Fade In:"))) {
        if (key == QLatin1String("backspace") || key == QLatin1String("delete")) return;
        target = 7;
      } else if (!t.isEmpty() && listHas(ACTransitions, t)) {
        target = 6;
      }
    }
    if (target < 0) return;
    f.setElement(target);
    f.updateStyle();
    f.updateTyping = true;
    if (target == 6 || target == 7) {
      f.renderText(true);
      E::changeElement(f, QString::number(returnOf(target == 6 ? "TransitionReturn" : "ShotReturn")));
    }
  }

  // Inserts `text` at the caret as one "Auto-Complete" undo step; `between` runs after the text
  // is laid out and before the field is drawn. The pasting and smart-replace switches come back
  // whatever happens.
  template <typename Between>
  static void insert(CanvasField& f, const QString& text, int breakElement, Between between);
};

void AutoComplete::autoComplete(CanvasField& field, const QString& key) {
  TW_TRAIL("CanvasField.autoComplete");
  CanvasField& f = field;
  ACField = &field;
  ACBreak = -1;
  const int length = int(f.Text.size());
  const bool paragraphEnd = f.SelStart > length || (f.SelStart >= 1 && f.Text.at(f.SelStart - 1) == CR);
  AutoCompleter c{f, key};
  if (f.ScriptFormat && paragraphEnd) {
    const int e = E::getCurrentElement(f);
    if (e == 1 && ACSlug)
      c.heading(false);
    else if (e == 6 && ACTransition)
      c.offer(ltrim(textToCaret(f)), ACTransitions, QString(), QString(), c.returnOf("TransitionReturn"));
    else if (e == 3 && ACCharacter)
      c.character();
    else
      ACOff();
    if (!autoCompleting && !ACOpen) c.switchElement();
  } else if (!f.Multiline && f.AutoCompletable && f.SlugFormat && f.SelStart > length) {
    c.heading(true);
  } else {
    ACOff();
  }
}

void AutoComplete::afterKeyEdit(CanvasField& field, const QString& key) {
  CanvasField& f = field;
  if (!E::KeyPress(f)) return;
  f.currentline = E::getLine(f, f.SelStart);
  E::setCharPos(f);
  // The edit has replaced any selection; the caller clears it when it draws.
  const bool selected = std::exchange(f.TextSelected, false);
  const int length = std::exchange(f.SelLength, 0);
  autoComplete(field, key);
  if (!key.isEmpty()) showACCharacters(field);
  f.TextSelected = selected;
  f.SelLength = length;
}

// ---- Accepting a suggestion ----

template <typename Between>
void AutoCompleter::insert(CanvasField& f, const QString& text, int breakElement, Between between) {
  if (f.Undoable) f.EndCurrentAction();
  const int start = f.SelStart;
  ScopedFlag pasting(E::pasting(f), true, E::pasting(f));
  ScopedFlag smart(f.SmartReplace, false, f.SmartReplace);
  std::shared_ptr<ChangeAction> action;
  if (f.Undoable) {
    action = std::make_shared<ChangeAction>(&f, f.SelStart, f.SelText, text);
    action->menuText = QStringLiteral("Auto-Complete");
  }
  E::noRenderAction(f) = true;
  f.addText(text);
  const int inserted = f.SelStart - start;
  if (breakElement >= 0 && inserted > 0) {
    const int last = start + inserted - 1;
    if (last >= 1 && last <= f.props.size() - 1 && f.props.at(last)) {
      charProps& r = *f.props.at(last);
      r.element = breakElement;
      r.alignment = f.getAlignment(breakElement);
      r.spacebefore = f.getSpaceBefore(breakElement);
      r.linespacing = float(f.getLineSpacing(breakElement));
    }
  }
  f.currentline = E::getLine(f, start);
  E::wrapText(f, QString(), QString(), false, f.getBreakAfter(start));
  f.currentline = E::getLine(f, f.SelStart);
  E::setCharPos(f);
  E::scrollCheck(f, 0);
  between();
  f.renderText(true);
  if (f.FullContentMode && f.isStepEnd(f.SelStart)) Methods::noSceneChange = true;
  E::ForcesetStyle(f) = true;
  f.setCaret();
  f.SetPic();
  if (action) {
    if (action->pos + inserted - 1 <= f.props.size() - 1) action->newStyle = E::styleCopies(f, action->pos, inserted);
    if (UndoStack* stack = E::undoStack(f)) stack->Record(action, QString());
  }
}

namespace {


void giveFocus(CanvasField& f) {
  if (f.focusPolicy() != Qt::NoFocus && f.isVisible()) f.setFocus(Qt::OtherFocusReason);
}

// Offers a whole list (the locations or the times of a heading) with its first entry suggested.
void setUpChoices(CanvasField& f, const QStringList& list, bool times) {
  ACList = list;
  ACText = list.first();
  ACBreak = times ? f.elementDict.value(QStringLiteral("SlugReturn")).toInt() : -1;
  ACLength = 1;
  autoCompleting = true;
  ACActive = true;
}

bool introOnly(const QString& heading) {
  if (ACIntros.isEmpty() || heading.isEmpty()) return false;
  const QString sep = ACIntroSeparator;
  for (const QString& intro : ACIntros) {
    if (same(heading, intro) || same(heading, intro + sep)) return true;
    if (sep.endsWith(QLatin1Char(' ')) && same(heading, intro + rtrim(sep))) return true;
  }
  return false;
}

}  // namespace

void AutoComplete::enterAC(CanvasField& field) {
  TW_TRAIL("CanvasField.enterAC");
  const int e = E::getCurrentElement(field);
  const char* key = e == 1 ? "SlugReturn" : e == 3 ? "CharacterReturn" : e == 6 ? "TransitionReturn" : nullptr;
  if (key) ACBreak = field.elementDict.value(QString::fromLatin1(key)).toInt();
  tabAC(field);
}

void AutoComplete::tabAC(CanvasField& field) {
  TW_TRAIL("CanvasField.tabAC");
  CanvasField& f = field;
  bool offered = false;
  if (!f.ReadOnly && !ACText.isEmpty()) {
    QString text = UtilityModule::convertText(ACText);
    if (!text.isEmpty()) {
      autoCompleting = false;
      if (f.ScriptFormat && ACBreak >= 0) text += CR;
      AutoCompleter::insert(f, text, ACBreak, [] {});
      if (f.FullContentMode)
        if (CanvasFieldHost* host = CanvasFieldHost::of(&f)) host->sceneListOutOfDate();
    }
    if (ACBreak >= 0) {
      addAC(f);
    } else if (f.showACWindow && E::getCurrentElement(f) == 1 && ACSlug) {
      const QString heading = wholeParagraph(f);
      const bool intro = introOnly(heading);
      if (!intro && heading.endsWith(ACText, Qt::CaseInsensitive)) {
        setTimeAC(f);
        return;
      }
      const bool locations = intro && !ACLocations.isEmpty();
      const bool times = !intro && !ACTimes.isEmpty() && endsWithSep(heading, ACTimeSeparator);
      if (locations || times) {
        setUpChoices(f, locations ? ACLocations : ACTimes, times);
        f.renderText(true);
        showACChoices(f);
        offered = true;
      }
    }
  }
  if (f.ScriptFormat && !offered) ACOff();
  giveFocus(f);
}

// ---- Time completion ----

void AutoComplete::setTimeAC(CanvasField& field) {
  TW_TRAIL("CanvasField.setTimeAC");
  CanvasField& f = field;
  if (f.ReadOnly) {
    giveFocus(f);
    return;
  }
  const QString heading = wholeParagraph(f);
  const QString IS = ACIntroSeparator, TS = ACTimeSeparator;
  QString add;
  bool intro = false;
  if (!ACIntros.isEmpty() && !heading.isEmpty()) {
    for (const QString& e : ACIntros) {
      if (same(heading, e)) {
        add = IS;
      } else if (same(rtrim(heading), e) && heading.endsWith(QLatin1Char(' ')) && IS.startsWith(QLatin1Char(' '))) {
        add = ltrim(IS);
      } else if (IS.endsWith(QLatin1Char(' ')) && same(heading, e + rtrim(IS))) {
        add = QStringLiteral(" ");
      } else if (same(heading, e + IS)) {
        add.clear();
      } else {
        continue;
      }
      intro = true;
      break;
    }
  }
  bool timesOffered = false;
  if (!intro) {
    if (endsWithSep(heading, TS)) {
      add.clear();
      timesOffered = f.showACWindow && !ACTimes.isEmpty();
    } else if (endsWithSep(heading, rtrim(TS))) {
      add = QStringLiteral(" ");
    } else if (heading.endsWith(QLatin1Char(' ')) && TS.startsWith(QLatin1Char(' '))) {
      add = ltrim(TS);
    } else {
      add = TS;
    }
  }
  const bool locationsOffered = intro && f.showACWindow && !ACLocations.isEmpty();
  // A heading that holds its time gets no second separator; with both separators alike, a
  // heading of intro and location still has room for one.
  auto fields = [&] {
    return findSep(heading, IS) < 0 ? 1 : int(heading.split(IS, Qt::KeepEmptyParts, Qt::CaseInsensitive).size());
  };
  const bool insert = !add.isEmpty() && !endsWithSep(heading, IS) &&
                      (findSep(heading, TS) < 0 || (same(IS, TS) && !IS.isEmpty() && fields() <= 2));
  const QStringList& offeredList = intro ? ACLocations : ACTimes;

  if (insert) {
    const bool choices = f.showACWindow && !offeredList.isEmpty();
    AutoCompleter::insert(f, UtilityModule::convertText(add), -1, [&] {
      if (choices) {
        setUpChoices(f, offeredList, !intro);
        f.noFieldChange = true;
      } else {
        ACOff();
      }
    });
    if (choices) showACChoices(f);
    if (f.FullContentMode)
      if (CanvasFieldHost* host = CanvasFieldHost::of(&f)) host->sceneListOutOfDate();
  } else if (timesOffered || locationsOffered) {
    setUpChoices(f, offeredList, !intro);
    f.noFieldChange = true;
    f.renderText(true);
    showACChoices(f);
  } else if (f.ScriptFormat) {
    E::changeElement(f, QString(QChar(Keyboard::Char::Tab)));
  } else if (!f.Multiline && f.SlugFormat) {
    ACBreak = 1;
  }
  giveFocus(f);
}

// ---- Characters and extensions ----

void AutoComplete::setCharacterAC(CanvasField& field) {
  TW_TRAIL("CanvasField.setCharacterAC");
  CanvasField& f = field;
  if (ACCharacters.isEmpty()) {
    ACOff();
    return;
  }
  ACText.clear();
  int i = f.SelStart > 2 ? f.SelStart - 2 : f.SelStart;
  if (i > f.propsUBound()) return;
  QString name;
  int seen = 0;
  for (; i >= 1; --i) {
    if (!f.props.at(i) || !f.props.at(i)->isLineBreak || f.props.at(i)->element != 3) continue;
    if (++seen < 2) continue;  // the cue just before this paragraph is the last speaker
    int p = i > 1 || f.Text.startsWith(CR) ? i + 1 : i;
    while (p <= f.Text.size() && f.Text.at(p - 1) != CR && f.Text.at(p - 1) != QLatin1Char('('))
      name += f.Text.at(p++ - 1);
    break;
  }
  name = trim(name);
  if (!name.isEmpty())
    for (const QString& e : ACCharacters)
      if (same(e, name)) {
        ACText = e;
        break;
      }
  if (!ACText.isEmpty()) {
    ACField = &field;
    autoCompleting = true;
    ACActive = true;
  } else {
    ACOff();
  }
}

void AutoComplete::setExtensionAC(CanvasField& field) {
  TW_TRAIL("CanvasField.setExtensionAC");
  CanvasField& f = field;
  if (!f.ReadOnly) {
    const QString G = wholeParagraph(f);
    if (G.contains(QLatin1Char('('))) {
      E::changeElement(f, QString(QChar(Keyboard::Char::Tab)));
    } else {
      const QString H =
          UtilityModule::convertText(G.endsWith(QLatin1Char(' ')) ? QStringLiteral("(") : QStringLiteral(" ("));
      AutoCompleter::insert(f, H, -1, [&field] { autoComplete(field, QString()); });
    }
  }
  giveFocus(f);
}

// ---- Choices before anything is typed ----

QString CanvasField::checkSpace() {
  TW_TRAIL("CanvasField.checkSpace");
  const QString space = QStringLiteral(" ");
  if (TextSelected) return space;
  const bool atEnd = SelStart > Text.size() || (SelStart >= 1 && Text.at(SelStart - 1) == CR);
  int e = 0;
  for (int i = std::min(SelStart > 1 ? SelStart - 1 : 1, propsUBound()); i >= 1; --i)
    if (props.at(i) && props.at(i)->isLineBreak) {
      e = props.at(i)->element;
      break;
    }
  const bool heading = (ScriptFormat && e == 1) || (SlugFormat && !Multiline);
  if (!heading || charPos != 1 || !atEnd || !showACWindow || ACIntros.isEmpty()) return space;
  ACField = this;
  ACList.clear();
  for (const QString& intro : ACIntros) ACList.append(intro + ACIntroSeparator);
  ACText = ACList.first();
  ACLength = 1;
  autoCompleting = true;
  ACActive = true;
  renderText(true);
  AutoComplete::showACChoices(*this);
  giveFocus(*this);
  return QString();
}

void AutoComplete::showACCharacters(CanvasField& field) {
  TW_TRAIL("CanvasField.showACCharacters");
  CanvasField& f = field;
  const QString a = edittext::charAt(f.Text, f.SelStart), b = edittext::charAt(f.Text, f.SelStart - 1);
  if (E::getCurrentElement(f) != 3) return;
  if (!(a == QString(CR) || f.SelStart > f.Text.size())) return;
  if (!(f.SelStart == 1 || b == QString(CR))) return;
  if (!f.AutoCompletable || autoCompleting || !ACCharacter || !f.showACWindow || ACOpen || ACCharacters.isEmpty())
    return;
  ACOpen = true;
  // A close queued by the completion that just ended must not take these choices away.
  if (cancelCloseAC) cancelCloseAC();
  ACField = &field;
  ACCharacterNames = true;
  ACActive = true;
  ACList = ACCharacters;
  ACText = ACList.first();
  ACLength = 1;
  autoCompleting = true;
  f.renderText(true);
  f.setCaret();
  f.SetPic();
  showACChoices(f);
}

// ---- Learning ----

void AutoComplete::addAC(CanvasField& field) {
  TW_TRAIL("CanvasField.addAC");
  const CanvasField& f = field;
  const bool headingField = f.SlugFormat && !f.Multiline;
  if (!f.ScriptFormat && !headingField) return;
  const int s = f.SelStart > 1 ? f.SelStart - 1 : 1;
  int from = 1, e = -1;
  for (int q = std::min(s, f.propsUBound()); q >= 1; --q) {
    if (q == s && s != 1) continue;  // a break just typed before the caret belongs to the next paragraph
    if (f.props.at(q) && f.props.at(q)->isLineBreak) {
      from = q;
      e = f.props.at(q)->element;
      break;
    }
  }
  QString T = trim(f.SelStart > from ? f.Text.mid(from - 1, f.SelStart - from) : QString()).toUpper();
  if ((e == 1 || headingField) && ACSlug) {
    const QString IS = ACIntroSeparator, TS = ACTimeSeparator;
    QString intro, time;
    if (const qsizetype k = findSep(T, IS); k >= 0) {
      intro = trim(T.left(k));
      T = T.mid(k + IS.size());
    }
    const qsizetype m = findSep(T, TS);
    QString location = trim(m >= 0 ? T.left(m) : T);
    for (const QString& cut : {rtrim(IS), rtrim(TS)})
      if (const qsizetype c = findSep(location, cut); c >= 0) location = trim(location.left(c));
    if (m >= 0) time = trim(T.mid(m + TS.size()));
    addUnique(ACIntros, intro);
    if (!listHas(ACIntros, location)) addUnique(ACLocations, location);
    addUnique(ACTimes, time);
  } else if (e == 3 && ACCharacter) {
    const qsizetype k = T.indexOf(QLatin1Char('('));
    addUnique(ACCharacters, trim(k >= 0 ? T.left(k) : T));
    if (k >= 0) addUnique(ACExtensions, trim(T.mid(k)));
  } else if (e == 6 && ACTransition) {
    addUnique(ACTransitions, T);
  }
}
