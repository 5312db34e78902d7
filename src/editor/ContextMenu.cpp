// The editor's contextual menu: built afresh at every contextual click from the field's menu
// switches, the word at the caret and the host window's entries; its entries enabled and
// checked from the field, the window's undo history and the clipboard; the choice carried out
// and reported to the host. Entries are known by their text, suggestions, fonts and sizes by
// their tag (the action's data).
#include <QAction>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>

#include "app/App.h"
#include "app/Methods.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "platform/RuntimeException.h"
#include "spelling/SpellingModule.h"
#include "spelling/Thesaurus.h"
#include "undo/UndoStack.h"

namespace {

const QString kSuggestion = QStringLiteral("Suggestion");
const QString kFont = QStringLiteral("Font");
const QString kFontSize = QStringLiteral("Font Size");

QString tagOf(const QAction* a) { return a->data().toString(); }

// An entry's text is shown as it is: an "&" is no access key here.
QAction* addEntry(QMenu* menu, const QString& text, const QString& tag = QString()) {
  if (text == QLatin1String("-")) return menu->addSeparator();
  QString shown = text;
  shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
  QAction* a = menu->addAction(shown);
  a->setData(tag);
  // The entry keeps its own text for matching, whatever the menu shows.
  a->setObjectName(text);
  return a;
}

QMenu* addSubmenu(QMenu* menu, const QString& title) {
  QMenu* sub = menu->addMenu(QString(title).replace(QLatin1Char('&'), QStringLiteral("&&")));
  sub->menuAction()->setObjectName(title);
  return sub;
}

bool clipboardHasText() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  return clipboard && !clipboard->text().isEmpty();
}

}  // namespace

QString CanvasField::menuEntryText(const QAction* entry) {
  if (!entry) return QString();
  return entry->isSeparator() ? QStringLiteral("-") : entry->objectName();
}

void CanvasField::BuildMenu(bool misspelled) {
  TW_TRAIL("CanvasField.BuildMenu");
  if (Menu) Menu->deleteLater();
  Menu = new QMenu(this);
  QMenu* m = Menu;
  const bool spellingForm = misspelled && !spellWord.isEmpty();

  if (spellingForm) {
    const QStringList& suggestions = SpellingModule::suggestions;
    if (suggestions.isEmpty()) {
      addEntry(m, QStringLiteral("(no suggestions)"));
    } else {
      for (int i = 0; i < std::min<qsizetype>(suggestions.size(), 6); ++i) addEntry(m, suggestions.at(i), kSuggestion);
    }
    addEntry(m, QStringLiteral("-"));
    addEntry(m, QStringLiteral("Ignore All"));
    addEntry(m, QStringLiteral("Learn"));
  } else if (UndoRedoMenu) {
    addEntry(m, QStringLiteral("Undo"));
    addEntry(m, QStringLiteral("Redo"));
  }

  if (EditMenu) {
    if (!m->isEmpty()) addEntry(m, QStringLiteral("-"));
    for (const char* text : {"Cut", "Copy", "Paste"}) addEntry(m, QString::fromLatin1(text));
    // With "scriptPaste" on, Paste itself pastes outside text as script in a script editor.
    if (ScriptFormat && !preferenceValue(QStringLiteral("scriptPaste"), true)) addEntry(m, QStringLiteral("Paste As Script"));
    addEntry(m, QStringLiteral("Clear"));
    if (!spellingForm) addEntry(m, QStringLiteral("Select All"));
  }

  if (StyleMenu) {
    if (!m->isEmpty()) addEntry(m, QStringLiteral("-"));
    QMenu* style = addSubmenu(m, QStringLiteral("Style"));
    for (const char* text :
         {"Plain Text", "Bold", "Italic", "Underline", "-", "Uppercase", "Lowercase", "Titlecase", "Strikeout"})
      addEntry(style, QString::fromLatin1(text));
  }
  if (AlignmentMenu) {
    QMenu* alignment = addSubmenu(m, QStringLiteral("Alignment"));
    for (const char* text : {"Left", "Center", "Right"}) addEntry(alignment, QString::fromLatin1(text));
    if (Multiline) addEntry(alignment, QStringLiteral("Justified"));
  }
  if (FontMenu) {
    QMenu* fonts = addSubmenu(m, QStringLiteral("Font"));
    // No list of fonts feeds it; no window of the program turns it on.
    Q_UNUSED(fonts);
  }
  if (FontSizeMenu) {
    QMenu* sizes = addSubmenu(m, QStringLiteral("Font Size"));
    for (int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24}) addEntry(sizes, QString::number(size), kFontSize);
  }

  // The host's entries, with at most one separator ahead of them.
  bool hostEntryShown = false;
  for (const QString& entry : CustomMenu) {
    if (entry.contains(QLatin1Char('>'))) {
      if (!hostEntryShown) addEntry(m, QStringLiteral("-"));
      const QStringList parts = entry.split(QLatin1Char('>'));
      QMenu* sub = addSubmenu(m, parts.at(0));
      for (const QString& item : parts.value(1).split(QLatin1Char(':'))) addEntry(sub, item);
      hostEntryShown = true;
    } else if ((entry == QLatin1String("Check Glossary") || entry == QLatin1String("Send to Scratch Pad")) &&
               !TextSelected) {
      continue;
    } else {
      if (!hostEntryShown && !m->isEmpty()) addEntry(m, QStringLiteral("-"));
      addEntry(m, entry);
      hostEntryShown = true;
    }
  }

  // Synonyms of the word at the caret, once the thesaurus is in.
  if (!spellingForm && spellMenu && Methods::gotThesaurus) {
    setWord();
    if (!spellWord.isEmpty()) {
      if (!m->isEmpty()) addEntry(m, QStringLiteral("-"));
      QMenu* sub = addSubmenu(m, QStringLiteral("Synonyms"));
      SpellingModule::getSynonyms(spellWord);
      if (SpellingModule::synonyms.isEmpty()) addEntry(sub, QStringLiteral("(no suggestions)"));
      for (qsizetype i = 0; i < std::min<qsizetype>(SpellingModule::synonyms.size(), 10); ++i)
        addEntry(sub, SpellingModule::synonyms.at(i), kSuggestion);
      addEntry(sub, QStringLiteral("-"));
      addEntry(sub, QStringLiteral("Thesaurus"));
    }
  }
}

