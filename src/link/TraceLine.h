#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

struct TraceParse;

// One line of a trace, as kelvo-cli --trace, kelvo-sim --trace and the window's support log
// write it:
//
//   <ms> PORT tx HEX      a frame this side sent
//   <ms> PORT rx HEX      a frame this side received
//   <ms> PORT note TEXT   anything else: stages, checks, faults
//
// <ms> counts milliseconds from the start of the trace, right-aligned to 7 places. PORT is the
// port's name with blanks, "%" and control characters written as %XX; "-" when the line
// belongs to no port. HEX is the bytes as upper-case pairs, one blank apart. Lines written
// before ports were named ("<ms> tx HEX") are read as well, with no port.
struct TraceLine
{
  enum class Kind { Tx, Rx, Note };

  qint64 ms = 0;
  QString port;         // empty: no port named
  QByteArray portBytes; // the port's name as the trace spells it, %XX decoded to bytes
  Kind kind = Kind::Note;
  QByteArray bytes; // of tx and rx
  QString text;     // of note

  bool isFrame() const { return kind != Kind::Note; }

  // The PORT field: the name escaped, "-" for none. A name that could be read as a direction
  // or as "no port" ("tx", "rx", "note", "-") gets its first character escaped.
  static QString portField(const QString &port);
  static QString portFromField(QStringView field, bool *ok = nullptr);
  // The field's bytes with every %XX decoded: names that differ in any byte stay apart, also
  // where the bytes are not UTF-8 (port text above shows those as U+FFFD).
  static QByteArray portBytesFromField(QStringView field, bool *ok = nullptr);

  // A line after the milliseconds: "PORT tx HEX", "PORT note TEXT" (line ends in the text
  // are written as \n and \r).
  static QString frameBody(const QString &port, Kind kind, QByteArrayView bytes);
  static QString noteBody(const QString &port, const QString &text);
  // The whole line, without its line end.
  static QString format(qint64 ms, const QString &body);
  QString toText() const;

  // "tx", "rx", "note".
  static QLatin1StringView kindName(Kind kind);

  // A line that does not start with milliseconds and a direction is NotTrace (a support log
  // holds other text too); one that does but carries no valid frame is Malformed.
  static TraceParse parse(QStringView text);
  // The part after the milliseconds, as debug lines carry it ("PORT tx HEX").
  static TraceParse parseBody(QStringView body, qint64 ms = 0);
};

// How a text line reads as a trace line.
struct TraceParse
{
  enum class Status { Line, NotTrace, Malformed };
  Status status = Status::NotTrace;
  TraceLine line;
  QString error; // why a Malformed line is not read

  bool ok() const { return status == Status::Line; }
};
