#include "link/PortLockFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStandardPaths>
#include <QSysInfo>

#include <unistd.h>

namespace {

constexpr qint64 kLockFileLimit = 4096; // a lock holds a few short lines

// The folders Qt's serial port looks at for its locks, in its order: the lock for a device is
// in the first one that is readable and either holds it already or can be written.
QStringList lockFolders()
{
  return {QStringLiteral("/var/lock"),
          QStringLiteral("/etc/locks"),
          QStringLiteral("/var/spool/locks"),
          QStringLiteral("/var/spool/uucp"),
          QStringLiteral("/tmp"),
          QStringLiteral("/var/tmp"),
          QStringLiteral("/var/lock/lockdev"),
          QStringLiteral("/run/lock"),
          QStandardPaths::writableLocation(QStandardPaths::TempLocation)};
}

// "/dev/pts/3" gives "LCK..pts_3", "/dev/ttyUSB0" "LCK..ttyUSB0".
QString lockFileName(const QString &devicePath)
{
  QString name = devicePath;
  if (name.startsWith(QLatin1String("/dev/")))
    name = name.mid(5);
  name.replace(QLatin1Char('/'), QLatin1Char('_'));
  return QStringLiteral("LCK..") + name;
}

QString linkTarget(const QString &path)
{
  char buf[4096];
  const QByteArray local = QFile::encodeName(path);
  const ssize_t n = ::readlink(local.constData(), buf, sizeof buf - 1);
  return n > 0 ? QFile::decodeName(QByteArray(buf, n)) : QString();
}

// The lines of the lock: the owner's pid, its program, its machine, …
QList<QByteArray> lockLines(const QString &path)
{
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return {};
  return file.read(kLockFileLimit).split('\n');
}

} // namespace

PortLockFile::PortLockFile(const QString &devicePath)
{
  const QString canonical = QFileInfo(devicePath).canonicalFilePath();
  m_device = canonical.isEmpty() ? devicePath : canonical;
  const QString fileName = lockFileName(devicePath);
  for (const QString &folder : lockFolders()) {
    const QFileInfo info(folder);
    const QString candidate = folder + QLatin1Char('/') + fileName;
    if (info.isReadable() && (QFile::exists(candidate) || info.isWritable())) {
      m_path = candidate;
      break;
    }
  }
}

qint64 PortLockFile::ownerPid() const
{
  if (m_path.isEmpty())
    return 0;
  const QList<QByteArray> lines = lockLines(m_path);
  if (lines.isEmpty())
    return 0;
  bool ok = false;
  const qint64 pid = lines.first().trimmed().toLongLong(&ok);
  return ok && pid > 0 ? pid : 0;
}

bool PortLockFile::ownerHoldsDevice(qint64 pid, bool *known) const
{
  const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
  // Another user's descriptors cannot be read without privileges.
  *known = ::access(QFile::encodeName(fds.path()).constData(), R_OK | X_OK) == 0;
  if (!*known)
    return false;
  for (const QString &fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
    const QString target = linkTarget(fds.filePath(fd));
    if (target == m_device ||
        (!target.isEmpty() && QFileInfo(target).canonicalFilePath() == m_device))
      return true;
  }
  return false;
}

bool PortLockFile::removeIfAbandoned() const
{
  if (m_path.isEmpty())
    return false;
  const QList<QByteArray> lines = lockLines(m_path);
  bool ok = false;
  const qint64 pid = lines.isEmpty() ? 0 : lines.first().trimmed().toLongLong(&ok);
  if (!ok || pid <= 0)
    return false;
  const QString host = lines.size() > 2 ? QString::fromUtf8(lines.at(2).trimmed()) : QString();
  if (!host.isEmpty() && host != QSysInfo::machineHostName())
    return false;
  bool known = false;
  if (ownerHoldsDevice(pid, &known) || !known)
    return false;
  return QFile::remove(m_path);
}
