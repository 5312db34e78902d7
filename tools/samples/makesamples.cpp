// Writes the sample projects the Movie Breakdowns and sample commands open, from their readable
// sources, through the program's own main window and project writer: the steps, title page and
// scratch-pad notes are put into the real lists and editors, each script paragraph takes its
// element through the editor's own element change, and the window's project is saved as a
// writer's Save would save it.
//
//   tw_makesamples OUTPUT-FOLDER SOURCE.txt...     (each SOURCE gives OUTPUT-FOLDER/SOURCE.twk)
//
// The source format, one line at a time ('#' in the first column starts a comment line):
//   key: value            before the first block: title, author, created, copyright, genre,
//                         theme, logline
//   = title page          each line is one paragraph, empty lines too; lines are centred up to
//                         a line "--" and left-aligned after it
//   = step TITLE          a step; its parts follow after the lines "outline:", "script:" and
//                         "notes:"
//   = note KIND | TITLE   a scratch-pad note in the category KIND (General, Character, Script,
//                         Story, Plot, Development, Research); Script notes are script text
// Prose (outlines, step notes, plain scratch-pad notes) is paragraphs separated by empty lines,
// a paragraph's lines joined with spaces. Script text has one paragraph a line, starting with
// its element's letter and a space (H Scene Heading, A Action, C Character, P Parenthetical,
// D Dialogue, T Transition, S Shot, G General); an indented line runs on the paragraph above.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "app/App.h"
#include "app/Methods.h"
#include "editor/CanvasField.h"
#include "editor/EditText.h"
#include "import/ImportModule.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/ScratchPad.h"
#include "platform/Folders.h"
#include "platform/RuntimeException.h"
#include "platform/ScopedFlag.h"
#include "project/ProjectWindow.h"
#include "undo/UndoableListbox.h"

namespace {

struct Paragraph {
  int element = 0;
  QString text;
};

struct Step {
  QString title;
  QStringList outline, notes;
  QList<Paragraph> script;
};

struct Note {
  QString kind, title;
  QStringList text;          // plain notes
  QList<Paragraph> script;  // script snippets
};

struct Sample {
  QString title, author, created, copyright, genre, theme, logline;
  QStringList centred, left;  // the title page
  QList<Step> steps;
  QList<Note> notes;
};

[[noreturn]] void fail(const QString& where, const QString& why) {
  std::fprintf(stderr, "tw_makesamples: %s: %s\n", qPrintable(where), qPrintable(why));
  std::exit(1);
}

int elementOfLetter(QChar letter) {
  switch (letter.unicode()) {
    case 'G': return 0;
    case 'H': return 1;
    case 'A': return 2;
    case 'C': return 3;
    case 'P': return 4;
    case 'D': return 5;
    case 'T': return 6;
    case 'S': return 7;
    default: return -1;
  }
}

// A source line and where it stands ("file:line"), for the messages.
struct Line {
  QString where, text;
};

// Prose lines into paragraphs: empty lines separate them, a paragraph's lines are joined.
QStringList prose(const QList<Line>& lines) {
  QStringList out;
  QString current;
  for (const Line& l : lines) {
    const QString& line = l.text;
    if (line.trimmed().isEmpty()) {
      if (!current.isEmpty()) out.append(current);
      current.clear();
    } else {
      current = current.isEmpty() ? line.trimmed() : current + QLatin1Char(' ') + line.trimmed();
    }
  }
  if (!current.isEmpty()) out.append(current);
  return out;
}

QList<Paragraph> script(const QList<Line>& lines) {
  QList<Paragraph> out;
  for (const auto& [where, line] : lines) {
    if (line.trimmed().isEmpty()) continue;
    if (line.at(0).isSpace()) {
      if (out.isEmpty()) fail(where, QStringLiteral("a run-on line without a paragraph: ") + line);
      out.last().text += QLatin1Char(' ') + line.trimmed();
      continue;
    }
    const int element = elementOfLetter(line.at(0));
    if (element < 0 || line.size() < 3 || line.at(1) != QLatin1Char(' '))
      fail(where, QStringLiteral("a script line needs an element letter and a space: ") + line);
    QString text = line.mid(2).trimmed();
    // The element change gives a Parenthetical its parentheses; written ones are not doubled.
    if (element == 4 && text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')')))
      text = text.mid(1, text.size() - 2).trimmed();
    out.append(Paragraph{element, text});
  }
  return out;
}

