// The session against kelvo-sim through a real pseudo-terminal.
#include "link/DeviceLink.h"
#include "link/Commands.h"
#include "link/Frame.h"
#include "support/EventLoopGaps.h"
#include "support/LinkedSim.h"
#include "support/QtPrinters.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

TEST(DeviceLink, UsbTestRoundTripIsDispatchedOnce)
{
  LinkedSim s;
  ASSERT_TRUE(s.open());
  QSignalSpy opened(&s.link, &DeviceLink::opened);
  QSignalSpy sent(&s.link, &DeviceLink::frameSent);
  QSignalSpy log(&s.link, &DeviceLink::receiveLogLine);
  int answered = 0;
  s.link.dispatcher().setHandler(USBTEST, [&](const QByteArray &) { ++answered; });
  EXPECT_TRUE(s.link.isConnected());
  EXPECT_EQ(s.link.portName(), s.sim.portPath());

  ASSERT_TRUE(s.link.send(usbTestFrame()));
  ASSERT_TRUE(waitUntil([&] { return answered > 0; }));
  ASSERT_EQ(sent.size(), 1);
  EXPECT_EQ(sent[0][0].toByteArray(), usbTestFrame());
  ASSERT_EQ(log.size(), 1);
  EXPECT_EQ(log[0][0].toString(), " receive---- :01 20 03 00 0E 00 02 00 00 00 10 00 7E 40 ");
  EXPECT_TRUE(s.trace().contains("rx 01 20 03 00 0E 00 00 00 00 00 10 00 7C 40"));
  // Nothing more arrives for it: the answer to a later request (the fence) comes after anything
  // the processor sent before.
  ASSERT_TRUE(s.link.send(pinResetFrame(QStringLiteral("6874"))));
  ASSERT_TRUE(waitUntil([&] {
    return std::any_of(s.received.begin(), s.received.end(),
                       [](const QByteArray &f) { return frameCode(f) == PINRESET; });
  }));
  EXPECT_EQ(answered, 1);

  QSignalSpy closed(&s.link, &DeviceLink::closed);
  s.link.close();
  EXPECT_EQ(closed.size(), 1);
  EXPECT_FALSE(s.link.isConnected());
}

TEST(DeviceLink, AnswersGetAddrOneSecondLaterWithoutFreezing)
{
  LinkedSim s({"--send-getaddr-after", "0.2"});
  QSignalSpy info(&s.link, &DeviceLink::infoLine);
  QSignalSpy sent(&s.link, &DeviceLink::frameSent);
  ASSERT_TRUE(s.open());
  EventLoopGaps gaps;

  ASSERT_TRUE(waitUntil([&] { return info.size() == 1; }));
  EXPECT_EQ(info[0][0].toString(), "GETADDR-------------");
  QElapsedTimer clock;
  clock.start();
  ASSERT_TRUE(waitUntil([&] { return sent.size() == 1; }));
  EXPECT_GE(clock.elapsed(), 950);
  EXPECT_EQ(sent[0][0].toByteArray().toHex(' '), "01 20 03 00 0e ff ff 00 00 00 0c 00 60 40");
  // A one-second wait that blocked the loop would leave a gap of a second.
  EXPECT_LT(gaps.longestMs(), 900) << "the event loop ran while the answer waited";
  ASSERT_TRUE(waitUntil([&] { return s.trace().contains("check ADDRANSWER"); }));
  EXPECT_TRUE(s.trace().contains("check ADDRANSWER: ok")) << s.trace().toStdString();
}

