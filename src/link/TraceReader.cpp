/*
 * Loads a whole trace into memory, from disk through a TraceStream or by splitting text already
 * held, then answers queries on the stored entries. Both loaders first drop the previous trace,
 * then feed each parsed line to the side tally and the entry list, so the two stay in step. A
 * failure part-way keeps the lines read so far, so the queries describe a whole trace only after a
 * load returned true.
 */
#include "link/TraceReader.h"

#include <QFileInfo>

bool TraceReader::read(const QString &path, QString *error)
{
  m_entries.clear();
  m_side = {};
  TraceStream stream;
  if (!stream.open(path, error))
    return false;
  if (QFileInfo(path).size() > kMaxBytes) {
    *error = QStringLiteral("trace %1 is larger than %2 MB").arg(path).arg(kMaxBytes >> 20);
    return false;
  }
  for (;;) {
    TraceEntry entry;
    switch (stream.next(&entry, error)) {
    case TraceStream::Next::Error: return false;
    case TraceStream::Next::End: return true;
    case TraceStream::Next::Entry: break;
    }
    // Tallied before the move below, which may leave entry.line without its contents.
    m_side.add(entry.line);
    m_entries.append(std::move(entry));
  }
}

bool TraceReader::readText(QStringView text, QString *error, const QString &name)
{
  m_entries.clear();
  m_side = {};
  int number = 0;
  for (const QStringView row : text.tokenize(u'\n')) {
    // Rows that are skipped count too, so the number is the row's place in the text.
    ++number;
    const TraceParse parsed = TraceLine::parse(row);
    if (parsed.status == TraceParse::Status::NotTrace)
      continue;
    if (parsed.status == TraceParse::Status::Malformed) {
      *error = QStringLiteral("%1, line %2: %3").arg(name).arg(number).arg(parsed.error);
      return false;
    }
    m_side.add(parsed.line);
    m_entries.append({parsed.line, number});
  }
  return true;
}

QStringList TraceReader::ports() const
{
  QStringList names;
  QList<QByteArray> seen;
  for (const Entry &e : m_entries)
    if (e.line.isFrame() && !e.line.portBytes.isEmpty() && !seen.contains(e.line.portBytes)) {
      seen << e.line.portBytes;
      names << e.line.port;
    }
  return names;
}

QList<TraceReader::Entry> TraceReader::frames(const QString &port) const
{
  QList<Entry> out;
  for (const Entry &e : m_entries)
    if (e.line.isFrame() && (port.isEmpty() || e.line.port == port))
      out << e;
  return out;
}

TraceSide TraceReader::side() const
{
  return m_side.side();
}
