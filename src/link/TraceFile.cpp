#include "link/TraceFile.h"

#include "files/FileCheck.h"

#include <QFile>

#include <cstdio>
#include <cstring>

namespace {

TraceLine::Kind kindOf(const char *direction)
{
  return std::strcmp(direction, "tx") == 0 ? TraceLine::Kind::Tx : TraceLine::Kind::Rx;
}

} // namespace

bool TraceFile::open(const QString &path, QString *error)
{
  m_clock.start();
  m_offsetMs = 0;
  m_writeError.clear();
  if (path.isEmpty())
    return m_file.open(stderr, QIODevice::WriteOnly);
  // Never through a symbolic link, never blocking on a FIFO without a reader, and only into a
  // regular file: whether an existing one may be replaced is the caller's question, asked
  // before this.
  // Unbuffered: each line is in the file as soon as it is written, should the program die.
  const QString why = filecheck::openForWriting(path, &m_file, QIODevice::Unbuffered);
  if (!why.isEmpty()) {
    *error = QStringLiteral("cannot write trace %1: %2").arg(path, why);
    return false;
  }
  m_path = path;
  return true;
}

void TraceFile::openLater(const QString &path)
{
  m_clock.start();
  m_writeError.clear();
  m_path = path;
  m_pending = QByteArray();
}

bool TraceFile::commit(QString *error)
{
  if (!m_pending)
    return true;
  const QByteArray held = *m_pending;
  m_pending.reset();
  const qint64 elapsed = m_clock.elapsed();
  if (!open(m_path, error))
    return false;
  // open() restarted the clock; the lines held keep their times.
  m_clock = QElapsedTimer();
  m_clock.start();
  m_offsetMs = elapsed;
  if (!writeAll(held)) {
    *error = m_writeError;
    return false;
  }
  return true;
}

void TraceFile::discard()
{
  m_pending.reset();
}

QString TraceFile::sideText(TraceSide side, const QString &program)
{
  // Read back by TraceReader: "side: host" or "side: processor" starts the text.
  return side == TraceSide::Host
             ? QStringLiteral("side: host (%1; tx goes to the processor)").arg(program)
             : QStringLiteral("side: processor (%1; tx goes to the host)").arg(program);
}

void TraceFile::writeSide(TraceSide side, const QString &program)
{
  note(QString(), sideText(side, program));
}

QString TraceFile::frameLine(qint64 ms, const QString &port, const char *direction,
                             QByteArrayView bytes)
{
  return TraceLine::format(ms, TraceLine::frameBody(port, kindOf(direction), bytes));
}

QString TraceFile::noteLine(qint64 ms, const QString &port, const QString &text)
{
  return TraceLine::format(ms, TraceLine::noteBody(port, text));
}

void TraceFile::frame(const char *direction, const QByteArray &bytes)
{
  frame(m_port, direction, bytes);
}

void TraceFile::frame(const QString &port, const char *direction, QByteArrayView bytes)
{
  line(TraceLine::frameBody(port, kindOf(direction), bytes));
}

void TraceFile::note(const QString &text)
{
  note(m_port, text);
}

void TraceFile::note(const QString &port, const QString &text)
{
  line(TraceLine::noteBody(port, text));
}

void TraceFile::line(const QString &body)
{
  const QByteArray bytes =
      (TraceLine::format(m_offsetMs + m_clock.elapsed(), body) + u'\n').toUtf8();
  if (m_pending) {
    m_pending->append(bytes);
    return;
  }
  if (!m_file.isOpen() || !m_writeError.isEmpty())
    return;
  writeAll(bytes);
}

bool TraceFile::writeAll(const QByteArray &bytes)
{
  // A short write is tried again for the rest, so the one that fails says why. A full disk or
  // a failing device loses the trace: kept to be told, and no more is tried.
  for (qsizetype done = 0; done < bytes.size();) {
    const qint64 n = m_file.write(bytes.constData() + done, bytes.size() - done);
    if (n <= 0) {
      m_writeError = QStringLiteral("the trace %1 could not be written: %2")
                         .arg(m_path.isEmpty() ? QStringLiteral("(standard error)") : m_path,
                              m_file.errorString());
      return false;
    }
    done += n;
  }
  return m_file.flush();
}
