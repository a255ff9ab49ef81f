/*
 * Checks the preset store and the frame helpers directly, with no run or link. Stores are filled
 * from hand-built replies and read back as labels, name entries or blocks. A preset frame has 301
 * bytes and a names reply 221; both have 11 bytes before the payload and two after it, which the
 * offsets used here rely on.
 */
#include "PresetFixtures.h"
#include "presets/CData.h"
#include "presets/PresetFrame.h"

#include <gtest/gtest.h>

TEST(PresetStore, FreshStoreLabelsAreTheNumbersAlone)
{
  TCoreData store;
  for (int s = 0; s < 16; ++s)
    EXPECT_EQ(store.presetLabel(s, true), QStringLiteral("%1.").arg(s, 3, 10, QChar('0')));
  // Literal texts as well, so the check does not rest only on the format expression above.
  EXPECT_EQ(store.presetLabel(0, true), "000.");
  EXPECT_EQ(store.presetLabel(15, true), "015.");
  EXPECT_EQ(store.block(3), QByteArray(301, '\0'));
}

TEST(PresetStore, SetPresetNamePadsCutsAndIgnoresBadSlots)
{
  struct Row
  {
    const char *name;
    int slot;
    QString text;
    QByteArray entry; // expected 13 bytes, empty when the table must not change
  };
  const Row rows[] = {
      {"three letters", 2, "ABC", QByteArray("ABC      \0\0\0\0", 13)},
      {"cut at nine", 2, "ABCDEFGHIJKL", QByteArray("ABCDEFGHI\0\0\0\0", 13)},
      {"slot below range", -1, "X", {}},
      {"slot above range", 16, "X", {}},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    TCoreData store;
    // 11 leading bytes, 16 entries of 13 and two trailing bytes make the 221 that the store
    // accepts.
    QByteArray names(11, '\0');
    for (int i = 0; i < 16; ++i)
      names += QByteArray("NAME     ", 9) + QByteArray("\1\2\3\4", 4);
    names += QByteArray(2, '\0');
    ASSERT_TRUE(store.storePresetNames(names));
    store.setPresetName(r.slot, r.text);
    for (int s = 0; s < 16; ++s) {
      const QByteArray want =
          (s == r.slot && !r.entry.isEmpty()) ? r.entry : QByteArray("NAME     \1\2\3\4", 13);
      EXPECT_EQ(store.nameEntry(s), want) << "slot " << s;
    }
  }
}

TEST(PresetStore, NamesReplyFillsLabelsUpToAZeroByteAndShortReplyIsIgnored)
{
  TCoreData store;
  QByteArray names(11, '\0');
  for (int i = 0; i < 16; ++i)
    names += QByteArray("VOCALS   ", 9) + QByteArray(4, '\x7F');
  // Byte 66 is the fourth character of slot 4's name, so its label stops after "VOC".
  names[11 + 13 * 4 + 3] = '\0';
  names += QByteArray(2, '\0');
  ASSERT_EQ(names.size(), 221);

  // One byte short: the whole reply is turned down, and slot 3 keeps its bare number.
  EXPECT_FALSE(store.storePresetNames(names.left(220)));
  EXPECT_EQ(store.presetLabel(3, true), "003.");

  ASSERT_TRUE(store.storePresetNames(names));
  EXPECT_EQ(store.presetLabel(3, true), "003.VOCALS   ");
  EXPECT_EQ(store.presetLabel(3, false), "VOCALS   ");
  EXPECT_EQ(store.presetLabel(4, true), "004.VOC");
  EXPECT_EQ(store.nameEntry(7).right(4), QByteArray(4, '\x7F'));
}

// Numbers are filled with zeros to three digits, while -1 is written without filling.
TEST(PresetStore, PresetNumberText)
{
  const std::pair<int, const char *> rows[] = {{0, "000."},  {9, "009."},   {10, "010."},
                                               {99, "099."}, {100, "100."}, {-1, "-1."}};
  for (auto [n, text] : rows)
    EXPECT_EQ(presetNumberText(n), text) << n;
}

TEST(PresetStore, StoresBlocksBySlotOnlyForSlotsZeroToFifteen)
{
  TCoreData store;
  const QByteArray f5 = makePresetFrame(5);
  EXPECT_TRUE(store.storePresetBlock(f5));
  EXPECT_EQ(store.block(5), f5);

  // All blocks are compared, so a rejected frame that landed in some other slot would be noticed
  // too.
  const QByteArray before = store.allBlocks();
  EXPECT_FALSE(store.storePresetBlock(makePresetFrame(16)));
  EXPECT_FALSE(store.storePresetBlock(makePresetFrame(2).left(300)));
  EXPECT_EQ(store.allBlocks(), before);

  // A longer reply stores its first 301 bytes.
  EXPECT_TRUE(store.storePresetBlock(makePresetFrame(6) + "xyz"));
  EXPECT_EQ(store.block(6), makePresetFrame(6));
}

TEST(PresetStore, RecodingChangesOnlyTheCodeAndChecksum)
{
  struct Row
  {
    const char *name;
    quint8 code;
    quint8 storedHigh;
    quint8 wantHigh;
  };
  // The code's high byte is at 9 and its low byte at 10. Recoding to 20 leaves byte 9 as stored,
  // while recoding to 17 sets it to zero.
  const Row rows[] = {
      {"memory import keeps byte 9", 20, 0x00, 0x00},
      {"memory import keeps a non-zero byte 9", 20, 0x05, 0x05},
      {"preset put writes both bytes", 17, 0x05, 0x00},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    QByteArray stored = makePresetFrame(9, 19);
    stored[9] = char(r.storedHigh);
    // Byte 9 has just changed, so the checksum is renewed to make the input a consistent frame
    // again.
    stored[299] = char(frameChecksum(stored));
    const QByteArray sent = presetframe::recode(stored, r.code);
    ASSERT_EQ(sent.size(), 301);
    EXPECT_EQ(quint8(sent[9]), r.wantHigh);
    EXPECT_EQ(quint8(sent[10]), r.code);
    EXPECT_EQ(quint8(sent[299]), frameChecksum(sent));
    for (int i = 0; i < 301; ++i)
      if (i != 9 && i != 10 && i != 299) {
        ASSERT_EQ(sent[i], stored[i]) << "byte " << i;
      }
  }
}

TEST(PresetStore, ProgressPercentages)
{
  // The share of slots done, (s + 1) * 100 / 16, rounded down: slot 6 gives 43.75 and so 43, slot
  // 15 gives 100.
  const int want[16] = {6, 12, 18, 25, 31, 37, 43, 50, 56, 62, 68, 75, 81, 87, 93, 100};
  for (int s = 0; s < 16; ++s)
    EXPECT_EQ(presetframe::progressPercent(s), want[s]) << s;
}