Sample parse(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) fail(path, QStringLiteral("cannot be read"));
  const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
  Sample s;
  enum class Block { Info, TitlePage, Step, Note } block = Block::Info;
  QString part;  // of a step: "outline", "script" or "notes"
  bool leftAligned = false;
  QList<Line> pending;
  QString where;

  auto flush = [&] {
    if (block == Block::Step) {
      Step& step = s.steps.last();
      if (part == QLatin1String("outline")) step.outline = prose(pending);
      if (part == QLatin1String("notes")) step.notes = prose(pending);
      if (part == QLatin1String("script")) step.script = script(pending);
    } else if (block == Block::Note) {
      Note& note = s.notes.last();
      if (note.kind == QLatin1String("Script"))
        note.script = script(pending);
      else
        note.text = prose(pending);
    }
    pending.clear();
  };

  for (int n = 0; n < lines.size(); ++n) {
    QString line = lines.at(n);
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    where = path + QLatin1Char(':') + QString::number(n + 1);
    if (line.startsWith(QLatin1Char('#'))) continue;
    if (line.startsWith(QLatin1String("= "))) {
      flush();
      part.clear();
      const QString head = line.mid(2).trimmed();
      if (head == QLatin1String("title page")) {
        block = Block::TitlePage;
      } else if (head.startsWith(QLatin1String("step "))) {
        block = Block::Step;
        s.steps.append(Step{});
        s.steps.last().title = head.mid(5).trimmed();
      } else if (head.startsWith(QLatin1String("note "))) {
        block = Block::Note;
        const QStringList f = head.mid(5).split(QLatin1Char('|'));
        if (f.size() != 2) fail(where, QStringLiteral("a note is \"= note KIND | TITLE\""));
        s.notes.append(Note{f.at(0).trimmed(), f.at(1).trimmed(), {}, {}});
        bool known = false;
        for (int i = 0; i < ScratchPad::kCategories; ++i) known = known || ScratchPad::categoryKey(i) == s.notes.last().kind;
        if (!known) fail(where, QStringLiteral("no such scratch-pad category: ") + s.notes.last().kind);
      } else {
        fail(where, QStringLiteral("unknown block: ") + head);
      }
      continue;
    }
    switch (block) {
      case Block::Info: {
        if (line.trimmed().isEmpty()) break;
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0) fail(where, QStringLiteral("expected \"key: value\""));
        const QString key = line.left(colon).trimmed(), value = line.mid(colon + 1).trimmed();
        QString* target = key == QLatin1String("title")       ? &s.title
                          : key == QLatin1String("author")    ? &s.author
                          : key == QLatin1String("created")   ? &s.created
                          : key == QLatin1String("copyright") ? &s.copyright
                          : key == QLatin1String("genre")     ? &s.genre
                          : key == QLatin1String("theme")     ? &s.theme
                          : key == QLatin1String("logline")   ? &s.logline
                                                              : nullptr;
        if (!target) fail(where, QStringLiteral("unknown key: ") + key);
        *target = value;
        break;
      }
      case Block::TitlePage:
        if (line.trimmed() == QLatin1String("--"))
          leftAligned = true;
        else
          (leftAligned ? s.left : s.centred).append(line.trimmed());
        break;
      case Block::Step:
        if (line == QLatin1String("outline:") || line == QLatin1String("script:") || line == QLatin1String("notes:")) {
          flush();
          part = line.chopped(1);
        } else if (part.isEmpty() && !line.trimmed().isEmpty()) {
          fail(where, QStringLiteral("step text before \"outline:\", \"script:\" or \"notes:\""));
        } else {
          pending.append({where, line});
        }
        break;
      case Block::Note:
        pending.append({where, line});
        break;
    }
  }
  flush();
  while (!s.centred.isEmpty() && s.centred.last().isEmpty() && s.left.isEmpty()) s.centred.removeLast();
  while (!s.left.isEmpty() && s.left.last().isEmpty()) s.left.removeLast();
  if (s.title.isEmpty()) fail(path, QStringLiteral("no title"));
  if (s.steps.isEmpty()) fail(path, QStringLiteral("no steps"));
  return s;
}

const QString kCR(edittext::CR);

// The 1-based start of each paragraph of the text.
QList<int> paragraphStarts(const QString& text) {
  QList<int> starts{1};
  for (int i = 0; i < text.size(); ++i)
    if (text.at(i) == edittext::CR && i + 1 < text.size()) starts.append(i + 2);
  return starts;
}

// The editor's text and style for prose: plain paragraphs as the editor holds them.
QPair<QString, QString> plainText(CanvasField* editor, const QStringList& paragraphs) {
  editor->setTextAndStyle(paragraphs.join(kCR), QString());
  return {editor->Text, editor->getStyle()};
}

// The script editor's text and style for script paragraphs: each paragraph takes its element as a
// writer's element change gives it, the last first, so that the parentheses a Parenthetical
// gains move no paragraph still to be done.
QPair<QString, QString> scriptText(CanvasField* editor, const QList<Paragraph>& paragraphs, const QString& where) {
  QStringList texts;
  for (const Paragraph& p : paragraphs) texts.append(p.text);
  editor->setTextAndStyle(texts.join(kCR), QString());
  const QList<int> starts = paragraphStarts(editor->Text);
  if (starts.size() != paragraphs.size()) fail(where, QStringLiteral("a script paragraph holds a line break"));
  for (qsizetype k = paragraphs.size() - 1; k >= 0; --k) {
    editor->SelStart = starts.at(k);
    editor->SelLength = 0;
    editor->TextSelected = false;
    editor->setElement(paragraphs.at(k).element);
  }
  return {editor->Text, editor->getStyle()};
}

