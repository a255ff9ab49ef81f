#pragma once

#include "link/TraceFile.h"
#include "link/TraceLine.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class QFile;

// One trace line with where it stood.
struct TraceEntry
{
  TraceLine line;
  int lineNumber = 0; // from 1
};

// A trace read one line at a time, so that a trace of any size takes one line's memory (see
// TraceLine for the lines; other text, as a support log holds, is passed over). Several
// readers of one open file each keep their own place (fork()), so a trace read twice is the
// same file both times.
class TraceStream
{
public:
  // A frame is at most 65,535 bytes, three characters each in hex: a line longer than this
  // is no line of a trace, and one is never taken into memory whole.
  static constexpr qsizetype kMaxLineBytes = 1024 * 1024;

  enum class Next { Entry, End, Error };

  // A regular file only; false with a message naming it otherwise.
  bool open(const QString &path, QString *error);
  // Another reader of the same open file, from its first line.
  TraceStream fork() const;
  // The next trace line; Error with a message naming the file and the line.
  Next next(TraceEntry *entry, QString *error);
  const QString &name() const { return m_name; }

private:
  // The next line's bytes without its line end; false at the end of the file.
  bool readLine(QByteArray *line, bool *tooLong, QString *error);

  std::shared_ptr<QFile> m_file;
  QString m_name;
  qint64 m_offset = 0;
  QByteArray m_buffer;
  qsizetype m_pos = 0;
  int m_lineNumber = 0;
};

// Which end wrote a trace: its side note, else judged from its frames (a request only the
// host sends, a reply only the processor sends); the host when nothing tells.
class TraceSideTally
{
public:
  void add(const TraceLine &line);
  TraceSide side() const;
  bool declared() const { return m_declared.has_value(); }

  // +1 when only the host sends a frame like this, -1 when only the processor does, 0 when
  // both do (bytes may carry line noise before the frame).
  static int senderHint(QByteArrayView bytes);

private:
  std::optional<TraceSide> m_declared;
  qint64 m_score = 0;
};
