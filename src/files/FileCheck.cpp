/*
 * Decides whether a path is fit to be read or written and words the refusal for the user.
 * checkInput() and checkOutput() return an empty string when they find no objection, otherwise a
 * translated sentence about the first one met. Both look at the kind of file with inspect() before
 * they try the access itself through sys. sameFile() tells whether two paths mean one file.
 */
#include "files/FileCheck.h"

#include "files/FileSystemAccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace filecheck {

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
  // One arg() call fills all the placeholders together, so a %1 or %2 inside a path is not
  // replaced in its turn.
  if (f.kind == Kind::Missing)
    return QCoreApplication::translate("FileCheck", "%1 %2: no such file").arg(what, path);
  if (f.kind == Kind::Unknown)
    return QCoreApplication::translate("FileCheck", "%1 %2 cannot be read: %3")
        .arg(what, path, systemError(f.error));
  if (f.kind != Kind::Regular)
    return QCoreApplication::translate("FileCheck", "%1 %2 is %3; only a regular file is read")
        .arg(what, path, kindName(f.kind));
  // Opened for real: permission bits say nothing of ACLs, and root is refused on some mounts.
  QString why;
  const sys::ReadCheck read = sys::tryRead(path, &why);
  if (read == sys::ReadCheck::Failed)
    return QCoreApplication::translate("FileCheck", "%1 %2 cannot be read: %3")
        .arg(what, path, why);
  // Possible even after the test above, as the path may have come to name something else since
  // inspect() looked.
  if (read == sys::ReadCheck::NotRegular)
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
  // A missing file is no objection here, since writing can create it.
  if (f.kind != Kind::Missing && f.kind != Kind::Regular)
    return QCoreApplication::translate("FileCheck", "%1 %2 is %3; only a regular file is written")
        .arg(what, path, kindName(f.kind));
  // For a bare name such as out.txt this is the current folder.
  const QString folder = QFileInfo(path).absolutePath();
  const Facts d = inspect(folder);
  if (d.kind != Kind::Directory)
    return QCoreApplication::translate("FileCheck",
                                       "cannot write %1 %2: the folder %3 does not exist")
        .arg(what, path, folder);
  QString why;
  // Asked for an existing file too, so a writable file in a read-only folder is refused.
  if (!sys::folderWritable(folder, &why))
    return QCoreApplication::translate("FileCheck",
                                       "cannot write %1 %2: the folder %3 cannot be written (%4)")
        .arg(what, path, folder, why);
  // A missing file has nothing to test; the folder test has to do for it.
  if (f.kind == Kind::Regular && !sys::fileWritable(path, &why))
    return QCoreApplication::translate("FileCheck", "cannot write %1 %2: %3").arg(what, path, why);
  return {};
}

bool sameFile(const QString &a, const QString &b)
{
  if (a.isEmpty() || b.isEmpty())
    return false;
  const Facts fa = inspect(a), fb = inspect(b);
  const bool aThere = fa.kind != Kind::Missing && fa.kind != Kind::Unknown;
  const bool bThere = fb.kind != Kind::Missing && fb.kind != Kind::Unknown;
  // Device and inode also agree for hard links and for two spellings of one path.
  if (aThere && bThere)
    return fa.device == fb.device && fa.inode == fb.inode;
  // A file that was found cannot be one that was not; Unknown counts as not found.
  if (aThere || bThere)
    return false;
  return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) ==
         QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

} // namespace filecheck