void build(const Sample& s, const QString& output) {
  OutlineWindow* w = OutlineWindow::instance();
  w->NewFile();
  Methods::ProjectTitle = s.title;
  Methods::Author = s.author;
  Methods::CreationDate = s.created;
  Methods::Copyright = s.copyright;
  Methods::Genre = s.genre;
  Methods::Theme = s.theme;
  Methods::Logline = s.logline;

  UndoableListbox* list = w->OutlineList();
  {
    // The rows are filled whole; nothing loads them into the editors on the way.
    ScopedFlag bulk(Methods::ProcessingData, true, Methods::ProcessingData);
    list->DeleteAllRows();
    for (qsizetype i = 0; i < s.steps.size(); ++i) {
      const Step& step = s.steps.at(i);
      const QString where = output + QStringLiteral(", step ") + QString::number(i + 1);
      const int row = list->AddRow(QString::number(i + 1) + QLatin1Char('.'));
      auto put = [list, row](int column, const QPair<QString, QString>& cell) {
        list->setCell(row, column, cell.first);
        list->setCell(row, column + 1, cell.second);
      };
      w->TitleField()->setTextAndStyle(step.title, QString::fromUtf16(ImportModule::kTitleStyle));
      put(StepRow::Title, {w->TitleField()->Text, w->TitleField()->getStyle()});
      if (!step.outline.isEmpty()) put(StepRow::Outline, plainText(w->SceneField(), step.outline));
      if (!step.script.isEmpty()) put(StepRow::Script, scriptText(w->ScriptField(), step.script, where));
      if (!step.notes.isEmpty()) put(StepRow::Notes, plainText(w->NotesField(), step.notes));
    }
    list->setListIndex(0);
    Methods::Steps = int(s.steps.size());
    Methods::CurrentStep = 1;
  }
  // The editors show the first step, as a project just opened does.
  w->loadStepEditors();

  // The title page.
  CanvasField* tp = w->TPField();
  tp->setTextAndStyle((s.centred + s.left).join(kCR), QString());
  const int split = s.centred.join(kCR).size() + 1;
  tp->setSelection(1, split, false);
  tp->setAlignment(1);
  if (!s.left.isEmpty()) {
    tp->setSelection(split + 1, int(tp->Text.size()) - split, false);
    tp->setAlignment(0);
  }
  tp->SelStart = 1;
  tp->SelLength = 0;
  tp->TextSelected = false;

  // The scratch-pad notes go into their closed category folders as the pad packs them.
  UndoableListbox* pad = w->ScratchPadList();
  for (int i = 0; i < ScratchPad::kCategories; ++i) {
    QString packed;
    for (const Note& note : s.notes) {
      if (note.kind != ScratchPad::categoryKey(i)) continue;
      const QPair<QString, QString> body = note.kind == QLatin1String("Script")
                                               ? scriptText(w->ScriptField(), note.script, output + QStringLiteral(", a note"))
                                               : plainText(w->NotesField(), note.text);
      packed += ScratchPad::packNote(note.title, body.first, body.second);
    }
    for (int row = 0; row < pad->ListCount(); ++row)
      if (pad->IsFolder(row) && pad->CellTag(row, 0).toString() == ScratchPad::categoryKey(i)) pad->setCell(row, 1, packed);
  }
  // The script editor shows the first step's script again.
  w->loadStepEditors();

  QString error;
  if (!Methods::WriteProjectFile(output, &error)) fail(output, error);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 3) {
    std::fprintf(stderr, "usage: tw_makesamples OUTPUT-FOLDER SOURCE.txt...\n");
    return 2;
  }
  // A settings-free program of its own: the user's folders are a temporary folder.
  QTemporaryDir home;
  for (auto [which, name] : {std::pair{platform::SpecialFolder::Preferences, "config"},
                             std::pair{platform::SpecialFolder::ApplicationData, "data"},
                             std::pair{platform::SpecialFolder::Documents, "documents"}}) {
    QDir(home.path()).mkdir(QString::fromLatin1(name));
    platform::setSpecialFolderOverride(which, QDir(home.path()).filePath(QString::fromLatin1(name)));
  }
  QDir().mkpath(args.at(1));
  try {
    App::instance()->mPrefs = App::instance()->MakePreferences();
    Methods::TipsDone = true;
    if (!Methods::setFolders()) fail(home.path(), QStringLiteral("the folders cannot be made"));
    Methods::Controls = true;
    OutlineWindow::instance()->setControls();
    for (int i = 2; i < args.size(); ++i) {
      const Sample sample = parse(args.at(i));
      build(sample, QDir(args.at(1)).filePath(QFileInfo(args.at(i)).completeBaseName() + QStringLiteral(".twk")));
    }
  } catch (const platform::RuntimeException& e) {
    fail(QStringLiteral("failure"), e.message());
  }
  OutlineWindow::destroy();
  App::destroy();
  return 0;
}
