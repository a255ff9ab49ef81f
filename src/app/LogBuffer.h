#pragma once

#include <QStringList>

// A hidden trace log of the main window: lines of text, emptied completely whenever a new
// line takes it over its limit (0 = no limit).
class LogBuffer
{
public:
  explicit LogBuffer(QString firstLine = {}, int limit = 300);

  void append(const QString &line);
  void clear() { m_lines.clear(); }

  const QStringList &lines() const { return m_lines; }
  int lineCount() const { return int(m_lines.size()); }
  QString text() const { return m_lines.join('\n'); }
  int limit() const { return m_limit; }

private:
  QStringList m_lines;
  int m_limit;
};
