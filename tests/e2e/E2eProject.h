#pragma once
// What the end-to-end tests read back after the program has run: screen pictures compared pixel by
// pixel, and the script of a saved project read with the program's own reader.
#include <QImage>
#include <QRect>
#include <QStringList>

#include "../project/ProjectTestSupport.h"
#include "E2eSupport.h"
#include "project/ProjectReader.h"

namespace e2e {

// The whole screen now, kept as <home>/<name>.png; null when the picture could not be taken.
inline QImage screen(Session& session, const QString& name) {
  const QString path = session.home() + QStringLiteral("/") + name + QStringLiteral(".png");
  return session.screenshot(path) ? QImage(path) : QImage();
}

// The box of the pixels that differ between two pictures of the screen within `area`.
inline QRect changedBox(const QImage& a, const QImage& b, const QRect& area) {
  QRect box;
  if (a.isNull() || b.isNull() || a.size() != b.size()) return box;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
  return box;
}

// Step 1's script paragraphs in a project file; with `elements`, each as "element:text".
inline QStringList scriptOf(const QString& file, bool elements = false) {
  App::instance()->mPrefs = App::instance()->MakePreferences();
  projecttest::Project p;
  if (ProjectReader::open(file, QStringLiteral("Menu"), p.v) != ProjectReader::Result::Opened) return {};
  if (p.outline->ListCount() < 1) return {};
  CanvasField& script = *p.script;
  script.setTextAndStyle(p.outline->Cell(0, 6), p.outline->Cell(0, 7));
  const QStringList paragraphs = script.Text.split(QChar(13));
  if (!elements) return paragraphs;
  QStringList out;
  int start = 1;
  for (const QString& paragraph : paragraphs) {
    const auto& record = start <= script.propsUBound() ? script.props.at(start) : nullptr;
    out << QString::number(record ? record->element : -1) + QLatin1Char(':') + paragraph;
    start += int(paragraph.size()) + 1;
  }
  return out;
}

}  // namespace e2e
