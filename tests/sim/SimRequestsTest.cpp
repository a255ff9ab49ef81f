// kelvo-sim answers each request as the processor does, through a real pseudo-terminal.
#include "link/Commands.h"
#include "link/Frame.h"
#include "sim/PresetBank.h"
#include "support/LinkedSim.h"
#include "support/QtPrinters.h"

#include <QElapsedTimer>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Compares what the simulator sends back with frames built here: byte for byte for normal requests
// and firmware blocks, by count for wire faults, by elapsed time for pacing. Most tests go through
// LinkedSim::exchange(), whose fence turns silence into an empty list. Where replies are lost or
// timed on purpose, the tests send on the link themselves and watch the received list. Rows of a
// table share one simulator except in the fault test, so their order can matter.
QByteArray slotByte(int s)
{
  return QByteArray(1, char(s));
}

// The slot byte leads the payload, which starts at offset 11 of the frame; the body follows from
// offset 12.
QByteArray presetFrame(quint16 code, int slot, const QByteArray &body)
{
  return buildFrame(code, slotByte(slot) + body);
}

// Byte i is seed + 3 * i, cut to 8 bits: seed 7 gives 7, 10, 13. Patterns of seeds 1, 2 and 3
// differ at each position, so swapped blocks cannot compare equal.
QByteArray pattern(int seed, int size)
{
  QByteArray b(size, '\0');
  for (int i = 0; i < size; ++i)
    b[i] = char(seed + i * 3);
  return b;
}

} // namespace

TEST(SimRequests, AnswersEachRequestByteForByte)
{
  LinkedSim s;
  ASSERT_TRUE(s.open());
  QList<QByteArray> allSlots;
  for (int slot = 0; slot < 16; ++slot)
    allSlots << presetFrame(MEMEXPORT, slot, PresetBank::seededBody(slot));
  // Each name entry is the first 13 bytes of a preset body. Sixteen make 208 bytes, and the 13
  // bytes around a payload bring the frame to 221.
  QByteArray names;
  for (int slot = 0; slot < 16; ++slot)
    names += PresetBank::seededBody(slot).left(13);

  struct Row
  {
    const char *name;
    QByteArray request;
    QList<QByteArray> replies;
  } rows[] = {
      {"USBTEST", usbTestFrame(), {QByteArray::fromHex("012003000E000200000010007E40")}},
      {"NAMELIST: 221 bytes of 16 names", buildFrame(NAMELIST), {buildFrame(NAMELIST, names)}},
      {"PRESETGET slot 5: 301 bytes",
       buildFrame(PRESETGET, slotByte(5)),
       {presetFrame(PRESETGET, 5, PresetBank::seededBody(5))}},
      {"PRESETGET slot 16: nothing", buildFrame(PRESETGET, slotByte(16)), {}},
      {"MEMEXPORT: 16 frames in slot order", buildFrame(MEMEXPORT, slotByte(0)), allSlots},
      {"UPDSTART", buildFrame(UPDSTART), {buildFrame(UPDSTART)}},
      {"PINRESET", pinResetFrame("1234"), {buildFrame(PINRESET, slotByte(0))}},
      {"PINRESET with a digit above 9: nothing",
       buildFrame(PINRESET, QByteArray::fromHex("0102030A00")),
       {}},
      {"PRESETRESET: no reply", buildFrame(PRESETRESET, slotByte(2)), {}},
      {"unknown code: nothing", buildFrame(0x77), {}},
  };
  for (const auto &row : rows) {
    const QList<QByteArray> replies = s.exchange(row.request);
    // Stops the test on a wrong count, which also keeps the index into row.replies in range below.
    ASSERT_EQ(replies.size(), row.replies.size()) << row.name;
    for (qsizetype i = 0; i < replies.size(); ++i)
      EXPECT_EQ(replies[i], row.replies[i]) << row.name << ", reply " << i;
  }
  // The length is given because the literal holds a zero byte, where a plain C string would end.
  // Nine characters of padded name and four more bytes make the 13.
  EXPECT_EQ(names.left(13), QByteArray("Lobby    K\x00\x5A\xFF", 13));
  EXPECT_EQ(allSlots[15].size(), 301);
}

