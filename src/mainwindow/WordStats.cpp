#include "mainwindow/WordStats.h"

#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>

#include "app/Methods.h"
#include "app/UtilityModule.h"
#include "controls/Canvas.h"
#include "controls/ListBox.h"
#include "dialogs/WordCountWindow.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/RuntimeException.h"

namespace WordStats {

namespace {

const QColor kLineColor(127, 157, 185);
}  // namespace

Counts countText(const QString& text) {
  Counts c;
  c.words = UtilityModule::WordCount(text);
  // Characters as the writer sees them: a pair of surrogates is one.
  for (const char32_t ch : text.toUcs4())
    if (ch != U' ') ++c.characters;
  return c;
}

Table count(const ListBox& steps, const QString& selectedText) {
  Table t;
  const int selected = steps.ListIndex();
  t.step = selected + 1;
  for (int row = 0; row < steps.ListCount(); ++row) {
    Counts outline = countText(steps.Cell(row, StepRow::Title));
    outline += countText(steps.Cell(row, StepRow::Outline));
    const Counts script = countText(steps.Cell(row, StepRow::Script));
    const Counts notes = countText(steps.Cell(row, StepRow::Notes));
    t.outline += outline;
    t.script += script;
    t.notes += notes;
    if (row == selected) {
      t.outlineStep = outline;
      t.scriptStep = script;
      t.notesStep = notes;
    }
  }
  t.selected = countText(selectedText);
  return t;
}

QImage tablePicture(const QSize& size) {
  QImage pic(size, QImage::Format_RGB32);
  pic.fill(Qt::white);
  const int W = pic.width(), H = pic.height();
  QPainter g(&pic);
  UtilityModule::DrawGradient(g, 0, 26, QColor(80, 171, 233), QColor(0, 117, 215), QColor(15, 145, 224), 0, 0);
  g.fillRect(QRect(0, 26, 121, H - 26), QColor(233, 233, 233));
  g.setPen(kLineColor);
  g.drawRect(0, 0, W - 1, H - 1);
  for (const int y : {26, 57, 141}) g.drawLine(0, y, W - 1, y);
  for (const int x : {121, 211}) g.drawLine(x, 0, x, H - 1);

  QFont font;
  if (!Methods::DisplayTextFont.isEmpty()) font.setFamily(Methods::DisplayTextFont);
  if (Methods::DisplayTextSize > 0) font.setPointSize(Methods::DisplayTextSize);
  font.setBold(true);
  g.setFont(font);
  g.setPen(Qt::white);
  const QFontMetrics m(font);
  const int baseline = 13 + m.ascent() / 2;
  for (const auto& [text, column] : {std::pair{QStringLiteral("Words"), 120}, {QStringLiteral("Characters"), 210}})
    g.drawText(column + (90 - m.horizontalAdvance(text)) / 2, baseline, text);
  return pic;
}

}  // namespace WordStats

void OutlineWindow::buildToolsMenu() {
  // Tools > Word Count is built with the menu bar and reaches wordStats through the handler table.
}

void OutlineWindow::wordStats() {
  TW_TRAIL("OutlineWindow.wordStats");
  // Text typed just before the command counts: the editors go into their step first.
  SaveData();
  WordCountWindow window(this);
  window.setPic(WordStats::tablePicture(window.Canvas1->size()));
  window.drawPic();

  const CanvasField* working = CanvasFieldGlobals::WorkingCanvasField.data();
  const QString selection = working && working->TextSelected ? working->SelText : QString();
  const WordStats::Table t = WordStats::count(*outlineList_, selection);

  const QString n = QString::number(t.step);
  window.OStepLabel->setText(QStringLiteral("Outline Step ") + n + QLatin1Char(':'));
  window.SStepLabel->setText(QStringLiteral("Script Step ") + n + QLatin1Char(':'));
  window.NStepLabel->setText(QStringLiteral("Notes Step ") + n + QLatin1Char(':'));
  const std::pair<QLabel*, QLabel*> labels[] = {
      {window.SelectedWords, window.SelectedCharacters}, {window.OStepWords, window.OStepCharacters},
      {window.SStepWords, window.SStepCharacters},       {window.NStepWords, window.NStepCharacters},
      {window.OutlineWords, window.OutlineCharacters},   {window.ScriptWords, window.ScriptCharacters},
      {window.NotesWords, window.NotesCharacters}};
  const WordStats::Counts counts[] = {t.selected, t.outlineStep, t.scriptStep, t.notesStep,
                                      t.outline,  t.script,      t.notes};
  for (size_t i = 0; i < std::size(counts); ++i) {
    labels[i].first->setText(QString::number(counts[i].words));
    labels[i].second->setText(QString::number(counts[i].characters));
  }
  Methods::showWindow(&window, true);
}
