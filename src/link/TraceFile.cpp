#include "link/TraceFile.h"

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
  if (path.isEmpty())
    return m_file.open(stderr, QIODevice::WriteOnly);
  m_file.setFileName(path);
  if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    *error = QStringLiteral("cannot write trace %1: %2").arg(path, m_file.errorString());
    return false;
  }
  return true;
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
  if (!m_file.isOpen())
    return;
  m_file.write((TraceLine::format(m_clock.elapsed(), body) + u'\n').toUtf8());
  m_file.flush();
}
