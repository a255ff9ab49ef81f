#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

// Writes `bytes` as the whole new content of `path`, beside it and renamed over it, so a crash
// never leaves half a file. Unbuffered, and a short write tried again for the rest, so that a
// failure (a full disk) says its cause in `*error`.
inline bool saveWhole(const QString &path, const QByteArray &bytes, QString *error)
{
  QSaveFile file(path);
  bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  for (qsizetype done = 0; ok && done < bytes.size();) {
    const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
    ok = n > 0;
    done += n;
  }
  if (!ok || !file.commit()) {
    *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return false;
  }
  return true;
}
