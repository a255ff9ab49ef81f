#include "link/TraceFile.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool TraceFile::open(const QString &path, QString *error)
{
  m_clock.start();
  m_writeError.clear();
  if (path.isEmpty())
    return m_file.open(stderr, QIODevice::WriteOnly);
  // Never through a symbolic link, never blocking on a FIFO without a reader, and only into a
  // regular file: whether an existing one may be replaced is the caller's question, asked
  // before this.
  const int fd = ::open(QFile::encodeName(path).constData(),
                        O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  struct stat st
  {
  };
  if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    const int why = fd < 0 ? errno : 0;
    if (fd >= 0)
      ::close(fd);
    *error = QStringLiteral("cannot write trace %1: %2")
                 .arg(path, why == ELOOP ? QStringLiteral("it is a symbolic link")
                            : why        ? QString::fromLocal8Bit(std::strerror(why))
                                         : QStringLiteral("it is not a regular file"));
    return false;
  }
  // Truncated only now that it is known to be a regular file.
  if (::ftruncate(fd, 0) != 0 ||
      !m_file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
    *error = QStringLiteral("cannot write trace %1: %2")
                 .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    ::close(fd);
    return false;
  }
  m_path = path;
  return true;
}

void TraceFile::frame(const char *direction, const QByteArray &bytes)
{
  line(QString::fromLatin1(direction) + ' ' + QString::fromLatin1(bytes.toHex(' ').toUpper()));
}

void TraceFile::note(const QString &text)
{
  line(QStringLiteral("note ") + text);
}

void TraceFile::line(const QString &text)
{
  if (!m_file.isOpen() || !m_writeError.isEmpty())
    return;
  const QByteArray bytes = QStringLiteral("%1 %2\n").arg(m_clock.elapsed(), 7).arg(text).toUtf8();
  // A full disk or a failing device loses the trace: kept to be told, and no more is tried.
  if (m_file.write(bytes) != bytes.size() || !m_file.flush())
    m_writeError = QStringLiteral("the trace %1 could not be written: %2")
                       .arg(m_path.isEmpty() ? QStringLiteral("(standard error)") : m_path,
                            m_file.errorString());
}
