#include "link/TraceReader.h"

#include "link/Commands.h"
#include "link/Frame.h"

#include <QFile>
#include <QFileInfo>

bool TraceReader::read(const QString &path, QString *error)
{
  const QFileInfo info(path);
  if (!info.exists()) {
    *error = QStringLiteral("trace %1: no such file").arg(path);
    return false;
  }
  // A FIFO or a device would block or never end.
  if (!info.isFile()) {
    *error = QStringLiteral("trace %1 is not a regular file").arg(path);
    return false;
  }
  if (info.size() > kMaxBytes) {
    *error = QStringLiteral("trace %1 is larger than %2 MB").arg(path).arg(kMaxBytes >> 20);
    return false;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = QStringLiteral("cannot read trace %1: %2").arg(path, file.errorString());
    return false;
  }
  const QByteArray bytes = file.read(kMaxBytes + 1);
  if (file.error() != QFileDevice::NoError) {
    *error = QStringLiteral("cannot read trace %1: %2").arg(path, file.errorString());
    return false;
  }
  return readText(QString::fromUtf8(bytes), error, path);
}

bool TraceReader::readText(QStringView text, QString *error, const QString &name)
{
  m_entries.clear();
  m_declared.reset();
  int number = 0;
  for (const QStringView row : text.tokenize(u'\n')) {
    ++number;
    const TraceParse parsed = TraceLine::parse(row);
    if (parsed.status == TraceParse::Status::NotTrace)
      continue;
    if (parsed.status == TraceParse::Status::Malformed) {
      *error = QStringLiteral("%1, line %2: %3").arg(name).arg(number).arg(parsed.error);
      return false;
    }
    const TraceLine &line = parsed.line;
    if (!line.isFrame() && !m_declared) {
      if (line.text.startsWith(QLatin1String("side: host")))
        m_declared = TraceSide::Host;
      else if (line.text.startsWith(QLatin1String("side: processor")))
        m_declared = TraceSide::Processor;
    }
    m_entries.append({line, number});
  }
  return true;
}

QStringList TraceReader::ports() const
{
  QStringList names;
  for (const Entry &e : m_entries)
    if (e.line.isFrame() && !e.line.port.isEmpty() && !names.contains(e.line.port))
      names << e.line.port;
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

int TraceReader::senderHint(QByteArrayView bytes)
{
  const qsizetype start = bytes.indexOf(QByteArrayView("\x01\x20\x03", 3));
  if (start < 0 || bytes.size() - start < kMinFrameLength)
    return 0;
  const QByteArrayView frame = bytes.sliced(start);
  const qsizetype length = frame.size();
  switch (frameCode(frame)) {
  case ADDRANSWER:
  case PRESETRESET:
  case PRESETRENAME: return 1;
  case GETADDR:
  case UPDDONE:
  case kQuietCode: return -1;
  case NAMELIST: return length == kMinFrameLength ? 1 : -1;
  case PRESETGET:
  case MEMEXPORT: return length == kMinFrameLength + 1 ? 1 : -1;
  case PRESETPUT:
  case MEMIMPORT: return length == kPresetFrameLength ? 1 : -1;
  case UPDBLOCK: return length == kBlockFrameLength ? 1 : -1;
  case PINRESET: return length == 18 ? 1 : -1;
  case UPDREADY: return length == kMinFrameLength + 1 ? 1 : 0;
  default: return 0;
  }
}

TraceSide TraceReader::side() const
{
  if (m_declared)
    return *m_declared;
  // Positive: the writer's tx lines look like the host's requests.
  int score = 0;
  for (const Entry &e : m_entries)
    if (e.line.isFrame())
      score +=
          e.line.kind == TraceLine::Kind::Tx ? senderHint(e.line.bytes) : -senderHint(e.line.bytes);
  return score < 0 ? TraceSide::Processor : TraceSide::Host;
}
