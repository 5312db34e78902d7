#pragma once
// Paste as script's cleaning and classifying of outside text, with the checks its fuzz target and
// the replay test share: the clipboard it builds has one record per character, paragraph breaks
// exactly where the text has CR, and no character the editor cannot hold.
#include <QString>
#include <cstring>

#include "editor/CanvasField.h"
#include "import/ImportModule.h"

namespace scriptpasteharness {

// Bytes as UTF-8 when the first byte is even, as UTF-16 otherwise (lone surrogates reach the
// cleaning only that way).
inline QString textOf(const uint8_t* data, size_t size) {
  if (size == 0) return QString();
  if (data[0] & 1) {
    QString text(qsizetype((size - 1) / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data + 1, size_t(text.size()) * 2);
    return text;
  }
  return QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
}

inline bool scriptPasteChecked(const uint8_t* data, size_t size) {
  ImportModule::lastElement = size > 1 ? data[1] % 8 : 0;
  const QString clean = CanvasField::cleanScriptPasteText(textOf(data, size));
  for (const QChar c : clean)
    if ((c.unicode() < 32 && c.unicode() != 13) || c.unicode() == 127) return false;
  for (qsizetype i = 0; i < clean.size(); ++i) {
    if (clean.at(i).isHighSurrogate() && (i + 1 >= clean.size() || !clean.at(i + 1).isLowSurrogate())) return false;
    if (clean.at(i).isLowSurrogate() && (i == 0 || !clean.at(i - 1).isHighSurrogate())) return false;
  }
  charProps style;
  const auto clip = CanvasField::buildScriptClip(clean, style, [](int element) {
    return CanvasField::ScriptLineFormat{element % 4, element % 3, element % 2};
  });
  if (clip.props.size() != clip.text.size() || !clip.text.endsWith(QChar(13))) return false;
  for (qsizetype i = 0; i < clip.text.size(); ++i) {
    const charProps* r = clip.props.at(i).get();
    if (!r || r->isLineBreak != (clip.text.at(i) == QChar(13))) return false;
    if (r->isLineBreak && i + 1 < clip.text.size() && (r->element < 1 || r->element > 7)) return false;
  }
  return true;
}

}  // namespace scriptpasteharness
