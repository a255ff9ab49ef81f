#include "presets/FileWriting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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
  // Saving renames a new file over the old one: a FIFO, a device or a folder would be replaced.
  const QFileInfo info(path);
  if (info.exists() && !info.isFile())
    return QCoreApplication::translate("FileWriting",
                                       "Could not write the file %1: it is not a regular file.")
        .arg(QDir::toNativeSeparators(path));
  QSaveFile f(path);
  // Keep a half-written file from ever replacing a good one.
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
    return QCoreApplication::translate("FileWriting", "Could not write the file %1: %2")
        .arg(QDir::toNativeSeparators(path), f.errorString());
  return {};
}

FixedSizeRead readFixedSize(const QString &path, qint64 size, const QString &kind)
{
  FixedSizeRead r;
  const QString shown = QDir::toNativeSeparators(path);
  QFileInfo info(path);
  if (!info.exists()) {
    r.reason = QCoreApplication::translate("FileWriting", "The file %1 does not exist.").arg(shown);
    return r;
  }
  // A FIFO or a device would block the read or feed it endlessly.
  if (!info.isFile()) {
    r.status = FixedSizeRead::Unreadable;
    r.reason = QCoreApplication::translate("FileWriting", "%1 is not a regular file.").arg(shown);
    return r;
  }
  if (info.size() != size) {
    r.status = FixedSizeRead::WrongSize;
    r.reason =
        QCoreApplication::translate("FileWriting", "The file %1 is %2 bytes long; %3 is %4 bytes.")
            .arg(shown)
            .arg(info.size())
            .arg(kind)
            .arg(size);
    return r;
  }
  QFile f(path);
  if (f.open(QIODevice::ReadOnly))
    r.bytes = f.readAll();
  if (r.bytes.size() != size) {
    r.status = FixedSizeRead::Unreadable;
    r.reason = QCoreApplication::translate("FileWriting", "Could not read the file %1: %2")
                   .arg(shown, f.errorString());
    r.bytes.clear();
    return r;
  }
  r.status = FixedSizeRead::Ok;
  return r;
}

} // namespace filewriting
