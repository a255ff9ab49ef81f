#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// The processor's preset files share one shape: a 16-byte tag, then a body of fixed size. The
// single preset file and the all-presets file are both read and written through this; the tag
// is written, but not compared when a file is read.
struct TaggedFile
{
  static constexpr int kTagSize = 16;

  struct Read
  {
    // In the order of the file readers' own statuses.
    enum Status { Ok, Missing, WrongSize, Unreadable, Unfit } status = Missing;
    QByteArray body; // the bytes behind the tag when status is Ok
    QString reason;  // why the file was refused, naming it
  };

  QByteArray tag;
  qint64 fileSize = 0;
  QString kind;  // what such a file is, "a single preset file"
  QString holds; // what its body is, "a preset", for the reason of an unfit one

  // Reads the file whole (bounded by fileSize) and lets `unfit` say why the body is not what
  // such a file holds (empty when it is).
  Read read(const QString &path, const std::function<QString(const QByteArray &)> &unfit) const;
  QByteArray contents(const QByteArray &body) const { return tag + body; }
};
