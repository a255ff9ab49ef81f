// What a topology file (and the journal beside it) must be before SQLite may touch it: a
// regular file of bounded size whose first block deciphers to the SQLite header, and no
// journal that SQLite would roll back or throw away behind the caller's back.
#pragma once

#include "controls/topology/store/StoreText.h"
#include <QString>

namespace Kelvo {

class PageCipher;

namespace topologyfile {

// Far above the largest drawing the limits of the store allow (about 30 MB).
inline constexpr qint64 kMaxFileBytes = 48ll * 1024 * 1024;

struct Check
{
  bool ok = false;
  bool exists = false;
  bool hotJournal = false; // an interrupted save left a journal to roll back
  StoreText error;
};

// `cipher` is the connection's (null for a plain file). Reads at most one block of each file.
Check beforeOpen(const QString &path, PageCipher *cipher);

} // namespace topologyfile

} // namespace Kelvo
