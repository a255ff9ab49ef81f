#pragma once

#include <QByteArray>
#include <QString>

// File-name clean-up, fixed-size reads and whole-file writes shared by the preset and backup
// files.
namespace filewriting {

// The name with leading and trailing blanks and control characters removed.
QString trimmedName(const QString &name);

// Writes `bytes` as the whole content of `path`, replacing the file only once everything is
// written; never replaces what is not a regular file. Returns an empty text on success, else a
// sentence naming the file and the reason.
QString writeWholeFile(const QString &path, const QByteArray &bytes);

// A fixed-size file read whole, or why it could not be (the statuses match the file readers').
struct FixedSizeRead
{
  enum Status { Ok, Missing, WrongSize, Unreadable } status = Missing;
  QByteArray bytes;
  QString reason; // names the file
};

// Reads `path`, which must be a regular file of exactly `size` bytes; `kind` names what such a
// file is ("a single preset file") in the wrong-size reason.
FixedSizeRead readFixedSize(const QString &path, qint64 size, const QString &kind);

} // namespace filewriting
