#pragma once

#include "link/TraceFile.h"
#include "link/TraceLine.h"
#include "link/TraceStream.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A whole trace read back (kelvo-cli --trace, kelvo-sim --trace, the window's support log):
// its trace lines in order with their line numbers, the ports they name and which end wrote
// it. Other text (a support log's headings and memos) is passed over. The whole trace is held:
// for a trace of any size, read it with TraceStream instead.
class TraceReader
{
public:
  // Traces beyond this are refused: a session of hours is a few megabytes.
  static constexpr qint64 kMaxBytes = 256LL * 1024 * 1024;

  using Entry = TraceEntry;

  // A regular file only; false with a message naming the file (and the line) otherwise.
  bool read(const QString &path, QString *error);
  bool readText(QStringView text, QString *error, const QString &name = QStringLiteral("trace"));

  const QList<Entry> &entries() const { return m_entries; }
  // Ports named by frame lines, in order of first appearance.
  QStringList ports() const;
  // The frame lines of `port`; an empty port takes every frame line (a trace of one port).
  QList<Entry> frames(const QString &port = {}) const;

  // The end that wrote the trace: as its side note says, else judged from the frames (a
  // request only the host sends, a reply only the processor sends); the host when nothing
  // tells. sideDeclared() says whether a note told it.
  TraceSide side() const;
  bool sideDeclared() const { return m_side.declared(); }

  static int senderHint(QByteArrayView bytes) { return TraceSideTally::senderHint(bytes); }

private:
  QList<Entry> m_entries;
  TraceSideTally m_side;
};
