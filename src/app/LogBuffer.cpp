#include "app/LogBuffer.h"

LogBuffer::LogBuffer(QString firstLine, int limit) : m_limit(limit)
{
  if (!firstLine.isNull())
    m_lines << std::move(firstLine);
}

void LogBuffer::append(const QString &line)
{
  // A multi-line text counts as the lines it holds, as it would in a text box.
  m_lines << line.split('\n');
  if (m_limit > 0 && m_lines.size() > m_limit)
    m_lines.clear();
}
