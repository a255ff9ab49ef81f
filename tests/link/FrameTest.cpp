// Frames on the wire, byte by byte, and the checksum rule.
#include "link/Frame.h"
#include "link/Commands.h"
#include "link/LinkSettings.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

QByteArray hex(const char *text)
{
  return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Independent oracle: XOR over all bytes but the one at length - 2.
quint8 xorAllButChecksum(const QByteArray &f)
{
  // Starting from 0, the terminator is included: UPDSTART gives 01^20^03^0D^02^EE^40 = 83, with
  // zero bytes left out as they change nothing.
  quint8 x = 0;
  for (int i = 0; i < f.size(); ++i)
    if (i != f.size() - 2)
      x ^= quint8(f[i]);
  return x;
}

// Expected bytes given with "cs" for the checksum, which is filled in from the oracle.
QByteArray expected(const char *text)
{
  // The text must describe at least two bytes, since the checksum is written at size - 2.
  QByteArray t(text);
  // 'c' is itself a hex digit, so the marker has to become a full byte before parsing or the
  // digits would no longer pair up.
  t.replace("cs", "00");
  QByteArray f = hex(t.constData());
  f[f.size() - 2] = char(xorAllButChecksum(f));
  return f;
}

struct FrameRow
{
  const char *name;
  QByteArray actual;
  QByteArray wanted;
};

QByteArray nineNameBytes()
{
  // Six letters and three spaces: with the slot byte in front the rename payload is 10 bytes,
  // which gives the length 13 + 10 = 0x17 in the table below.
  return QByteArray("VOCALS   ");
}

} // namespace

TEST(Frame, EveryFrameTheSystemSendsByteByByte)
{
  QByteArray renamePayload = QByteArray(1, char(7)) + nineNameBytes();
  // Bytes 3 and 4 hold the length of the whole frame, high byte first, and byte 10 the low byte of
  // the code. A count of 300 blocks is 0x012C, of which only 2C is sent. A PIN goes out as digit
  // values, not characters, followed by a zero: "6874" becomes 06 08 07 04 00.
  const FrameRow rows[] = {
      {"UPDSTART", buildFrame(UPDSTART), hex("01 20 03 00 0D 00 02 00 00 00 EE 83 40")},
      {"SIGNOFF", buildFrame(SIGNOFF), hex("01 20 03 00 0D 00 02 00 00 00 E0 8D 40")},
      {"NAMELIST", buildFrame(NAMELIST), hex("01 20 03 00 0D 00 02 00 00 00 15 78 40")},
      {"UPDREADY 3 blocks", updReadyFrame(3),
       expected("01 20 03 00 0E 00 02 00 00 00 EF 03 cs 40")},
      {"UPDREADY 300 blocks", updReadyFrame(300),
       expected("01 20 03 00 0E 00 02 00 00 00 EF 2C cs 40")},
      {"PRESETGET slot 5", buildFrame(PRESETGET, QByteArray(1, 5)),
       expected("01 20 03 00 0E 00 02 00 00 00 0E 05 cs 40")},
      {"PRESETRESET slot 15", buildFrame(PRESETRESET, QByteArray(1, 15)),
       expected("01 20 03 00 0E 00 02 00 00 00 12 0F cs 40")},
      {"MEMEXPORT slot 0", buildFrame(MEMEXPORT, QByteArray(1, 0)),
       expected("01 20 03 00 0E 00 02 00 00 00 13 00 cs 40")},
      {"PRESETRENAME slot 7", buildFrame(PRESETRENAME, renamePayload),
       expected("01 20 03 00 17 00 02 00 00 00 16 07 56 4F 43 41 4C 53 20 20 20 cs 40")},
      {"ADDRANSWER", addrAnswerFrame(), hex("01 20 03 00 0E FF FF 00 00 00 0C 00 60 40")},
      {"USBTEST", usbTestFrame(), hex("01 20 03 00 0E 00 00 00 00 00 10 00 7C 40")},
      {"PINRESET 6874", pinResetFrame("6874"),
       expected("01 20 03 00 12 00 00 00 00 00 08 06 08 07 04 00 cs 40")},
      {"PINRESET 0912", pinResetFrame("0912"),
       expected("01 20 03 00 12 00 00 00 00 00 08 00 09 01 02 00 cs 40")},
      {"ids copied into bytes 7 and 8", buildFrame(NAMELIST, {}, FrameIds{0xA1, 0xB2}),
       expected("01 20 03 00 0D 00 02 A1 B2 00 15 cs 40")},
  };
  // Comparing hex text instead of raw bytes makes a failed row readable.
  for (const auto &row : rows)
    EXPECT_EQ(row.actual.toHex(' '), row.wanted.toHex(' ')) << row.name;
}

TEST(Frame, WorkedChecksums)
{
  // 01^20^03^0E^10^40 = 7C. The frame already holds its checksum, so the function has to leave
  // that byte out to arrive at the same value again.
  EXPECT_EQ(frameChecksum(usbTestFrame()), 0x7C);
  EXPECT_EQ(frameChecksum(buildFrame(UPDSTART)), 0x83);
  EXPECT_EQ(frameChecksum(buildFrame(SIGNOFF)), 0x8D);
  EXPECT_EQ(frameChecksum(buildFrame(NAMELIST)), 0x78);
}

TEST(Frame, PinResetRefusesAnythingButFourDigits)
{
  // The last entry is four full-width digits, which Unicode also classes as digits, so a check by
  // character class alone would let them through. An empty frame is how a refusal shows.
  for (const char *pin : {"", "687", "68745", "68a4", " 687", "６８７４"})
    EXPECT_TRUE(pinResetFrame(QString::fromUtf8(pin)).isEmpty()) << pin;
  EXPECT_TRUE(isValidPin("0000"));
  EXPECT_EQ(LinkSettings{}.defaultPin, "6874");
}