void CanvasField::setMenuStates() {
  TW_TRAIL("CanvasField.OpenMenu");
  UndoStack* stack = undoStack();
  const bool clipboardText = clipboardHasText();
  auto disableWhen = [](QAction* a, bool off) { a->setEnabled(!off); };
  for (QAction* a : Menu->actions()) {
    const QString text = menuEntryText(a);
    if (text.contains(QLatin1String("(no suggestions)")))
      a->setEnabled(false);
    else if (text.contains(QLatin1String("Undo")))
      a->setEnabled(stack && stack->HasUndo());
    if (text.contains(QLatin1String("Redo"))) a->setEnabled(stack && stack->HasRedo());
    if (text == QLatin1String("Cut") || text == QLatin1String("Clear")) disableWhen(a, !TextSelected || ReadOnly);
    if (text == QLatin1String("Copy")) disableWhen(a, !TextSelected);
    if (text == QLatin1String("Paste") || text == QLatin1String("Paste As Script"))
      disableWhen(a, ReadOnly || !clipboardText);
    if (text == QLatin1String("Select All"))
      disableWhen(a, Text.isEmpty() || (TextSelected && SelLength == Text.size()) || !AllowSelection);
    QMenu* sub = a->menu();
    if (text == QLatin1String("Style") && sub) {
      for (QAction* s : sub->actions()) {
        const QString t = menuEntryText(s);
        if (t == QLatin1String("Plain Text")) {
          disableWhen(s, ReadOnly);
          s->setCheckable(true);
          bool plain = true;
          if (TextSelected) {
            for (int p = SelStart; p <= SelStart + SelLength - 1 && plain; ++p)
              if (p >= 1 && p <= propsUBound() && props.at(p) && props.at(p)->hasStyle) plain = false;
          } else {
            plain = !SelBold && !SelItalic && !SelUnderline && SelColor == TextColor;
          }
          s->setChecked(plain);
        } else if (t == QLatin1String("Bold") || t == QLatin1String("Italic") || t == QLatin1String("Underline")) {
          disableWhen(s, ReadOnly);
          s->setCheckable(true);
          s->setChecked(t == QLatin1String("Bold") ? SelBold : t == QLatin1String("Italic") ? SelItalic : SelUnderline);
        } else if (t == QLatin1String("Uppercase") || t == QLatin1String("Lowercase") ||
                   t == QLatin1String("Titlecase") || t == QLatin1String("Strikeout")) {
          disableWhen(s, !TextSelected || ReadOnly);
        }
      }
    }
    if (text == QLatin1String("Alignment") && sub) {
      const QList<QAction*> children = sub->actions();
      for (int i = 0; i < children.size(); ++i) {
        QAction* s = children.at(i);
        disableWhen(s, ReadOnly);
        s->setCheckable(true);
        s->setChecked(i == SelAlignment);
      }
    }
    if ((text == QLatin1String("Font") || text == QLatin1String("Font Size")) && sub) {
      const QString current = text == QLatin1String("Font") ? TextFont : QString::number(TextSize);
      for (QAction* s : sub->actions()) {
        s->setCheckable(true);
        s->setChecked(menuEntryText(s) == current);
      }
    }
    if (text == QLatin1String("Synonyms") && sub)
      for (QAction* s : sub->actions())
        if (menuEntryText(s) == QLatin1String("(no suggestions)")) s->setEnabled(false);
    if (text == QLatin1String("Check Glossary") || text == QLatin1String("Send to Scratch Pad"))
      a->setEnabled(TextSelected);
  }
}

