// Trace lines as written and read back: ports with blanks or a direction's name, the older
// lines without a port, and text that is not a trace line; the end that wrote a trace.
#include "link/Commands.h"
#include "link/Frame.h"
#include "link/TraceReader.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(TraceLine, WrittenLinesReadBackAsWritten)
{
  // Each row is written with toText(), compared with the expected text, and parsed again. A port
  // is escaped where it would break the line into wrong words: a blank becomes %20 and the percent
  // sign itself %25. A port called "tx" becomes "%74x", its first letter in hex, since a bare "tx"
  // in that place would read as the direction of a line without a port.
  struct Row
  {
    const char *name;
    QString port;
    TraceLine::Kind kind;
    QByteArray bytes;
    QString text;
    const char *written; // after the milliseconds
  } rows[] = {
      {"frame of a device",
       "/dev/ttyUSB0",
       TraceLine::Kind::Tx,
       usbTestFrame(),
       {},
       "/dev/ttyUSB0 tx 01 20 03 00 0E 00 00 00 00 00 10 00 7C 40"},
      {"frame of a serial server",
       "rfc2217://10.0.0.5:4001",
       TraceLine::Kind::Rx,
       QByteArray::fromHex("0120030D"),
       {},
       "rfc2217://10.0.0.5:4001 rx 01 20 03 0D"},
      {"port with blanks and a percent sign",
       "COM 3 (100%)",
       TraceLine::Kind::Rx,
       QByteArray(1, 'A'),
       {},
       "COM%203%20(100%25) rx 41"},
      {"port named like a direction",
       "tx",
       TraceLine::Kind::Tx,
       QByteArray(1, 'B'),
       {},
       "%74x tx 42"},
      {"port named like no port", "-", TraceLine::Kind::Note, {}, "x", "%2D note x"},
      {"note of no port",
       {},
       TraceLine::Kind::Note,
       {},
       "firmware: stage done",
       "- note firmware: stage done"},
      {"note over two lines stays one line",
       "p",
       TraceLine::Kind::Note,
       {},
       "a\nb",
       "p note a\\nb"},
  };
  for (const Row &row : rows) {
    TraceLine line;
    line.ms = 1234;
    line.port = row.port;
    line.kind = row.kind;
    line.bytes = row.bytes;
    line.text = row.text;
    const QString text = line.toText();
    // The time is right-aligned in seven columns and followed by a blank: 1234 gives three blanks,
    // four digits and one blank.
    EXPECT_EQ(text, QStringLiteral("   1234 ") + QString::fromUtf8(row.written)) << row.name;
    const TraceParse back = TraceLine::parse(text);
    // The parsed line is looked at only if the parse succeeded; otherwise the row's name and the
    // parser's own error are shown.
    ASSERT_TRUE(back.ok()) << row.name << ": " << back.error.toStdString();
    EXPECT_EQ(back.line.ms, 1234) << row.name;
    // A port really named "-" is written "%2D" and comes back as "-", while the bare dash of a
    // note without a port comes back as an empty port.
    EXPECT_EQ(back.line.port, row.port == "-" ? QString("-") : row.port) << row.name;
    EXPECT_EQ(back.line.kind, row.kind) << row.name;
    EXPECT_EQ(back.line.bytes, row.bytes) << row.name;
    // The note over two lines is left out here: its line break was written as a backslash and an
    // n, and the row pins only that written form.
    if (row.kind == TraceLine::Kind::Note && !row.text.contains('\n')) {
      EXPECT_EQ(back.line.text, row.text) << row.name;
    }
  }
}

