/*
 * Writes time-stamped lines to a file or to stderr; open must come first, as it starts the clock
 * and lines written before it are dropped.
 */
#include "sim/SimTrace.h"

#include <cstdio>

bool SimTrace::open(const QString &path, QString *error)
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

void SimTrace::frame(const char *direction, const QByteArray &bytes)
{
  line(QString::fromLatin1(direction) + ' ' + QString::fromLatin1(bytes.toHex(' ').toUpper()));
}

void SimTrace::note(const QString &text)
{
  line(QStringLiteral("note ") + text);
}

void SimTrace::line(const QString &text)
{
  if (!m_file.isOpen())
    return;
  // The time is padded to seven columns, so 1500 ms takes three leading spaces and the texts line
  // up.
  m_file.write(QStringLiteral("%1 %2\n").arg(m_clock.elapsed(), 7).arg(text).toUtf8());
  m_file.flush();
}
