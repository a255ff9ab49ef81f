#pragma once

#include <QString>

#include <sys/types.h>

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
  dev_t device = 0;          // identity of the file reached (regular file or other)
  ino_t inode = 0;
  int error = 0; // errno of stat() when kind is Unknown
};

Facts inspect(const QString &path);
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

} // namespace filecheck
