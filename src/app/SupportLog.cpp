#include "app/SupportLog.h"

#include "link/TraceFile.h"

#include <QDateTime>

SupportLog::SupportLog(qsizetype limitBytes) : m_limit(limitBytes) {}

void SupportLog::note(const QString &text)
{
  add(text);
}

void SupportLog::frame(const char *direction, const QByteArray &bytes)
{
  add(TraceFile::frameText(direction, bytes));
}

void SupportLog::add(const QString &text)
{
  QString line =
      QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs) + QLatin1Char(' ') + text;
  m_bytes += line.size() + 1;
  m_lines.push_back(std::move(line));
  while (m_bytes > m_limit && m_lines.size() > 1) {
    m_bytes -= m_lines.front().size() + 1;
    m_lines.pop_front();
    ++m_dropped;
  }
}

QString SupportLog::text() const
{
  QString out;
  out.reserve(m_bytes + 128);
  if (m_dropped > 0)
    out += QStringLiteral("[%1 older lines dropped: this record keeps its newest %2 MB]\n")
               .arg(m_dropped)
               .arg(double(m_limit) / (1024 * 1024), 0, 'g', 3);
  for (const QString &line : m_lines) {
    out += line;
    out += QLatin1Char('\n');
  }
  return out;
}