void CanvasField::OpenMenu(bool misspelled) {
  TW_TRAIL("CanvasField.OpenMenu");
  if (!ContextMenu) return;
  BuildMenu(spellMenu ? misspelled : false);
  if (Menu->isEmpty()) return;
  setMenuStates();
  QAction* chosen = Menu->exec(QCursor::pos());
  if (chosen) runMenuEntry(chosen, misspelled);
}

void CanvasField::runMenuEntry(QAction* entry, bool misspelled) {
  TW_TRAIL("CanvasField.OpenMenu");
  const QString text = menuEntryText(entry);
  const QString tag = tagOf(entry);
  auto is = [&text](const char* literal) { return text == QLatin1String(literal); };
  auto has = [&text](const char* literal) { return text.contains(QLatin1String(literal)); };

  if (tag == kSuggestion) {
    setSelection(spellSelStart, spellLength, false);
    Insert(getReplace(text), misspelled ? QStringLiteral("Spelling Change") : QStringLiteral("Replace Text"), true);
    spellWord.clear();
    spellSelStart = spellLength = 0;
  } else if (has("Learn") && Methods::SpellOpen && SpellingModule::learnHook) {
    // The open spelling window's list is the user dictionary being edited.
    SpellingModule::learnHook(spellWord);
    if (liveSpell) redrawAfterSpellingChange();
  } else if (has("Learn")) {
    // Into the user dictionary, kept sorted; a word already there is added again.
    QStringList words = SpellingModule::userWords.items();
    words.append(spellWord);
    words.sort(Qt::CaseInsensitive);
    SpellingModule::userWords.clear();
    for (const QString& w : words) SpellingModule::userWords.append(w);
    if (liveSpell) redrawAfterSpellingChange();
  } else if (has("Ignore All")) {
    if (!SpellingModule::ignoredList.contains(spellWord)) SpellingModule::ignoredList.append(spellWord);
    if (liveSpell) redrawAfterSpellingChange();
  } else if (has("Thesaurus")) {
    // The thesaurus window looks the word up and replaces it in this field.
    Methods::thesWord = spellWord;
    Methods::SearchField = this;
    if (CanvasFieldGlobals::openThesaurus) CanvasFieldGlobals::openThesaurus();
  } else if (has("Undo")) {
    if (UndoStack* stack = undoStack()) stack->Undo();
  } else if (has("Redo")) {
    if (UndoStack* stack = undoStack()) stack->Redo();
  } else if (is("Cut")) {
    Cut();
  } else if (is("Copy")) {
    Copy();
  } else if (is("Paste")) {
    _EditPaste_Action();
  } else if (is("Paste As Script")) {
    pasteScript();
  } else if (is("Clear")) {
    Clear();
  } else if (is("Select All")) {
    SelectAll();
  } else if (is("Plain Text")) {
    PlainText();
  } else if (is("Bold")) {
    ToggleSelectionBold();
  } else if (is("Italic")) {
    ToggleSelectionItalic();
  } else if (is("Underline")) {
    ToggleSelectionUnderline();
  } else if (is("Uppercase")) {
    Uppercase();
  } else if (is("Lowercase")) {
    Lowercase();
  } else if (is("Titlecase")) {
    Titlecase();
  } else if (is("Strikeout")) {
    ToggleSelectionStrikeOut();
  } else if (is("Left") || is("Center") || is("Right") || is("Justified")) {
    setAlignment(is("Left") ? 0 : is("Center") ? 1 : is("Right") ? 2 : 3);
  } else if (tag == kFont) {
    if (text != TextFont) setFont(text);
  } else if (tag == kFontSize) {
    if (text.toInt() != TextSize) setSize(text.toInt());
  }
  if (MenuAction) MenuAction(this, text);
  raise(SelChange);
}

void CanvasField::redrawAfterSpellingChange() {
  renderText(true);
  SetPic();
}
