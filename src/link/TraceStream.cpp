/*
 * Reads a trace file in 64 KiB chunks, hands out its parsed lines one at a time, and separately
 * scores which end wrote a trace. open() checks the path and resets the reading state; next() then
 * pulls raw lines through readLine() until one parses, one fails or the file ends. Forked readers
 * share the QFile but not the offset, buffer or line count. The tally takes nothing from the
 * stream itself: a caller feeds it the lines.
 */
#include "link/TraceStream.h"

#include "link/Commands.h"
#include "link/Frame.h"

#include <QFile>
#include <QFileInfo>

namespace {
constexpr qint64 kChunk = 64 * 1024;
}

bool TraceStream::open(const QString &path, QString *error)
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
  auto file = std::make_shared<QFile>(path);
  if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
    *error = QStringLiteral("cannot read trace %1: %2").arg(path, file->errorString());
    return false;
  }
  // No member was touched up to here, so a failed open() leaves an earlier trace and its place
  // intact. Forks made earlier keep the old file open through their own shared pointer.
  m_file = std::move(file);
  m_name = path;
  m_offset = 0;
  m_buffer.clear();
  m_pos = 0;
  m_lineNumber = 0;
  return true;
}

TraceStream TraceStream::fork() const
{
  TraceStream other;
  other.m_file = m_file;
  other.m_name = m_name;
  return other;
}

// Appends pieces of the buffer to *line until a '\n' turns up, so a line may span several chunks.
// m_pos is the next unread byte of the buffer, m_offset the file position just behind the buffered
// chunk.
bool TraceStream::readLine(QByteArray *line, bool *tooLong, QString *error)
{
  line->clear();
  *tooLong = false;
  for (;;) {
    const qsizetype end = m_buffer.indexOf('\n', m_pos);
    const qsizetype stop = end < 0 ? m_buffer.size() : end;
    // Tested before the append, so *line never outgrows the limit. m_pos stays where it is, still
    // inside the long line, so the error next() makes of this is final for the reader.
    if (line->size() + (stop - m_pos) > kMaxLineBytes) {
      *tooLong = true;
      return true;
    }
    line->append(m_buffer.constData() + m_pos, stop - m_pos);
    if (end >= 0) {
      m_pos = end + 1;
      return true;
    }
    // Each reader reads at its own place of the shared file.
    m_buffer.resize(kChunk);
    if (!m_file->seek(m_offset)) {
      *error = QStringLiteral("cannot read trace %1: %2").arg(m_name, m_file->errorString());
      return false;
    }
    const qint64 got = m_file->read(m_buffer.data(), kChunk);
    if (got < 0) {
      *error = QStringLiteral("cannot read trace %1: %2").arg(m_name, m_file->errorString());
      m_buffer.clear();
      return false;
    }
    m_buffer.resize(got);
    m_offset += got;
    m_pos = 0;
    // A last line without '\n' still counts. With nothing collected the result is false and *error
    // stays empty, which next() takes as the end.
    if (got == 0)
      return !line->isEmpty();
  }
}

TraceStream::Next TraceStream::next(TraceEntry *entry, QString *error)
{
  if (!m_file) {
    *error = QStringLiteral("no trace is open");
    return Next::Error;
  }
  QByteArray bytes;
  for (;;) {
    bool tooLong = false;
    // readLine() returns false both at the end and on a failure; only a non-empty text tells them
    // apart, so an old message must not linger.
    error->clear();
    if (!readLine(&bytes, &tooLong, error))
      return error->isEmpty() ? Next::End : Next::Error;
    ++m_lineNumber;
    if (tooLong) {
      *error = QStringLiteral("%1, line %2: longer than %3 bytes, no trace line is")
                   .arg(m_name)
                   .arg(m_lineNumber)
                   .arg(kMaxLineBytes);
      return Next::Error;
    }
    TraceParse parsed = TraceLine::parse(QString::fromUtf8(bytes));
    if (parsed.status == TraceParse::Status::NotTrace)
      continue;
    if (parsed.status == TraceParse::Status::Malformed) {
      *error = QStringLiteral("%1, line %2: %3").arg(m_name).arg(m_lineNumber).arg(parsed.error);
      return Next::Error;
    }
    entry->line = std::move(parsed.line);
    entry->lineNumber = m_lineNumber;
    return Next::Entry;
  }
}

void TraceSideTally::add(const TraceLine &line)
{
  if (!line.isFrame()) {
    // The first side note wins; later ones change nothing.
    if (!m_declared) {
      if (line.text.startsWith(QLatin1String("side: host")))
        m_declared = TraceSide::Host;
      else if (line.text.startsWith(QLatin1String("side: processor")))
        m_declared = TraceSide::Processor;
    }
    return;
  }
  // Positive: the writer's tx lines look like the host's requests.
  m_score += line.kind == TraceLine::Kind::Tx ? senderHint(line.bytes) : -senderHint(line.bytes);
}

TraceSide TraceSideTally::side() const
{
  if (m_declared)
    return *m_declared;
  // A tie goes to the host as well: one hint each way sums to 0.
  return m_score < 0 ? TraceSide::Processor : TraceSide::Host;
}

int TraceSideTally::senderHint(QByteArrayView bytes)
{
  // The frame is taken to run from the first header to the end of the bytes, so anything behind it
  // counts in the length compared below.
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
  // From here on a code alone does not settle the sender, so the length does: a NAMELIST of
  // minimum length is the request, a longer one the reply.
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
