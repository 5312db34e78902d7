// The built-in glossary of screenwriting terms: read from "Glossary.xml" among the resources into
// the glossary list (term, text, style string), and shown term by term in the glossary editor.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QXmlStreamReader>

#include "app/Methods.h"
#include "controls/ListBox.h"
#include "editor/CanvasField.h"
#include "editor/EditText.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/Folders.h"
#include "platform/RuntimeException.h"

namespace {

const QString kGlossaryFile = QStringLiteral("Glossary.xml");
// Far beyond any glossary: a larger file is not ours and is not read into memory.
constexpr qint64 kMaxGlossaryBytes = 16 * 1024 * 1024;

struct Term {
  QString value, text, style;
};

// The terms of a glossary document in their order; an error text when the document is damaged
// or is no glossary: then no term is taken, not even the ones before the damage.
QString readGlossary(QIODevice& in, QList<Term>& terms) {
  QXmlStreamReader xml(&in);
  if (!xml.readNextStartElement()) return xml.hasError() ? xml.errorString() : QStringLiteral("the file is empty");
  if (xml.name() != QLatin1String("Glossary")) return QStringLiteral("it is not a glossary");
  // Every element under the root is a letter group; the terms are the group's "Term" elements.
  while (xml.readNextStartElement()) {
    while (xml.readNextStartElement()) {
      if (xml.name() != QLatin1String("Term")) {
        xml.skipCurrentElement();
        continue;
      }
      Term term;
      term.value = xml.attributes().value(QLatin1String("Value")).toString();
      while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("Text")) {
          // The reader hands line ends over as line feeds; the editor ends paragraphs with CR.
          term.text = xml.readElementText(QXmlStreamReader::SkipChildElements).replace(QLatin1Char('\n'), edittext::CR);
        } else if (xml.name() == QLatin1String("Style")) {
          term.style = xml.readElementText(QXmlStreamReader::SkipChildElements);
        } else {
          xml.skipCurrentElement();
        }
      }
      terms.append(term);
    }
  }
  // Whatever follows the root must be well-formed too.
  while (!xml.atEnd()) xml.readNext();
  if (xml.hasError()) {
    terms.clear();
    return QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
  }
  return {};
}

QString glossaryPath() {
  QString folder = Methods::MacResourcesFolder;
  if (folder.isEmpty()) folder = platform::specialFolder(platform::SpecialFolder::Resources);
  return folder.isEmpty() ? QString() : QDir(folder).filePath(kGlossaryFile);
}

}  // namespace

void OutlineWindow::LoadGlossary() {
  TW_TRAIL("OutlineWindow.LoadGlossary");
  glossaryList_->DeleteAllRows();
  const QString path = glossaryPath();
  QList<Term> terms;
  QString problem;
  QFile file(path);
  if (path.isEmpty() || !file.exists())
    problem = QStringLiteral("it is missing");
  else if (file.size() > kMaxGlossaryBytes)
    problem = QStringLiteral("it is too large");
  else if (!file.open(QIODevice::ReadOnly))
    problem = file.errorString();
  else
    problem = readGlossary(file, terms);
  if (!problem.isEmpty()) {
    // The program goes on without a glossary; the Glossary view says why it is empty.
    glossaryField_->setTextAndStyle(QStringLiteral("The glossary could not be read (") + problem +
                                        QStringLiteral(").") + edittext::CR + edittext::CR + QDir::toNativeSeparators(path),
                                    QString());
    return;
  }
  for (const Term& term : terms) {
    const int row = glossaryList_->AddRow(term.value);
    glossaryList_->setCell(row, 1, term.text);
    glossaryList_->setCell(row, 2, term.style);
  }
  // Selecting the first term shows it.
  if (glossaryList_->ListCount() > 0) glossaryList_->setListIndex(0);
}

void OutlineWindow::GlossaryList_Open(ListBox* list) {
  // The desktop's interface font, at the size the layout gave the list.
  QFont font = QApplication::font();
  font.setPointSize(list->font().pointSize());
  list->setFont(font);
}

void OutlineWindow::GlossaryList_Change(ListBox* list) {
  TW_TRAIL("OutlineWindow.GlossaryList.Change");
  const int row = list->ListIndex();
  if (row >= 0 && row < list->ListCount()) glossaryField_->setTextAndStyle(list->Cell(row, 1), list->Cell(row, 2));
  Methods::ShowStatusBar(true);
}

bool OutlineWindow::GlossaryList_CellBackgroundPaint(ListBox* list, QPainter& g, int row, int) {
  // The selected term stands out by its bold text alone: no selection colour.
  if (row >= 0 && row < list->ListCount() && row == list->ListIndex()) {
    g.fillRect(QRect(QPoint(0, 0), ListBox::cellSize(g)), Qt::white);
    g.setPen(Qt::black);
  }
  return true;
}

bool OutlineWindow::GlossaryList_CellTextPaint(ListBox* list, QPainter& g, int row, int, int, int) {
  g.setPen(Qt::black);
  QFont font = g.font();
  font.setBold(row >= 0 && row < list->ListCount() && row == list->ListIndex());
  g.setFont(font);
  return false;
}