TEST(SimRequests, PresetChangesSurviveARestart)
{
  QTemporaryDir stateDir;
  const QString state = stateDir.filePath("state.json");
  const QByteArray newBody = pattern(7, PresetBank::kBodySize);
  const QByteArray importBody = pattern(99, PresetBank::kBodySize);
  {
    // The inner scope destroys this simulator before the next one opens the same state file, so
    // the presets read back later must have come through that file.
    LinkedSim s({"--state", state});
    ASSERT_TRUE(s.open());
    // A preset put as from a single preset file: code 17, slot 3 at offset 11
    EXPECT_EQ(s.exchange(presetFrame(PRESETPUT, 3, newBody)),
              QList<QByteArray>{buildFrame(PRESETPUT, slotByte(3))});
    EXPECT_EQ(s.exchange(presetFrame(MEMIMPORT, 7, importBody)),
              QList<QByteArray>{buildFrame(MEMIMPORT, slotByte(7))});
    // A rename has no reply of its own. The fence's answer shows that the simulator has got past
    // it.
    EXPECT_TRUE(s.exchange(buildFrame(PRESETRENAME, slotByte(4) + "NEWNAME  ")).isEmpty());
    EXPECT_EQ(s.exchange(pinResetFrame("0912")).size(), 1);
  }
  ASSERT_TRUE(QFile::exists(state));
  LinkedSim s({"--state", state});
  ASSERT_TRUE(s.open());
  EXPECT_EQ(s.exchange(buildFrame(PRESETGET, slotByte(3))),
            QList<QByteArray>{presetFrame(PRESETGET, 3, newBody)});
  EXPECT_EQ(s.exchange(buildFrame(PRESETGET, slotByte(7))),
            QList<QByteArray>{presetFrame(PRESETGET, 7, importBody)});
  const QList<QByteArray> names = s.exchange(buildFrame(NAMELIST));
  ASSERT_EQ(names.size(), 1);
  // Entry 4 starts at 11 + 13 * 4 = 63, after the frame's head and four entries of 13 bytes; its
  // first 9 bytes are the name, padding included.
  EXPECT_EQ(names[0].mid(11 + 13 * 4, 9), "NEWNAME  ");
  EXPECT_TRUE(QFile(state).open(QIODevice::ReadOnly));
  // A reset brings back the factory preset.
  s.exchange(buildFrame(PRESETRESET, slotByte(3)));
  EXPECT_EQ(s.exchange(buildFrame(PRESETGET, slotByte(3))),
            QList<QByteArray>{presetFrame(PRESETGET, 3, PresetBank::seededBody(3))});
}

