#pragma once
// The two projects the save loop writes over one file in turn, built the same way by the loop
// and by the crash test that checks what a killed loop left behind.

#include <QString>

#include "../project/ProjectTestSupport.h"

namespace saveloop {

// Project "A" has 300 steps, "B" 301; every title and text names its project, so a mixed file shows.
inline void fill(projecttest::Project& p, QChar variant) {
  const int steps = variant == QLatin1Char('A') ? 300 : 301;
  const QString mark(variant);
  const QString text = QString(mark + QStringLiteral(" line of a long screenplay paragraph.\r")).repeated(40);
  for (int i = 1; i <= steps; ++i) {
    p.outline->AddRow(QStringLiteral("%1.").arg(i));
    p.outline->setCell(i - 1, 1, mark + QString::number(i));
    p.outline->setCell(i - 1, 3, text);
    p.outline->setCell(i - 1, 6, text);
  }
  p.outline->setListIndex(0);
}

}  // namespace saveloop
