#include "output/OutputAssembly.h"

#include "app/MainWindowHost.h"
#include "app/App.h"
#include "app/Methods.h"
#include "controls/ListBox.h"
#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/EditText.h"
#include "editor/StyleRecord.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/RuntimeException.h"
#include "undo/UndoableListbox.h"

namespace output {

namespace {

enum Op {
  SetProps,
  ResetBreakProps,
  SetBreakProps,
  ChopPropsBreak,
  ResetStyle,
  ParseStyle,
  ScratchPadTitleStyle,
  BuildOutlineData,
  BuildScratchPadData,
  OpCount
};

const char* const kPrintTags[OpCount] = {"PrintModule.setProps",
                                         "PrintModule.resetBreakProps",
                                         "PrintModule.setBreakProps",
                                         "PrintModule.chopPropsBreak",
                                         "Print Outline: Failed - PrintModule.resetStyle",
                                         "PrintModule.parseStyle",
                                         "PrintModule.getScratchPadTitleStyle",
                                         "PrintModule.buildOutlineData",
                                         "PrintModule.buildScratchPadData"};
const char* const kExportTags[OpCount] = {"ExportModule.setProps",
                                          "ExportModule.resetBreakProps",
                                          "ExportModule.setBreakProps",
                                          "ExportModule.chopPropsBreak",
                                          "Export Outline: Failed - ExportModule.resetStyle",
                                          "ExportModule.parseStyle",
                                          "ExportModule.getScratchPadTitleStyle",
                                          "ExportModule.buildOutlineData",
                                          "ExportModule.buildScratchPadData"};

const QString kZeroMargin = QStringLiteral("0.00");
const QString kPlainBreakFlags = QStringLiteral("00000000000000100000.000.00");

// Character `k` (1-based) of a style string, or the empty text past its end.
QString charAt(const QString& s, int k) { return k >= 1 && k <= s.size() ? QString(s.at(k - 1)) : QString(); }
QString charsAt(const QString& s, int k, int count) { return k >= 1 && k <= s.size() ? s.mid(k - 1, count) : QString(); }

int lengthWithoutBreaks(const QString& text) { return int(text.size() - text.count(edittext::CR)); }

void setProgressMaximum(int maximum) {
  if (MainWindowHost* main = MainWindowHost::current())
    if (StatusBarClass* bar = main->StatusBar()) bar->setMaximum(maximum);
}

QString run(int position, const QString& flags) {
  return QString::number(position) + QLatin1Char('|') + flags + stylestring::Terminator;
}

}  // namespace

OutputSource OutputSource::fromMainWindow() {
  OutputSource s;
  if (!OutlineWindow::exists()) return s;
  OutlineWindow* main = OutlineWindow::instance();
  s.steps = main->OutlineList();
  s.scratchPad = main->ScratchPadList();
  s.script = main->ScriptField();
  if (const CanvasField* title = main->TitleField()) s.titlesAsHeadings = title->SlugFormat;
  if (const CanvasField* tp = main->TPField()) s.titlePageLength = int(tp->Text.size());
  s.titlePage = main->TPField();
  return s;
}

OutputAssembly::OutputAssembly(Module module) : module_(module) {}

const char* OutputAssembly::tag(int op) const { return isExport() ? kExportTags[op] : kPrintTags[op]; }

void OutputAssembly::reset() {
  document.reset();
  bookmarkDict.clear();
}

void OutputAssembly::setProps(const QString& text, const QString& style) {
  TW_TRAIL(tag(SetProps));
  appendStyled(document, text, style, isExport() && action == QLatin1String("TitlePage"));
}

void OutputAssembly::resetBreakProps() {
  nextElement = nextAlignment = nextLineSpacing = nextSpaceBefore = QStringLiteral("0");
  nextLM = nextRM = kZeroMargin;
}

void OutputAssembly::sceneHeadingBreakProps() {
  nextElement = QStringLiteral("1");
  const CanvasField* script = source.script;
  nextAlignment = QString::number(script ? script->getAlignment(1) : 0);
  nextLineSpacing = QString::number(script ? script->getLineSpacing(1) : 0);
  nextSpaceBefore = QString::number(script ? script->getSpaceBefore(1) : 0);
  nextLM = script ? script->getElementLM(1) : kZeroMargin;
  nextRM = script ? script->getElementRM(1) : kZeroMargin;
}

void OutputAssembly::setBreakProps(int firstRow, int column, int lastRow) {
  TW_TRAIL(tag(SetBreakProps));
  const ListBox* list = source.steps;
  if (!list) throw platform::NilObjectException(QStringLiteral("There is no step list."));
  const bool script = action == QLatin1String("Script");
  for (int row = firstRow; row <= lastRow; ++row) {
    // Rows that are not output are passed over: the break carries the format of the content that
    // follows it in the document.
    if (!isTicked(row) || list->Cell(row, column).isEmpty()) continue;
    const QString S = list->Cell(row, column + 1);
    nextElement = script ? charAt(S, 16) : QStringLiteral("0");
    nextAlignment = charAt(S, 15);
    nextSpaceBefore = script && !options.has("titlecontent") ? charAt(S, 20) : QStringLiteral("0");
    nextLineSpacing = charAt(S, 21);
    const bool layout = options.has("layout");
    nextLM = layout ? charsAt(S, 22, 4) : kZeroMargin;
    nextRM = layout ? charsAt(S, 26, 4) : kZeroMargin;
    break;
  }
  if (!nextAlignment.isEmpty()) return;
  if (script) {
    sceneHeadingBreakProps();
  } else {
    resetBreakProps();
  }
}

void OutputAssembly::chopPropsBreak() {
  TW_TRAIL(tag(ChopPropsBreak));
  chopTrailingBreaks(document);
  if (isExport()) document.propsCount = document.lastIndex();
}

QString OutputAssembly::paragraphBreakRun(int position, bool general) const {
  return run(position, QStringLiteral("000000000000") + nextAlignment + (general ? QStringLiteral("0") : nextElement) +
                           QStringLiteral("100") + nextSpaceBefore + nextLineSpacing + nextLM + nextRM);
}

void OutputAssembly::resetStyle(const ListBox* list, int row, int styleColumn, bool fromTitle) {
  TW_TRAIL(tag(ResetStyle));
  if (!list) throw platform::NilObjectException(QStringLiteral("There is no list."));
  boldValue.clear();
  italicValue.clear();
  underlineValue.clear();
  colorValue.clear();
  const QString cell = list->Cell(row, styleColumn);
  const QString one = QStringLiteral("1");
  if (options.has("bold") || (fromTitle && charAt(cell, 3) == one)) boldValue = one;
  if (fromTitle && charAt(cell, 4) == one) italicValue = one;
  if (options.has("underline") || (fromTitle && charAt(cell, 5) == one)) underlineValue = one;
  if (options.has("color")) {
    if (options.has("custom")) {
      colorValue = CanvasFieldGlobals::getColorValue(options.color);
    } else if (options.has("default") && fromTitle) {
      // Fewer than nine colour digits decide nothing.
      const QString digits = charsAt(cell, 6, 9);
      if (digits.size() == 9) colorValue = digits;
    }
  }
}

QString OutputAssembly::parseStyle(const QString& style, bool applyBold, bool applyUnderline, bool applyColor) const {
  TW_TRAIL(tag(ParseStyle));
  QString out;
  out.reserve(style.size() + 8);
  const QString black = QStringLiteral("000000000");
  bool styled = false;
  forEachRun(style, [&](int position, QStringView flags) {
    out += QString::number(position);
    out += QLatin1Char('|');
    const int n = int(flags.size());
    for (int k = 1; k <= n; ++k) {
      const QChar f = flags.at(k - 1);
      if (k == 1 && (f == QLatin1Char('1') || (applyBold && boldValue == QLatin1String("1")))) styled = true;
      if (k == 2 && f == QLatin1Char('1')) styled = true;
      if (k == 3 && (f == QLatin1Char('1') || (applyUnderline && underlineValue == QLatin1String("1")))) styled = true;
      if (k == 4 && (flags.mid(3, 9) != black || (applyColor && colorValue != black))) styled = true;
      if (k == 1 && applyBold) {
        out += boldValue;
      } else if (k == 3 && applyUnderline) {
        out += underlineValue;
      } else if (k == 4 && applyColor) {
        out += colorValue;
        k = 12;
      } else if (k == 16 && styled) {
        out += QLatin1Char('1');
      } else {
        out += f;
      }
    }
    out += stylestring::Terminator;
  });
  return out;
}

QString OutputAssembly::getScratchPadTitleStyle(const QString& titleText, const QString& contentStyle) {
  TW_TRAIL(tag(ScratchPadTitleStyle));
  const int n = int(titleText.size());
  QString out = run(1, QStringLiteral("10100000000000110000.000.00"));
  out += run(n - 1, kPlainBreakFlags);
  const bool layout = options.has("layout");
  if (!contentStyle.isEmpty()) {
    if (layout) {
      nextElement = charAt(contentStyle, 16);
      nextSpaceBefore = charAt(contentStyle, 20);
      nextLM = charsAt(contentStyle, 22, 4);
      nextRM = charsAt(contentStyle, 26, 4);
    } else {
      nextElement = nextSpaceBefore = QStringLiteral("0");
      nextLM = nextRM = kZeroMargin;
    }
    nextAlignment = charAt(contentStyle, 15);
  } else if (layout) {
    sceneHeadingBreakProps();
  } else {
    resetBreakProps();
  }
  out += paragraphBreakRun(n);
  return out;
}

void OutputAssembly::mergeBreak(const QString& piece) {
  if (document.endsWithBreak() && !piece.isEmpty() && piece.front() == edittext::CR) document.dropLast();
}

void OutputAssembly::buildOutlineData(int column, int passes) {
  TW_TRAIL(tag(BuildOutlineData));
  const ListBox* list = source.steps;
  if (!list) throw platform::NilObjectException(QStringLiteral("There is no step list."));
  const int lastRow = list->ListCount() - 1;
  const bool titleContent = options.has("titlecontent");
  const bool withTitle = titleContent || options.has("title");
  const bool withContent = titleContent || options.has("content");
  const bool script = action == QLatin1String("Script");

  long long sum = 0;
  for (int i = 0; i <= lastRow; ++i) {
    if (!isTicked(i)) continue;
    if (withTitle) sum += lengthWithoutBreaks(list->Cell(i, StepRow::Title));
    if (withContent) sum += lengthWithoutBreaks(list->Cell(i, column));
  }
  sum *= passes;
  if (options.has("pdf") && options.has("titlepage")) sum += source.titlePageLength;
  setProgressMaximum(int(std::min<long long>(sum, INT_MAX)));

  const QChar cr = edittext::CR;
  for (int i = 0; i <= lastRow; ++i) {
    resetBreakProps();
    if (!isTicked(i)) continue;
    if (withTitle) {
      Methods::updateProgressBar(int(list->Cell(i, StepRow::Title).size()));
      resetStyle(list, i, StepRow::TitleStyle, true);
      if (isExport()) bookmarkDict.insert(document.lastIndex() + 1, QColor(0, 0, 0));
      if (options.has("numbering")) {
        const QString number =
            QString::number(i + 1) + (useCustomFont ? QString(QChar(0)) + QLatin1Char(' ') : QStringLiteral(". "));
        const bool styled = !boldValue.isEmpty() || !italicValue.isEmpty() || !underlineValue.isEmpty() ||
                            (!colorValue.isEmpty() && colorValue != QLatin1String("000000000"));
        auto flag = [](const QString& v) { return v.isEmpty() ? QStringLiteral("0") : v; };
        const QString flags = flag(boldValue) + flag(italicValue) + flag(underlineValue) +
                              (colorValue.isEmpty() ? QStringLiteral("000000000") : colorValue) +
                              QStringLiteral("001") + (styled ? QLatin1Char('1') : QLatin1Char('0')) +
                              QStringLiteral("0000.000.00");
        setProps(number, run(1, flags));
      }
      resetStyle(list, i, StepRow::TitleStyle, false);
      QString title = list->Cell(i, StepRow::Title);
      // Upper case one character for one, so that the title's runs keep their places.
      if (options.has("uppercase") || source.titlesAsHeadings)
        for (QChar& c : title) c = c.toUpper();
      QString titleStyle = parseStyle(list->Cell(i, StepRow::TitleStyle), !boldValue.isEmpty(),
                                      !underlineValue.isEmpty(), !colorValue.isEmpty());
      if (!title.isEmpty()) mergeBreak(title);
      if (titleContent) {
        setBreakProps(i, column, i);
        title += cr;
        titleStyle += run(int(title.size()), kPlainBreakFlags);
        title += cr;
        titleStyle += paragraphBreakRun(int(title.size()));
      } else if (!title.trimmed().isEmpty()) {
        title += cr;
        title += cr;
      }
      if (!title.isEmpty()) setProps(title, titleStyle);
    }
    if (withContent) {
      QString content = list->Cell(i, column);
      Methods::updateProgressBar(int(content.size()));
      if (content.isEmpty()) continue;
      QString style = list->Cell(i, column + 1);
      mergeBreak(content);
      if (i < lastRow && options.has("content")) setBreakProps(i + 1, column, lastRow);
      if (titleContent) {
        content += cr;
        if (options.has("layout")) style += run(int(content.size()), kPlainBreakFlags);
        content += cr;
        if (options.has("layout"))
          style += run(int(content.size()), QStringLiteral("0000000000000010000") +
                                                App::prefString(QStringLiteral("LM"), kZeroMargin) +
                                                App::prefString(QStringLiteral("RM"), kZeroMargin));
      } else if (script) {
        content += cr;
        style += paragraphBreakRun(int(content.size()));
      } else {
        content += cr;
        style += run(int(content.size()), kPlainBreakFlags);
        content += cr;
        style += paragraphBreakRun(int(content.size()), true);
      }
      setProps(content, style);
    }
  }
  chopPropsBreak();
}

void OutputAssembly::buildScratchPadData(bool layout, int row, bool isCategory) {
  TW_TRAIL(tag(BuildScratchPadData));
  Q_UNUSED(layout);  // script snippets are assembled like every note; "layout" in the options acts later
  const ListBox* list = source.scratchPad;
  if (!list) throw platform::NilObjectException(QStringLiteral("There is no scratch pad."));
  const QChar cr = edittext::CR;

  struct Note {
    QString title, text, style;
    bool present = false;
  };
  QList<Note> notes;
  if (!isCategory) {
    notes.append(Note{list->Cell(row, 0), list->Cell(row, 1), list->Cell(row, 2), true});
  } else {
    const QStringList pieces = list->Cell(row, 1).split(UndoableListbox::kNoteSeparator);
    for (const QString& piece : pieces) {
      if (piece.isEmpty()) {
        notes.append(Note{});
        continue;
      }
      const QStringList fields = piece.split(UndoableListbox::kCellSeparator);
      notes.append(Note{fields.value(0), fields.value(1), fields.value(2), true});
    }
  }

  long long sum = 0;
  for (const Note& note : notes)
    if (note.present) sum += note.title.size() + lengthWithoutBreaks(note.text);
  setProgressMaximum(int(std::min<long long>(sum, INT_MAX)));

  const int count = int(notes.size());
  for (int i = 0; i < count; ++i) {
    resetBreakProps();
    const Note& note = notes.at(i);
    if (!note.present) continue;
    const QString titleLine = note.title + cr + cr;
    Methods::updateProgressBar(int(titleLine.size()));
    if (isExport()) bookmarkDict.insert(document.lastIndex() + 1, QColor(0, 0, 0));
    setProps(titleLine, getScratchPadTitleStyle(titleLine, note.style));
    if (note.text.isEmpty()) continue;
    Methods::updateProgressBar(int(note.text.size()));
    setProps(note.text, note.style);
    if (isCategory && i + 1 < count && notes.at(i + 1).present) setProps(QString(cr) + cr, QString());
  }
}

}  // namespace output
