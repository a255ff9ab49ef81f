/*
 * Keeps a running record of notes and transferred frames in memory, bounded in size, and renders
 * it as text on request. Notes and frames are turned into a line body and meet in add(), which
 * stamps the time and drops the oldest lines beyond the limit. text() only reads, so it can be
 * called repeatedly while recording goes on.
 */
#include "app/SupportLog.h"

#include "link/TraceFile.h"
#include "link/TraceLine.h"

#include <QCoreApplication>
#include <cstring>

SupportLog::SupportLog(qsizetype limitBytes)
    : m_started(QDateTime::currentDateTimeUtc()), m_limit(limitBytes)
{
  // Started together with the UTC time above: a line at 2500 ms was written 2.5 seconds after the
  // time in the heading.
  m_clock.start();
}

void SupportLog::note(const QString &text)
{
  add(TraceLine::noteBody(m_port, text));
}

void SupportLog::frame(const char *direction, const QByteArray &bytes)
{
  // Compares the characters, not the pointer; whatever is not exactly "tx" is recorded as
  // received. `direction` must not be null.
  const auto kind = std::strcmp(direction, "tx") == 0 ? TraceLine::Kind::Tx : TraceLine::Kind::Rx;
  add(TraceLine::frameBody(m_port, kind, bytes));
}

void SupportLog::add(const QString &body)
{
  QString line = TraceLine::format(m_clock.elapsed(), body);
  // Counted before the move empties `line`; the 1 is for the line break text() adds.
  m_bytes += line.size() + 1;
  m_lines.push_back(std::move(line));
  // With a limit of 100 and lines counting 40, the third makes 120, so the first goes and 80
  // remain. The newest line stays even if it alone exceeds the limit.
  while (m_bytes > m_limit && m_lines.size() > 1) {
    m_bytes -= m_lines.front().size() + 1;
    m_lines.pop_front();
    ++m_dropped;
  }
}

QString SupportLog::text() const
{
  QString out;
  out.reserve(m_bytes + 512);
  // The heading is kept whatever is dropped: it says what tx means and when the clock started.
  out += TraceFile::noteLine(
      0, QString(),
      TraceFile::sideText(TraceSide::Host, QCoreApplication::applicationName().isEmpty()
                                               ? QStringLiteral("kelvo-updater")
                                               : QCoreApplication::applicationName()));
  out += QLatin1Char('\n');
  out += TraceFile::noteLine(
      0, QString(),
      QStringLiteral("support log started %1 UTC; times are milliseconds since then")
          .arg(m_started.toString(Qt::ISODateWithMs)));
  out += QLatin1Char('\n');
  // Tells the reader that the beginning is gone; a limit of 2621440 is shown as 2.5 MB.
  if (m_dropped > 0) {
    out += TraceFile::noteLine(
        0, QString(),
        QStringLiteral("%1 older lines dropped: this record keeps its newest %2 MB")
            .arg(m_dropped)
            .arg(double(m_limit) / (1024 * 1024), 0, 'g', 3));
    out += QLatin1Char('\n');
  }
  for (const QString &line : m_lines) {
    out += line;
    out += QLatin1Char('\n');
  }
  return out;
}
