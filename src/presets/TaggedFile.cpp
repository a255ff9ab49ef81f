/*
 * Reads a file of one fixed size, drops its leading kTagSize bytes and returns the rest as body
 * only if the caller's `unfit` check finds no complaint.
 */
#include "presets/TaggedFile.h"

#include "presets/FileWriting.h"

#include <QDir>

TaggedFile::Read TaggedFile::read(const QString &path,
                                  const std::function<QString(const QByteArray &)> &unfit) const
{
  Read r;
  const filewriting::FixedSizeRead file = filewriting::readFixedSize(path, fileSize, kind);
  if (file.status != filewriting::FixedSizeRead::Ok) {
    // The cast carries the number over unchanged, so the failure values of both status enums must
    // agree.
    r.status = Read::Status(file.status);
    r.reason = file.reason;
    return r;
  }
  const QByteArray body = file.bytes.mid(kTagSize);
  const QString why = unfit(body);
  if (!why.isEmpty()) {
    r.status = Read::Unfit;
    r.reason = QStringLiteral("The file %1 does not hold %2: %3.")
                   .arg(QDir::toNativeSeparators(path), holds, why);
    return r;
  }
  r.status = Read::Ok;
  r.body = body;
  return r;
}