TEST(DeviceLink, AnswersSignOffAndNotesIt)
{
  LinkedSim s({"--send-signoff-after", "0.2", "--send-170-after", "0.1"});
  QSignalSpy notes(&s.link, &DeviceLink::deviceNote);
  QSignalSpy sendLog(&s.link, &DeviceLink::sendLogLine);
  QSignalSpy sent(&s.link, &DeviceLink::frameSent);
  ASSERT_TRUE(s.open());
  ASSERT_TRUE(waitUntil([&] { return notes.size() == 1; }));
  EXPECT_EQ(notes[0][0].toString(), "xxxxxxxxxxxxxxxxxxxxxxx");
  ASSERT_EQ(sendLog.size(), 1);
  EXPECT_EQ(sendLog[0][0].toString(),
            "01xxx20xxx03xxx00xxx0Dxxx00xxx02xxx00xxx00xxx00xxxE0xxx8Dxxx40xxx");
  ASSERT_TRUE(waitUntil([&] { return s.trace().contains("check SIGNOFF"); }));
  EXPECT_TRUE(s.trace().contains("check SIGNOFF: ok")) << s.trace().toStdString();
  // Code 170 arrived before and was answered with nothing.
  ASSERT_GE(s.received.size(), 2);
  EXPECT_EQ(frameCode(s.received[0]), kQuietCode);
  EXPECT_EQ(sent.size(), 1);
}

TEST(DeviceLink, ReportsPortsThatCannotBeUsed)
{
  DeviceLink link;
  QSignalSpy errors(&link, &DeviceLink::errorOccurred);
  QSignalSpy opened(&link, &DeviceLink::opened);
  // GIVEN no port: sending fails with a reason
  EXPECT_FALSE(link.send(usbTestFrame()));
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0][0].toString().contains("not open"));
  // WHEN a port that does not exist is opened THEN it fails with the port name in the reason
  EXPECT_FALSE(link.open("/dev/kelvo-no-such-port"));
  ASSERT_EQ(errors.size(), 2);
  EXPECT_TRUE(errors[1][0].toString().contains("/dev/kelvo-no-such-port"));
  EXPECT_EQ(opened.size(), 0);
  EXPECT_FALSE(link.isConnected());
}

TEST(DeviceLink, LostPortIsClosedOnceWithoutSpinning)
{
  // GIVEN a processor that vanishes after answering one frame
  LinkedSim s({"--vanish-after", "1"});
  ASSERT_TRUE(s.open());
  QSignalSpy lost(&s.link, &DeviceLink::portLost);
  QSignalSpy closed(&s.link, &DeviceLink::closed);
  QSignalSpy portErrors(&s.link, &DeviceLink::errorOccurred);
  // WHEN it is asked something
  EXPECT_TRUE(s.link.send(usbTestFrame()));
  // THEN the answer still arrives, the link reports the port lost and closes it
  ASSERT_TRUE(waitUntil([&] { return lost.size() == 1; }))
      << s.trace().toStdString() << s.received.size();
  EXPECT_EQ(s.received.size(), 1);
  EXPECT_FALSE(s.link.isConnected());
  EXPECT_EQ(closed.size(), 1);
  EXPECT_TRUE(s.sim.waitForExit(3000));
  // AND no error storm follows: a port still watched after its loss would be reported again on
  // every pass of the event loop.
  for (int pass = 0; pass < 200; ++pass)
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  EXPECT_EQ(lost.size(), 1);
  EXPECT_LE(portErrors.count(), 2);
}

// A processor repeating GETADDR gets one answer per second at most: the requests that come
// while an answer waits are covered by it, so nothing piles up however many arrive.
TEST(DeviceLink, GetAddrFloodKeepsOneAnswerPending)
{
  LinkedSim s;
  ASSERT_TRUE(s.open());
  QSignalSpy info(&s.link, &DeviceLink::infoLine);
  QSignalSpy sent(&s.link, &DeviceLink::frameSent);
  const QByteArray getAddr = buildFrame(GETADDR);
  for (int i = 0; i < 5000; ++i)
    s.link.assembler().feed(getAddr, i);
  EXPECT_EQ(info.count(), 1);
  EXPECT_TRUE(s.link.flush(3000));
  ASSERT_EQ(sent.count(), 1);
  EXPECT_EQ(frameCode(sent[0][0].toByteArray()), ADDRANSWER);
  EXPECT_TRUE(s.link.transport().isIdle());
}