// Three outcomes are kept apart. Line is a trace line, NotTrace is other text that a reader may
// pass over, and Malformed is a line that has the shape of a trace line but bad content. "12
// blocks written" starts with a number and is still NotTrace, while "5 p tx" has a direction but
// no bytes and is Malformed. A byte is exactly two hex digits in either case, so "0b" is read and
// "012" is refused.
TEST(TraceLine, OtherTextIsPassedOverAndBadFramesAreTold)
{
  using S = TraceParse::Status;
  struct Row
  {
    const char *name;
    const char *text;
    S status;
    QByteArray bytes;
    const char *port;
  } rows[] = {
      {"older line without a port", "     12 rx 01 20 03", S::Line, QByteArray::fromHex("012003"),
       ""},
      {"older note", "     12 note port /dev/pts/3", S::Line, {}, ""},
      {"line end of another system", "5 p tx 0A 0b\r", S::Line, QByteArray::fromHex("0A0B"), "p"},
      {"support log heading", "kelvo-updater 1.0, support log of today", S::NotTrace, {}, ""},
      {"receive memo line", " receive---- :01 20 03", S::NotTrace, {}, ""},
      {"number then words", "12 blocks written", S::NotTrace, {}, ""},
      {"empty line", "", S::NotTrace, {}, ""},
      {"negative time", "-5 p tx 01", S::NotTrace, {}, ""},
      {"frame without bytes", "5 p tx", S::Malformed, {}, ""},
      {"frame with a bad byte", "5 p rx 01 2G 03", S::Malformed, {}, ""},
      {"frame with a three-digit byte", "5 p rx 012 03", S::Malformed, {}, ""},
      {"port with a broken escape", "5 COM%2 tx 01", S::Malformed, {}, ""},
  };
  for (const Row &row : rows) {
    const TraceParse p = TraceLine::parse(QString::fromUtf8(row.text));
    EXPECT_EQ(p.status, row.status) << row.name;
    // Bytes and port mean something only for a line that was read; in the other rows they are just
    // fillers.
    if (row.status == S::Line) {
      EXPECT_EQ(p.line.bytes, row.bytes) << row.name;
      EXPECT_EQ(p.line.port, QString::fromUtf8(row.port)) << row.name;
    }
    // A malformed line must come with a reason, because the caller reports it instead of skipping
    // it.
    if (row.status == S::Malformed) {
      EXPECT_FALSE(p.error.isEmpty()) << row.name;
    }
  }
}

// The side is taken from a side note if there is one, and otherwise worked out from the frames. A
// NAMELIST frame without data is the request and one with 208 bytes of data is the reply, so the
// direction of each shows who wrote the trace: a request marked Tx, or a reply marked Rx, means
// the host.
TEST(TraceReader, TellsWhichEndWroteTheTrace)
{
  const QString request = TraceLine::frameBody("p", TraceLine::Kind::Tx, buildFrame(NAMELIST));
  const QString reply =
      TraceLine::frameBody("p", TraceLine::Kind::Rx, buildFrame(NAMELIST, QByteArray(208, 'n')));
  // The same frame as in reply, but sent instead of received, which makes the writer the
  // processor.
  const QString asProcessorTx =
      TraceLine::frameBody("p", TraceLine::Kind::Tx, buildFrame(NAMELIST, QByteArray(208, 'n')));
  const QString asProcessorRx =
      TraceLine::frameBody("p", TraceLine::Kind::Rx, buildFrame(NAMELIST));
  // A frame that points to neither end, so the reader falls back to the host.
  const QString usb = TraceLine::frameBody("p", TraceLine::Kind::Tx, usbTestFrame());
  struct Row
  {
    const char *name;
    QStringList bodies;
    TraceSide side;
    // True only where a side note is present. In the first row the note says host although the
    // frame after it looks like a processor's, so the note has to win.
    bool declared;
  } rows[] = {
      {"host's side note",
       {TraceLine::noteBody({}, TraceFile::sideText(TraceSide::Host, "x")), asProcessorTx},
       TraceSide::Host,
       true},
      {"processor's side note",
       {TraceLine::noteBody({}, TraceFile::sideText(TraceSide::Processor, "x"))},
       TraceSide::Processor,
       true},
      {"host's requests sent, replies received", {request, reply}, TraceSide::Host, false},
      {"processor's replies sent", {asProcessorRx, asProcessorTx}, TraceSide::Processor, false},
      {"nothing tells: the host", {usb}, TraceSide::Host, false},
  };
  for (const Row &row : rows) {
    // The heading is no trace line and must neither stop the reader nor change the side.
    QString text = "support log heading\n";
    for (const QString &body : row.bodies)
      text += TraceLine::format(10, body) + '\n';
    TraceReader reader;
    QString error;
    ASSERT_TRUE(reader.readText(text, &error)) << row.name << error.toStdString();
    EXPECT_EQ(reader.side(), row.side) << row.name;
    EXPECT_EQ(reader.sideDeclared(), row.declared) << row.name;
  }
}

TEST(TraceReader, NamesTheLineOfABadFrameAndRefusesWhatIsNoFile)
{
  TraceReader reader;
  QString error;
  EXPECT_FALSE(reader.readText(u"1 p tx 01\n2 p rx zz\n", &error, "t.trace"));
  EXPECT_EQ(error.left(15), QString("t.trace, line 2")) << error.toStdString();

  QTemporaryDir dir;
  // The folder exists, so it has to be told apart from the missing path below.
  EXPECT_FALSE(reader.read(dir.path(), &error));
  EXPECT_TRUE(error.contains("not a regular file")) << error.toStdString();
  EXPECT_FALSE(reader.read(dir.filePath("none"), &error));
  EXPECT_TRUE(error.contains("no such file")) << error.toStdString();
}
