#include "link/TraceFile.h"

#include <cstdio>

bool TraceFile::open(const QString &path, QString *error)
{
  m_clock.start();
  if (path.isEmpty())
    return m_file.open(stderr, QIODevice::WriteOnly);
  m_file.setFileName(path);
  if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    *error = QStringLiteral("cannot write trace %1: %2").arg(path, m_file.errorString());
    return false;
  }
  return true;
}

QString TraceFile::frameText(const char *direction, const QByteArray &bytes)
{
  return QString::fromLatin1(direction) + ' ' + QString::fromLatin1(bytes.toHex(' ').toUpper());
}

void TraceFile::frame(const char *direction, const QByteArray &bytes)
{
  line(frameText(direction, bytes));
}

void TraceFile::note(const QString &text)
{
  line(QStringLiteral("note ") + text);
}

void TraceFile::line(const QString &text)
{
  if (!m_file.isOpen())
    return;
  m_file.write(QStringLiteral("%1 %2\n").arg(m_clock.elapsed(), 7).arg(text).toUtf8());
  m_file.flush();
}
