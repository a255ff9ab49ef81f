// Assembling replies from the bytes of successive reads, and the silence rule.
#include "link/ReceiveAssembler.h"
#include "link/Commands.h"
#include "link/Frame.h"
#include "support/DebugCapture.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Collects what the assembler hands out. The sinks capture this, so a Recorder must stay where it
// was built: a copy's sinks would still write into the first object.
struct Recorder
{
  ReceiveAssembler assembler;
  QList<QByteArray> frames;
  QStringList logLines;
  Recorder()
  {
    assembler.setFrameSink([this](const QByteArray &f) {
      // The frame is already out of the buffer when it is handed on.
      EXPECT_TRUE(assembler.rxBuffer().isEmpty());
      frames << f;
    });
    assembler.setReceiveLogSink([this](const QString &l) { logLines << l; });
  }
  // With the default time all reads happen at the same moment, so the silence rule plays no part
  // unless a test passes its own times.
  void read(const QByteArray &bytes, qint64 now = 0) { assembler.feed(bytes, now); }
};

QByteArray reply(quint16 code, QByteArray payload = {})
{
  return buildFrame(code, payload);
}

// Flipping one bit is sure to change the byte. Pick a payload position: a changed start, length or
// terminator would have the frame dropped for another reason than its checksum.
QByteArray corrupted(QByteArray frame, int at)
{
  frame[at] = char(frame[at] ^ 0x01);
  return frame;
}

} // namespace

TEST(ReceiveAssembler, Cases)
{
  const QByteArray usb = reply(USBTEST, QByteArray(1, 0));
  const QByteArray names = reply(NAMELIST, QByteArray(208, 'n'));
  QByteArray badTerminator = usb;
  badTerminator[13] = 0x41;
  // The length field reads 00 07, below the 13 bytes that an empty frame already takes.
  QByteArray lengthSeven = QByteArray::fromHex("01200300070002");

  // In the row with 01 01, the second 01 is dropped as a wrong second byte and not tried as a new
  // start. The rest of that frame is then skipped, and only the copy in the next read arrives.
  struct Row
  {
    const char *name;
    QList<QByteArray> reads;
    QList<QByteArray> dispatched;
    int checksumTraces;
    qsizetype leftInBuffer;
  } rows[] = {
      {"whole frame in one read", {usb}, {usb}, 0, 0},
      {"split over three reads", {usb.left(4), usb.mid(4, 6), usb.mid(10)}, {usb}, 0, 0},
      {"two frames in one read, in order", {usb + names}, {usb, names}, 0, 0},
      {"leading garbage skipped", {QByteArray::fromHex("55AA") + usb}, {usb}, 0, 0},
      {"01 01 20 03 loses the frame at the second 01",
       {QByteArray(1, 0x01) + usb, usb},
       {usb},
       0,
       0},
      {"01 20 then a wrong third byte", {QByteArray::fromHex("012004") + usb}, {usb}, 0, 0},
      {"length below 13 dropped at the sixth byte", {lengthSeven.left(6)}, {}, 0, 0},
      {"length below 13, then a good frame", {lengthSeven + usb}, {usb}, 0, 0},
      {"wrong terminator dropped without trace", {badTerminator, usb}, {usb}, 0, 0},
      {"bad checksum traced, next good frame dispatched",
       {corrupted(names, 100) + usb},
       {usb},
       1,
       0},
      {"code 0x00AA is a frame like any other", {reply(kQuietCode)}, {reply(kQuietCode)}, 0, 0},
      {"partial frame waits", {usb.left(9)}, {}, 0, 9},
  };
  for (const auto &row : rows) {
    // Capture and recorder are new for each row, so no trace or leftover byte carries over to the
    // next one.
    DebugCapture debug;
    Recorder r;
    for (const auto &bytes : row.reads)
      r.read(bytes);
    EXPECT_EQ(r.frames, row.dispatched) << row.name;
    EXPECT_EQ(debug.lines.filter("check sum error command ").size(), row.checksumTraces)
        << row.name;
    EXPECT_EQ(r.assembler.rxBuffer().size(), row.leftInBuffer) << row.name;
  }
}

TEST(ReceiveAssembler, LogsAcceptedFramesAndTracesChecksumErrors)
{
  DebugCapture debug;
  Recorder r;
  const QByteArray usb = reply(USBTEST, QByteArray(1, 0));
  // Byte 11 is the payload, so the frame still has the right length and terminator and fails on
  // its checksum alone.
  r.read(corrupted(usb, 11));
  r.read(usb);
  ASSERT_EQ(r.logLines.size(), 2);
  EXPECT_EQ(r.logLines[1].toStdString(),
            " receive---- :01 20 03 00 0E 00 02 00 00 00 10 00 7E 40 ");
  EXPECT_EQ(debug.lines, QStringList{"check sum error command 14"});
}

TEST(ReceiveAssembler, SilenceDropsAPartialFrame)
{
  const QByteArray usb = reply(USBTEST, QByteArray(1, 0));
  // The limit itself counts as silence: a gap of 999 keeps the bytes, 1000 drops them. A timeout
  // of 0 turns the rule off.
  struct Row
  {
    const char *name;
    qint64 gapMs;
    qint64 timeout;
    bool restDispatched; // the rest of the first frame completes it
    bool nextDispatched; // a new frame sent after the gap
  } rows[] = {
      {"short gap keeps the partial frame", 999, 1000, true, false},
      {"one second of silence drops it", 1000, 1000, false, true},
      {"rule off keeps it forever", 60000, 0, true, false},
  };
  for (const auto &row : rows) {
    // Each gap is tried with both endings. If the 7 old bytes are kept, a new frame is read as
    // their continuation: the 14th byte is then 02 instead of 40 and both are lost. If they are
    // dropped, the rest of the old frame has no 01 to start from.
    for (bool sendRest : {true, false}) {
      Recorder r;
      r.assembler.setSilenceTimeout(row.timeout);
      // Times are passed in as numbers, so a gap of a minute costs no waiting.
      r.read(usb.left(7), 5000);
      r.read(sendRest ? usb.mid(7) : usb, 5000 + row.gapMs);
      const bool dispatched = r.frames == QList<QByteArray>{usb};
      EXPECT_EQ(dispatched, sendRest ? row.restDispatched : row.nextDispatched)
          << row.name << (sendRest ? " (rest of the frame)" : " (a new frame)");
    }
  }
}

TEST(ReceiveAssembler, SilenceCountsFromTheLastByte)
{
  // A slow line delivering a frame in many small reads is never cut.
  const QByteArray names = reply(NAMELIST, QByteArray(208, 'n'));
  Recorder r;
  qint64 now = 0;
  // 221 bytes at 300 ms each take over 66 seconds in total, but no single gap is longer than 300
  // ms. Measuring from the first byte would cut the frame.
  for (char b : names)
    r.read(QByteArray(1, b), now += 300);
  EXPECT_EQ(r.frames.size(), 1);
}
