// Paste as script: plain text from another program (a screenplay typed or exported elsewhere) is
// cleaned, cut into lines, and each line classified by the import's classifier; the paragraphs
// go into the styled clipboard with their elements and formats, and the styled paste inserts
// them. Paste as script inserts nothing itself.
#include <QClipboard>
#include <QGuiApplication>

#include "app/MainWindowHost.h"
#include "app/Methods.h"
#include "app/UtilityModule.h"
#include "app/UtilityText.h"
#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/CanvasFieldTimers.h"
#include "import/ImportModule.h"
#include "platform/RuntimeException.h"

namespace {

const QChar CR(13);

// The status bar's progress, when the main window is there to show it.
void progressMaximum(int n) {
  if (MainWindowHost* main = MainWindowHost::current())
    if (StatusBarClass* bar = main->StatusBar()) bar->setMaximum(n);
}

}  // namespace

QString CanvasField::cleanScriptPasteText(const QString& raw) {
  QString text = UtilityModule::convertText(raw);
  // Every line end of another program is a paragraph end here: CR LF, LF and CR alike.
  text = lineEndsToCR(text);
  text.replace(QChar(0x2013), QLatin1Char('-'));
  text.replace(QChar(9), QString(10, QLatin1Char(' ')));
  text = UtilityModule::stripControlCharacters(text);
  // Half a surrogate pair is no character; dropping it keeps text and records of one length.
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c.isHighSurrogate()) {
      if (i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
        out += c;
        out += text.at(++i);
      }
      continue;
    }
    if (c.isLowSurrogate() || c.unicode() == 127) continue;
    out += c;
  }
  return out;
}

CanvasField::ScriptClip CanvasField::buildScriptClip(const QString& text, const charProps& style,
                                                     const std::function<ScriptLineFormat(int)>& formatOf,
                                                     const std::function<void()>& onLine) {
  TW_TRAIL("CanvasField.parseText");
  ScriptClip clip;
  QStringList lines = text.split(CR);
  while (!lines.isEmpty() && lines.front().isEmpty()) lines.removeFirst();

  auto record = [&style](bool lineBreak) {
    charPropsRef r = newCharProps();
    r->bold = style.bold;
    r->italic = style.italic;
    r->underline = style.underline;
    r->textcolor = style.textcolor;
    r->strikeout = style.strikeout;
    r->hasStyle = false;
    r->isLineBreak = lineBreak;
    r->LM = r->RM = QStringLiteral("0.00");
    return r;
  };
  const ScriptLineFormat action = formatOf(2);
  int lastElement = 0;
  ScriptLineFormat lastFormat;

  ImportModule::parentheticalClosed = true;
  for (int i = 0; i < lines.size(); ++i) {
    const QString& raw = lines.at(i);
    ImportModule::spacesOnLeft = raw.startsWith(QStringLiteral("  "));
    ImportModule::newParagraph = (i > 0 && lines.at(i - 1).isEmpty()) || !ImportModule::spacesOnLeft;
    if (onLine) onLine();
    QString line = raw.trimmed();
    ImportModule::parseScriptLine(line);
    if (line.isEmpty()) continue;
    ImportModule::lastLineText = line;
    const int element = ImportModule::getElement(line);
    const ScriptLineFormat format = formatOf(element);
    const bool continues = !ImportModule::newParagraph && element == ImportModule::lastElement;
    ImportModule::lastElement = element;
    lastElement = element;
    lastFormat = format;
    if (continues) {
      clip.text += QLatin1Char(' ');
    } else {
      clip.text += CR;
      charPropsRef r = record(true);
      r->element = element;
      r->alignment = format.alignment;
      r->spacebefore = format.spaceBefore;
      r->linespacing = float(format.lineSpacing);
      clip.props.append(r);
    }
    if (continues) {
      charPropsRef r = record(false);
      r->element = 2;
      r->alignment = action.alignment;
      clip.props.append(r);
    }
    clip.text += line;
    for (qsizetype k = 0; k < line.size(); ++k) {
      charPropsRef r = record(false);
      r->element = 2;
      r->alignment = action.alignment;
      clip.props.append(r);
    }
  }
  // The closing break carries the last paragraph's format; with no paragraph at all it is a
  // bare General break.
  clip.text += CR;
  charPropsRef closing = record(true);
  if (lastElement > 0) {
    closing->element = lastElement;
    closing->alignment = lastFormat.alignment;
    closing->spacebefore = lastFormat.spaceBefore;
    closing->linespacing = float(lastFormat.lineSpacing);
  } else {
    closing->LM.clear();
    closing->RM.clear();
  }
  clip.props.append(closing);
  return clip;
}

void CanvasField::parseText(const QString& text) {
  TW_TRAIL("CanvasField.parseText");
  using namespace CanvasFieldGlobals;
  resetClipboard();
  const int lineCount = int(text.split(CR).size());
  Methods::ShowStatusBar(false);
  progressMaximum(std::max(lineCount - 1, 0));
  charProps style;
  style.bold = Bold;
  style.italic = Italic;
  style.underline = Underline;
  style.textcolor = TextColor;
  style.strikeout = StrikeOut;
  ScriptClip clip = buildScriptClip(
      text, style,
      [this](int element) { return ScriptLineFormat{getAlignment(element), getSpaceBefore(element), getLineSpacing(element)}; },
      [] { Methods::updateProgressBar(1); });
  clipText = clip.text;
  clipProps = clip.props;
  // The system clipboard agrees with the styled one, so a later paste takes the styled road.
  if (QClipboard* clipboard = QGuiApplication::clipboard()) {
    QString out = clipText;
    out.replace(CR, QChar(10));
    clipboard->setText(out);
  }
  Methods::ShowStatusBar(true);
}

void CanvasField::pasteScript() {
  TW_TRAIL("CanvasField.pasteAsScript");
  // Whatever happens, even a failure half-way, the window's commands, the caret and the paste
  // flag come back, and the field has the focus.
  struct Restore {
    CanvasField* f;
    bool controls;
    ~Restore() {
      f->pasting = false;
      Methods::Controls = controls;
      if (CanvasFieldGlobals::autoCompleting || CanvasFieldGlobals::ACOpen) CanvasFieldGlobals::ACOff();
      if (f->myTimer) f->myTimer->start();
      if (f->focusPolicy() != Qt::NoFocus) f->setFocus(Qt::OtherFocusReason);
    }
  };
  if (ReadOnly || !Multiline) {
    Restore done{this, Methods::Controls};
    return;
  }
  if (myTimer) myTimer->stop();
  const bool controls = Methods::Controls;
  Methods::Controls = false;
  Restore done{this, controls};
  if (Undoable) EndCurrentAction();

  const QString raw = systemClipboardText();
  if (raw.isEmpty()) {
    CanvasFieldGlobals::resetClipboard();
    return;
  }
  const QString text = cleanScriptPasteText(raw);
  pasting = true;
  CanvasFieldGlobals::breakLeft = CanvasFieldGlobals::breakRight = false;
  if (text.trimmed().isEmpty()) return;
  parseText(text);
  PasteStyled(CanvasFieldGlobals::clipText);
}
