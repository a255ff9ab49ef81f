/*
 * Answers questions about paths with POSIX calls and carries out the opens and permission changes
 * that follow from them. inspect() reports what a path reaches, while openForWriting() and
 * tryRead() judge the descriptor they have just opened, so their verdict holds for the very file
 * in hand even if the name was changed meanwhile. On failure the errno text is passed on through
 * systemError().
 */
#include "files/FileCheck.h"
#include "files/FileSystemAccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace filecheck {
namespace {

Kind kindOf(mode_t mode)
{
  if (S_ISREG(mode))
    return Kind::Regular;
  if (S_ISDIR(mode))
    return Kind::Directory;
  if (S_ISFIFO(mode))
    return Kind::Fifo;
  if (S_ISCHR(mode) || S_ISBLK(mode))
    return Kind::Device;
  if (S_ISSOCK(mode))
    return Kind::Socket;
  return Kind::Other;
}

} // namespace

QString systemError(int error)
{
  return QString::fromLocal8Bit(std::strerror(error));
}

Facts inspect(const QString &path)
{
  Facts f;
  const QByteArray name = QFile::encodeName(path);
  struct stat st
  {
  };
  if (path.isEmpty() || ::lstat(name.constData(), &st) != 0) {
    f.error = errno;
    // ENOTDIR counts as missing too: for "a/b" where "a" is a plain file, nothing can exist under
    // that name.
    f.kind =
        path.isEmpty() || f.error == ENOENT || f.error == ENOTDIR ? Kind::Missing : Kind::Unknown;
    return f;
  }
  // lstat() described the link itself; the stat() that follows overwrites st, so kind, device and
  // inode are those of the target.
  f.symlink = S_ISLNK(st.st_mode);
  if (f.symlink && ::stat(name.constData(), &st) != 0) {
    // A link to nothing: writing through it would create a file elsewhere.
    f.error = errno;
    f.kind = f.error == ENOENT ? Kind::Missing : Kind::Unknown;
    return f;
  }
  f.kind = kindOf(st.st_mode);
  f.device = st.st_dev;
  f.inode = st.st_ino;
  return f;
}

QString openForWriting(const QString &path, QFile *file, QIODevice::OpenMode extra)
{
  // With O_NOFOLLOW a symbolic link as last component fails with ELOOP; with O_NONBLOCK a FIFO
  // without a reader fails at once instead of waiting. O_TRUNC is left out because the kind is not
  // known yet.
  const int fd = ::open(QFile::encodeName(path).constData(),
                        O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  struct stat st
  {
  };
  if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    // Zero marks a descriptor that did open but is no regular file, which has no error code to
    // report.
    const int why = fd < 0 ? errno : 0;
    if (fd >= 0)
      ::close(fd);
    return why == ELOOP ? QStringLiteral("it is a symbolic link")
           : why        ? systemError(why)
                        : QStringLiteral("it is not a regular file");
  }
  // Truncated only now that it is known to be a regular file.
  if (::ftruncate(fd, 0) != 0 ||
      !file->open(fd, QIODevice::WriteOnly | extra, QFileDevice::AutoCloseHandle)) {
    const QString why = systemError(errno);
    ::close(fd);
    return why;
  }
  return {};
}

bool makeOwnerOnly(const QString &path)
{
  const QByteArray name = QFile::encodeName(path);
  struct stat st
  {
  };
  if (::stat(name.constData(), &st) != 0) {
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
      return errno == EEXIST;
    ::close(fd);
    return true;
  }
  if (!S_ISREG(st.st_mode))
    return false;
  // Masking can only remove rights: 0644 becomes 0600 and 0444 becomes 0400, while 0400 stays as
  // it is and needs no chmod().
  const mode_t wanted = st.st_mode & 0600;
  return (st.st_mode & 07777) == wanted || ::chmod(name.constData(), wanted) == 0;
}

bool makeOwnerOnlyFolder(const QString &dir)
{
  // A folder that is already there keeps its rights.
  if (QFileInfo(dir).isDir())
    return true;
  const QString parent = QFileInfo(dir).absolutePath();
  if (!QDir().mkpath(parent))
    return false;
  // Only the last folder gets 0700, its parents come from mkpath(). The second isDir() accepts a
  // folder that someone else created in between.
  return ::mkdir(QFile::encodeName(dir).constData(), 0700) == 0 || QFileInfo(dir).isDir();
}

namespace sys {

ReadCheck tryRead(const QString &path, QString *why)
{
  // Non-blocking, should the file have been swapped for a FIFO since it was looked at.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    *why = systemError(errno);
    return ReadCheck::Failed;
  }
  struct stat st
  {
  };
  const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  ::close(fd);
  // NotRegular leaves *why untouched; only Failed fills it.
  return regular ? ReadCheck::Readable : ReadCheck::NotRegular;
}

bool folderWritable(const QString &folder, QString *why)
{
  // Creating an entry takes both write and search permission on the folder.
  if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0)
    return true;
  *why = systemError(errno);
  return false;
}

bool fileWritable(const QString &path, QString *why)
{
  if (::access(QFile::encodeName(path).constData(), W_OK) == 0)
    return true;
  *why = systemError(errno);
  return false;
}

} // namespace sys
} // namespace filecheck
