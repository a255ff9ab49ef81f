// Preset labels and fixed-width names.
#include "presets/TextHelpers.h"

#include <gtest/gtest.h>

TEST(TextHelpers, PresetNumberText)
{
  // Padding goes up to three digits and nothing is cut: 9 gives 009. and 1234 stays whole, while a
  // negative number is left unpadded.
  const std::pair<int, const char *> rows[] = {{0, "000."},  {9, "009."},    {10, "010."},
                                               {15, "015."}, {99, "099."},   {100, "100."},
                                               {-1, "-1."},  {1234, "1234."}};
  for (const auto &[n, text] : rows)
    EXPECT_EQ(presetNumberText(n), text) << n;
}

TEST(TextHelpers, CopyPaddedTextPadsAndCuts)
{
  struct Row
  {
    const char *name;
    QString text;
    QByteArray wanted;
  } rows[] = {
      {"short text padded with blanks", "ABC", QByteArray("ABC      ")},
      {"long text cut", "ABCDEFGHIJKL", QByteArray("ABCDEFGHI")},
      {"empty text all blanks", "", QByteArray(9, ' ')},
  };
  for (const auto &row : rows) {
    char entry[13];
    // A filler that is neither blank nor zero, so a write past the width of 9 shows in the last
    // four bytes.
    std::fill(std::begin(entry), std::end(entry), char(0x77));
    copyPaddedText(entry, row.text, 9);
    EXPECT_EQ(QByteArray(entry, 9), row.wanted) << row.name;
    EXPECT_EQ(QByteArray(entry + 9, 4), QByteArray(4, char(0x77))) << row.name << ": beyond width";
  }
}

TEST(TextHelpers, BytesToTextKeepsZeroBytes)
{
  const char bytes[] = {'A', 'B', 'C', 0, 'D', 'E', 0, 0, 0};
  const QString text = bytesToText(bytes, 9);
  EXPECT_EQ(text.size(), 9);
  EXPECT_EQ(text.left(3), "ABC");
  EXPECT_EQ(text[3], QChar(0));
  EXPECT_EQ(QString(text.constData()), "ABC"); // shown up to the first zero byte
  // One byte gives one character of the same number, as in Latin-1; read as UTF-8, a lone 0xE9
  // would be invalid.
  EXPECT_EQ(bytesToText("\xE9", 1), QString(QChar(0xE9)));
}
