#include "files/FileCheck.h"

#include <QCoreApplication>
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

QString systemError(int error)
{
  return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

Facts inspect(const QString &path)
{
  Facts f;
  const QByteArray name = QFile::encodeName(path);
  struct stat st
  {
  };
  if (path.isEmpty() || ::lstat(name.constData(), &st) != 0) {
    f.error = errno;
    f.kind =
        path.isEmpty() || f.error == ENOENT || f.error == ENOTDIR ? Kind::Missing : Kind::Unknown;
    return f;
  }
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

QString kindName(Kind kind)
{
  switch (kind) {
  case Kind::Directory: return QCoreApplication::translate("FileCheck", "a folder");
  case Kind::Fifo: return QCoreApplication::translate("FileCheck", "a FIFO");
  case Kind::Device: return QCoreApplication::translate("FileCheck", "a device");
  case Kind::Socket: return QCoreApplication::translate("FileCheck", "a socket");
  case Kind::Regular: return QCoreApplication::translate("FileCheck", "a regular file");
  case Kind::Missing: return QCoreApplication::translate("FileCheck", "missing");
  default: return QCoreApplication::translate("FileCheck", "not a regular file");
  }
}

QString checkInput(const QString &path, const QString &what)
{
  const Facts f = inspect(path);
  if (f.kind == Kind::Missing)
    return QCoreApplication::translate("FileCheck", "%1 %2: no such file").arg(what, path);
  if (f.kind == Kind::Unknown)
    return QCoreApplication::translate("FileCheck", "%1 %2 cannot be read: %3")
        .arg(what, path, systemError(f.error));
  if (f.kind != Kind::Regular)
    return QCoreApplication::translate("FileCheck", "%1 %2 is %3; only a regular file is read")
        .arg(what, path, kindName(f.kind));
  // Opened for real: permission bits say nothing of ACLs, and root is refused on some mounts.
  // Non-blocking, should the file have been swapped for a FIFO since the look above.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return QCoreApplication::translate("FileCheck", "%1 %2 cannot be read: %3")
        .arg(what, path, systemError(errno));
  struct stat st
  {
  };
  const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  ::close(fd);
  if (!regular)
    return QCoreApplication::translate("FileCheck",
                                       "%1 %2 is not a regular file; only a regular file is read")
        .arg(what, path);
  return {};
}

QString checkOutput(const QString &path, const QString &what)
{
  if (path.isEmpty())
    return QCoreApplication::translate("FileCheck", "%1 needs a file name").arg(what);
  const Facts f = inspect(path);
  if (f.symlink)
    return QCoreApplication::translate(
               "FileCheck", "%1 %2 is a symbolic link; name the file itself (nothing is written "
                            "through a link)")
        .arg(what, path);
  if (f.kind == Kind::Unknown)
    return QCoreApplication::translate("FileCheck", "cannot write %1 %2: %3")
        .arg(what, path, systemError(f.error));
  if (f.kind != Kind::Missing && f.kind != Kind::Regular)
    return QCoreApplication::translate("FileCheck", "%1 %2 is %3; only a regular file is written")
        .arg(what, path, kindName(f.kind));
  const QString folder = QFileInfo(path).absolutePath();
  const Facts d = inspect(folder);
  if (d.kind != Kind::Directory)
    return QCoreApplication::translate("FileCheck",
                                       "cannot write %1 %2: the folder %3 does not exist")
        .arg(what, path, folder);
  if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0)
    return QCoreApplication::translate("FileCheck",
                                       "cannot write %1 %2: the folder %3 cannot be written (%4)")
        .arg(what, path, folder, systemError(errno));
  if (f.kind == Kind::Regular && ::access(QFile::encodeName(path).constData(), W_OK) != 0)
    return QCoreApplication::translate("FileCheck", "cannot write %1 %2: %3")
        .arg(what, path, systemError(errno));
  return {};
}

bool sameFile(const QString &a, const QString &b)
{
  if (a.isEmpty() || b.isEmpty())
    return false;
  const Facts fa = inspect(a), fb = inspect(b);
  const bool aThere = fa.kind != Kind::Missing && fa.kind != Kind::Unknown;
  const bool bThere = fb.kind != Kind::Missing && fb.kind != Kind::Unknown;
  if (aThere && bThere)
    return fa.device == fb.device && fa.inode == fb.inode;
  if (aThere || bThere)
    return false;
  return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) ==
         QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

} // namespace filecheck
