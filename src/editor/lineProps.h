#pragma once
// The record of one drawn display line, kept so that the next render can reuse its picture while
// nothing that decides its look has changed.

#include <QImage>
#include <QString>
#include <memory>

#include "editor/charProps.h"

class lineProps {
 public:
  lineProps() = default;
  // Copies the look-deciding fields of every given record (index 0 on), never the records.
  lineProps(const QString& text, const QImage& linePic, const charPropsArray& props, const QString& XOffset,
            int lsValue, int sbValue, const QString& LM, const QString& RM, bool AC, int Y, bool emptyStep);

  QString text;
  QImage linePic;
  charPropsArray props;  // copies, the line's first character at index 0
  QString XOffset;
  int lsValue = 0;
  int sbValue = 0;
  QString LM;
  QString RM;
  bool AC = false;
  int Y = 0;
  bool emptyStep = false;
};

using linePropsRef = std::shared_ptr<lineProps>;
