#pragma once

#include <QByteArray>
#include <QString>

// The single preset file: a 16-byte tag followed by one 301-byte preset frame (317 bytes).
namespace presetfile {

inline constexpr int TagSize = 16;
inline constexpr int FileSize = 317;
inline const QByteArray Tag = QByteArrayLiteral("****MXR4067T****");
inline const QString Suffix = QStringLiteral("MXR4067T");
// The name the command line and its documentation use for the same file.
inline const QString CommonSuffix = QStringLiteral(".preset");

// The file dialogs' filter: names ending in either suffix.
QString filter();

struct ReadResult
{
  enum Status { Ok, Missing, WrongSize, Unreadable, NotPreset } status = Missing;
  QByteArray frame; // the 301 bytes behind the tag when status is Ok
  QString reason;   // why the file was refused, naming it
};

// Reads a single preset file. The tag is not compared; the frame must be a preset frame.
ReadResult read(const QString &path);

// The file's bytes for a received preset frame: the tag, then the frame as it came.
QByteArray contents(const QByteArray &frame);

} // namespace presetfile