TEST(SimRequests, StateFileThatIsBrokenStopsTheStart)
{
  QTemporaryDir dir;
  QFile f(dir.filePath("state.json"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // Well-formed JSON, but with an empty preset list: parsing alone would not reject it.
  f.write("{\"pin\": \"6874\", \"presets\": []}");
  // Closing puts the buffered bytes on disk before the simulator reads the file.
  f.close();
  SimProcess sim({"--state", f.fileName()});
  EXPECT_FALSE(sim.start(3000));
  EXPECT_TRUE(sim.waitForExit(3000));
  EXPECT_NE(sim.process().exitCode(), 0);
  // The file is left as it was.
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "{\"pin\": \"6874\", \"presets\": []}");
}

TEST(SimRequests, FirmwareLoaderChecksEveryBlock)
{
  QTemporaryDir out;
  const QString image = out.filePath("image.bin");
  LinkedSim s({"--firmware-out", image});
  ASSERT_TRUE(s.open());
  const QByteArray block0 = pattern(1, 1024), block1 = pattern(2, 1024), block2 = pattern(3, 1024);
  // The number is the block wanted next, not the one just taken: ack(1) follows a good block 0 and
  // also each refused try at block 1. After the last of 3 blocks it equals the count.
  auto ack = [](int k) { return buildFrame(UPDBLOCK, slotByte(k)); };
  // One bit of the data is flipped after sealing, so the checksum no longer fits and the frame is
  // dropped without an answer.
  QByteArray badChecksum = updBlockFrame(1, block1);
  badChecksum[500] = char(badChecksum[500] ^ 0x10);
  QByteArray badComplement = updBlockFrame(1, block1);
  badComplement[12] = char(badComplement[12] ^ 0x01);
  // Sealing again makes the checksum fit the changed byte, leaving the complement as the only
  // error. Without it the frame would be dropped in silence and the ack(1) expected below would
  // not come.
  sealFrame(badComplement);

  struct Row
  {
    const char *name;
    QByteArray request;
    QList<QByteArray> replies;
  } rows[] = {
      {"UPDREADY for 3 blocks: ready, then block 0 wanted",
       updReadyFrame(3),
       {buildFrame(UPDREADY), ack(0)}},
      {"block 0 taken, block 1 wanted", updBlockFrame(0, block0), {ack(1)}},
      {"wrong sequence byte: block 1 wanted again", updBlockFrame(2, block1), {ack(1)}},
      {"wrong complement: block 1 wanted again", badComplement, {ack(1)}},
      {"bad checksum: dropped, no answer", badChecksum, {}},
      {"block 1 taken", updBlockFrame(1, block1), {ack(2)}},
      {"last block: count, then done", updBlockFrame(2, block2), {ack(3), buildFrame(UPDDONE)}},
      {"block after the end: ignored", updBlockFrame(3, block2), {}},
  };
  // The rows are one transfer and must run in this order: each answer depends on the blocks taken
  // before it.
  for (const auto &row : rows) {
    const QList<QByteArray> replies = s.exchange(row.request);
    EXPECT_EQ(replies, row.replies) << row.name;
  }
  QFile written(image);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  // Each block is there once and in order, so the refused tries and the block after the end added
  // nothing.
  EXPECT_EQ(written.readAll(), block0 + block1 + block2);
  EXPECT_TRUE(s.trace().contains("bad block")) << s.trace().toStdString();
}

TEST(SimRequests, FaultsOnTheWire)
{
  struct Row
  {
    const char *name;
    QStringList arguments;
    int requests;
    int answered;          // USBTEST replies the link dispatched
    const char *traceText; // what the simulator notes
    bool fenced;           // a later request is answered (the processor is not silent)
  } rows[] = {
      {"corrupt the 1st reply: the link drops it",
       {"--corrupt-reply", "1"},
       3,
       2,
       "corrupted",
       true},
      {"drop the 2nd reply", {"--drop-reply", "2"}, 3, 2, "dropped", true},
      {"garbage before every reply is skipped", {"--garbage-every", "1"}, 3, 3, "garbage", true},
      {"silent after 2 frames", {"--silent-after", "2"}, 4, 2, "silent", false},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.name);
    LinkedSim s(row.arguments);
    ASSERT_TRUE(s.open());
    for (int i = 0; i < row.requests; ++i)
      s.link.send(usbTestFrame());
    // The result is not asserted: if too few replies come, the count at the end of the loop
    // reports it.
    waitUntil([&] { return s.received.size() >= row.answered; });
    // And nothing more: the answer to a later request comes after everything sent before it;
    // a silent processor has noted each frame it left unanswered, and sends nothing after.
    if (row.fenced) {
      // A PINRESET is the fence because USBTEST replies are what is being counted; its code tells
      // its answer apart from them.
      const QByteArray fence = pinResetFrame(QStringLiteral("6874"));
      s.link.send(fence);
      ASSERT_TRUE(waitUntil(
          [&] { return !s.received.isEmpty() && frameCode(s.received.constLast()) == PINRESET; }));
      // Takes the fence's own answer off again, leaving just the USBTEST replies to count.
      s.received.removeLast();
    } else {
      // With 4 requests and 2 answered, the trace must note 2 unanswered frames before the count
      // is final.
      ASSERT_TRUE(waitUntil([&] {
        return s.trace().count(QStringLiteral("frame not answered")) == row.requests - row.answered;
      }));
    }
    EXPECT_EQ(s.received.size(), row.answered);
    EXPECT_TRUE(s.trace().contains(row.traceText));
  }
}

TEST(SimRequests, WireBaudPacesBothDirections)
{
  // Out: 16 preset frames are 4816 bytes, over 800 ms at 57600 baud, 10 bits a byte.
  LinkedSim s({"--wire-baud", "57600"});
  ASSERT_TRUE(s.open());
  QElapsedTimer clock;
  clock.start();
  s.link.send(buildFrame(MEMEXPORT, slotByte(0)));
  ASSERT_TRUE(waitUntil([&] { return s.received.size() == 16; }));
  // 4816 bytes * 10 bits / 57600 baud is about 836 ms; the lower bound leaves some slack for when
  // the clock starts and the last bytes arrive.
  EXPECT_GE(clock.elapsed(), 750);
  for (int slot = 0; slot < 16; ++slot)
    EXPECT_EQ(quint8(s.received[slot][11]), slot);

  // In: the pty hands over the host's bytes at once, yet a request behind 1000 bytes of line
  // noise is read only when all 1013 bytes could have come down the line (176 ms).
  s.received.clear();
  // The list was emptied and the clock restarted, so the wait below sees the new answer alone and
  // times only this direction.
  clock.restart();
  s.link.writeRaw(QByteArray(1000, '\0'));
  s.link.send(usbTestFrame());
  ASSERT_TRUE(waitUntil([&] { return !s.received.isEmpty(); }));
  // 1013 * 10 / 57600 is about 176 ms. Only a lower bound is checked, so a slow machine cannot
  // fail it.
  EXPECT_GE(clock.elapsed(), 170);
  EXPECT_EQ(frameCode(s.received.first()), USBTEST);
}
