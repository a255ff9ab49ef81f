/*
 * Checks that a line limit empties the whole log when exceeded and that 0 means no limit.
 */
#include "app/LogBuffer.h"

#include <gtest/gtest.h>

TEST(LogBuffer, The301stLineEmptiesTheLog)
{
  LogBuffer log(QStringLiteral("memReceive"), 300);
  // The starting text is line one, so 299 appends make 300.
  for (int i = 0; i < 299; ++i)
    log.append(QString::number(i));
  ASSERT_EQ(log.lineCount(), 300);
  EXPECT_EQ(log.lines().first(), QStringLiteral("memReceive"));
  log.append(QStringLiteral("over"));
  EXPECT_EQ(log.lineCount(), 0);
  log.append(QStringLiteral("again"));
  EXPECT_EQ(log.lines(), QStringList{QStringLiteral("again")});
}

TEST(LogBuffer, WithoutLimitKeepsEverything)
{
  LogBuffer log({}, 0);
  for (int i = 0; i < 1000; ++i)
    log.append(QStringLiteral("x"));
  EXPECT_EQ(log.lineCount(), 1000);
}
