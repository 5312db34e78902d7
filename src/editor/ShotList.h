#pragma once
// The openings of Shot lines that the import's element classifier knows; some end with a space
// that belongs to the entry. CanvasFieldGlobals::resetAC fills the list with the built-in ones.

#include <QStringList>

namespace CanvasFieldGlobals {
inline QStringList shotList;
}
