#include "presets/FileWriting.h"

#include <QDir>
#include <QSaveFile>

namespace filewriting {

QString trimmedName(const QString &name)
{
  qsizetype b = 0, e = name.size();
  while (b < e && name[b].unicode() <= 0x20)
    ++b;
  while (e > b && name[e - 1].unicode() <= 0x20)
    --e;
  return name.mid(b, e - b);
}

QString writeWholeFile(const QString &path, const QByteArray &bytes)
{
  QSaveFile f(path);
  // Keep a half-written file from ever replacing a good one.
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
    return QStringLiteral("Could not write the file %1: %2")
        .arg(QDir::toNativeSeparators(path), f.errorString());
  return {};
}

} // namespace filewriting
