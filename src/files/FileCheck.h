#pragma once

#include <QIODevice>
#include <QString>

class QFile;

#include <QtGlobal>

// What a path names and whether a command may read or write it, found without opening
// anything that could block (a FIFO without a writer, a terminal) and without following a
// symbolic link into replacing another file. Each check answers an empty text when the path
// may be used, else one sentence naming the file, for the user.
namespace filecheck {

enum class Kind { Missing, Regular, Directory, Fifo, Device, Socket, Other, Unknown };

struct Facts
{
  Kind kind = Kind::Missing; // of the file itself, after any symbolic links
  bool symlink = false;      // the name itself is a symbolic link
  quint64 device = 0;        // identity of the file reached (regular file or other): device
  quint64 inode = 0;         // and inode, or volume serial and file index on Windows
  int error = 0;             // the system's error code when kind is Unknown
};

Facts inspect(const QString &path);
// The system's words for an error code of Facts::error.
QString systemError(int error);
// "a folder", "a FIFO", "a device", ... for messages.
QString kindName(Kind kind);

// `path` can be read as a regular file (what: "the image", ...).
QString checkInput(const QString &path, const QString &what);
// `path` may be created or replaced as an output: not a symbolic link, a regular file or
// nothing yet, in a folder that can be written. Whether an existing file may be replaced is
// the caller's question.
QString checkOutput(const QString &path, const QString &what);

// Both names reach the same file (device and inode, after links); two names of which neither
// exists yet are the same when their absolute paths are.
bool sameFile(const QString &a, const QString &b);

// Opens path for writing, truncated, never through a symbolic link or reparse point, never
// blocking on a FIFO, and only when it is (or is created as) a regular file. Empty when open,
// else why not ("it is a symbolic link", "it is not a regular file", the system's words).
QString openForWriting(const QString &path, QFile *file, QIODevice::OpenMode extra = {});

// Makes path a file for its owner only: created empty so when missing, its other users' rights
// taken away when there (a mode stricter than 0600 is kept). False when it is no regular file
// or its rights cannot be set.
bool makeOwnerOnly(const QString &path);
// Creates the folder dir (its parents as usual) for its owner only; true when it is there.
bool makeOwnerOnlyFolder(const QString &dir);

} // namespace filecheck