TEST(Frame, BlockFramesCarrySequenceComplementAndLength)
{
  QByteArray block(kFirmwareBlockSize, '\0');
  // As 7 is odd, the pattern runs through all 256 byte values before it repeats, so a block copied
  // to the wrong offset does not compare equal.
  for (int i = 0; i < block.size(); ++i)
    block[i] = char(i * 7);
  // The sequence is index + 1 modulo 256 and the complement is 0xFF minus the sequence. Index 254
  // gives FF and 00; index 255 wraps to 00 and FF.
  struct Row
  {
    int index;
    quint8 sequence, complement;
  } rows[] = {{0, 0x01, 0xFE}, {1, 0x02, 0xFD}, {254, 0xFF, 0x00}, {255, 0x00, 0xFF}};
  for (const auto &row : rows) {
    const QByteArray f = updBlockFrame(row.index, block);
    // 13 bytes of framing, the sequence, its complement and 1024 data bytes make 1039, or 04 0F in
    // the length field. A wrong size must stop the test here because fixed positions up to 1038
    // are read next.
    ASSERT_EQ(f.size(), 1039) << row.index;
    EXPECT_EQ(f.left(11).toHex(' '), "01 20 03 04 0f 00 02 00 00 00 f0") << row.index;
    EXPECT_EQ(quint8(f[11]), row.sequence) << row.index;
    EXPECT_EQ(quint8(f[12]), row.complement) << row.index;
    EXPECT_EQ(f.mid(13, kFirmwareBlockSize), block) << row.index;
    EXPECT_EQ(quint8(f[1037]), xorAllButChecksum(f)) << row.index;
    EXPECT_EQ(quint8(f[1038]), 0x40) << row.index;
  }
  // A short last block is filled up with zero bytes.
  const QByteArray shortFrame = updBlockFrame(2, QByteArray(3, 'x'));
  EXPECT_EQ(shortFrame.mid(13, 4), QByteArray("xxx") + '\0');
  // The padding is 1024 - 3 = 1021 bytes, from position 16 up to the checksum at 1037.
  EXPECT_EQ(shortFrame.mid(16, 1021), QByteArray(1021, '\0'));
}

TEST(Frame, ChangingAnyByteButTheChecksumBreaksIt)
{
  const QByteArray good = buildFrame(PRESETRENAME, QByteArray(1, 3) + nineNameBytes());
  for (int i = 0; i < good.size(); ++i) {
    if (i == good.size() - 2)
      continue;
    QByteArray bad = good;
    // XOR with a value other than zero always alters the byte, and one altered byte always alters
    // the XOR of the frame, so no position can pass by chance.
    bad[i] = char(bad[i] ^ 0x5A);
    EXPECT_NE(frameChecksum(bad), quint8(bad[bad.size() - 2])) << "byte " << i;
  }
}

TEST(Frame, SealRecodesAStoredPresetFrame)
{
  // GIVEN a preset frame as received (code 19) with a stale checksum after re-coding to 20
  QByteArray payload(288, '\0');
  payload[0] = 9;
  for (int i = 1; i < payload.size(); ++i)
    payload[i] = char(i * 13);
  QByteArray frame = buildFrame(MEMEXPORT, payload);
  // 13 + 288 = 301, which is 01 2D in the length field.
  ASSERT_EQ(frame.size(), kPresetFrameLength);
  EXPECT_EQ(frame.mid(3, 2).toHex(), "012d");
  const QByteArray stored = frame;
  // Going from code 0x13 to 0x14 changes the XOR by 0x07, so the checksum from buildFrame no
  // longer fits until the frame is sealed again.
  frame[10] = char(MEMIMPORT);
  // WHEN sealed
  sealFrame(frame);
  // THEN the checksum equals the one computed with that byte cleared, and only bytes 10 and
  // 299 differ from the stored frame
  QByteArray cleared = frame;
  // A zero byte adds nothing to an XOR, so the plain loop over all bytes below gives the checksum
  // without skipping a position.
  cleared[299] = 0;
  quint8 x = 0;
  for (char b : cleared)
    x ^= quint8(b);
  EXPECT_EQ(quint8(frame[299]), x);
  for (int i = 0; i < frame.size(); ++i) {
    if (i != 10 && i != 299) {
      EXPECT_EQ(frame[i], stored[i]) << i;
    }
  }
}

TEST(Frame, HexTextPlacesTheSeparator)
{
  const QByteArray bytes = hex("01 AB 0F");
  // The flag picks the side: false puts the separator after each byte, true in front of it. The
  // outer end gets one as well, so three bytes always give three separators.
  EXPECT_EQ(hexText(bytes, " ", false), "01 AB 0F ");
  EXPECT_EQ(hexText(bytes, " ", true), " 01 AB 0F");
  EXPECT_EQ(hexText(bytes, "xxx", false), "01xxxABxxx0Fxxx");
  EXPECT_EQ(hexText({}, " ", false), "");
}

TEST(Frame, OversizedPayloadGivesNoFrame)
{
  // 65535 is the largest length two bytes can hold. One more payload byte makes 65536, which would
  // wrap to 0 in the length field, so an empty result is expected instead.
  EXPECT_EQ(buildFrame(NAMELIST, QByteArray(65535 - 13, 'a')).size(), 65535);
  EXPECT_TRUE(buildFrame(NAMELIST, QByteArray(65535 - 12, 'a')).isEmpty());
}
