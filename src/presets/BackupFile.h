#pragma once

#include <QByteArray>
#include <QString>

// The all-presets file (.ept): a 16-byte tag followed by the 16 preset frames in slot order
// (4832 bytes).
namespace backupfile {

inline constexpr int TagSize = 16;
inline constexpr int FileSize = 4832;
inline const QByteArray Tag = QByteArrayLiteral("**MemoryMXR406**");
inline const QString Suffix = QStringLiteral(".ept");

QString filter();

struct ReadResult
{
  enum Status { Ok, Missing, WrongSize, Unreadable, NotPresets } status = Missing;
  QByteArray blocks; // the 4816 bytes behind the tag when status is Ok
  QString reason;    // why the file was refused, naming it
};

// Why 16 blocks (4816 bytes) are not an all-presets file's contents ("block 3: ..."), or empty
// when block i is a sound preset frame for slot i, for every i.
QString problem(const QByteArray &blocks);

// Reads an all-presets file. The tag is not compared; block i must be a preset frame for
// slot i.
ReadResult read(const QString &path);

QByteArray contents(const QByteArray &blocks);

} // namespace backupfile
