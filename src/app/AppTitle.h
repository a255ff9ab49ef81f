#pragma once

#include <QString>

// The program's name in the titles of its message boxes and notices, written in full: the
// window system is not asked to append a name of its own to any caption.
inline QString applicationTitle()
{
  return QStringLiteral("Kelvo updater");
}
