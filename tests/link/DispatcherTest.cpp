// Routing by command code, the trace line and the least-length check.
#include "link/Dispatcher.h"
#include "link/Commands.h"
#include "link/Frame.h"
#include "support/DebugCapture.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

// Tests the length limit at its edge: for each code, a frame one byte short must be dropped and
// one of exactly the shortest length must reach the handler.
TEST(Dispatcher, LeastLengthPerCode)
{
  // shortest counts the whole frame, so 13 means an empty payload and 14 a single payload byte.
  struct Row
  {
    quint16 code;
    int shortest;
  } rows[] = {{PINRESET, 13},  {PRESETGET, 13}, {USBTEST, 13},  {PRESETPUT, 13},  {MEMEXPORT, 301},
              {MEMIMPORT, 14}, {NAMELIST, 221}, {GETADDR, 13},  {kQuietCode, 13}, {SIGNOFF, 13},
              {UPDSTART, 13},  {UPDREADY, 13},  {UPDBLOCK, 14}, {UPDDONE, 13}};
  for (const auto &row : rows) {
    Dispatcher d;
    int calls = 0;
    d.setHandler(row.code, [&](const QByteArray &) { ++calls; });
    // For 301 the payload is 301 - 13 - 1 = 287 bytes and the frame 300, one too short. For 13 the
    // added 1 keeps the size at 0 instead of -1; both frames are then the same and the handler
    // runs twice.
    d.dispatchFrame(
        buildFrame(row.code, QByteArray(row.shortest - 13 - 1 + (row.shortest == 13), 0)));
    d.dispatchFrame(buildFrame(row.code, QByteArray(row.shortest - 13, 0)));
    EXPECT_EQ(calls, row.shortest == 13 ? 2 : 1) << "code " << row.code;
  }
}

TEST(Dispatcher, TracesEveryCodeAndCallsOnlyItsHandler)
{
  DebugCapture debug;
  Dispatcher d;
  QList<quint16> seen;
  // code is captured by value, because the loop variable is gone when the handler runs.
  for (quint16 code : {USBTEST, UPDDONE})
    d.setHandler(code, [&seen, code](const QByteArray &) { seen << code; });
  d.dispatchFrame(buildFrame(USBTEST, QByteArray(1, 0)));
  d.dispatchFrame(buildFrame(0x0A));
  d.dispatchFrame(buildFrame(kQuietCode));
  d.dispatchFrame(buildFrame(UPDDONE));
  d.dispatchFrame(buildFrame(0x1234));
  EXPECT_EQ(seen, (QList<quint16>{USBTEST, UPDDONE}));
  // Codes without a handler are traced too, in upper-case hex with at least two digits.
  EXPECT_EQ(debug.lines,
            (QStringList{"receive command 10", "receive command 0A", "receive command AA",
                         "receive command F1", "receive command 1234"}));
}

TEST(Dispatcher, HandlersCanBeReplacedAndRemoved)
{
  Dispatcher d;
  int first = 0, second = 0;
  d.setHandler(USBTEST, [&](const QByteArray &) { ++first; });
  d.setHandler(USBTEST, [&](const QByteArray &) {
    ++second;
    d.setHandler(USBTEST, {}); // a handler may remove itself while it runs
  });
  d.dispatchFrame(usbTestFrame());
  // The handler removed itself during the first dispatch, so this frame finds none and second
  // stays at 1.
  d.dispatchFrame(usbTestFrame());
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(d.hasHandler(USBTEST));
}
