// Spacing of frames on the wire without blocking the event loop.
#include "link/SendQueue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct Wire
{
  QElapsedTimer clock;
  QList<std::pair<QByteArray, qint64>> writes;
  SendQueue queue{[this](const QByteArray &f) { writes.append({f, clock.elapsed()}); }};
  Wire() { clock.start(); }
  bool drain(int timeoutMs = 5000)
  {
    QElapsedTimer t;
    t.start();
    while (!queue.isIdle() && t.elapsed() < timeoutMs)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return queue.isIdle();
  }
};

} // namespace

TEST(SendQueue, SpacesFramesByTheirPause)
{
  Wire w;
  // GIVEN three frames queued at once, the second asking for 100 ms of quiet after it
  w.queue.enqueue("a", {});
  w.queue.enqueue("b", {0, 100});
  w.queue.enqueue("c", {});
  // THEN the first leaves at once, the others after their pauses, in order
  ASSERT_EQ(w.writes.size(), 1);
  ASSERT_TRUE(w.drain());
  ASSERT_EQ(w.writes.size(), 3);
  EXPECT_EQ(w.writes[0].first + w.writes[1].first + w.writes[2].first, "abc");
  EXPECT_GE(w.writes[1].second - w.writes[0].second, 10);
  EXPECT_GE(w.writes[2].second - w.writes[1].second, 100);
}

TEST(SendQueue, ATimerThatFiresEarlySendsNothingBeforeTheWaitIsOver)
{
  // A timer event that comes before its time (a late event of an earlier timer with the same
  // id, as Wine delivers them; a multimedia timer a millisecond early) must not cut a pause
  // or a delay short.
  for (const SendOptions options : {SendOptions{0, 200}, SendOptions{200, 10}}) {
    SCOPED_TRACE(options.delayMs);
    Wire w;
    w.queue.enqueue("a", options);
    w.queue.enqueue("b", {});
    auto *timer = w.queue.findChild<QTimer *>();
    ASSERT_NE(timer, nullptr);
    ASSERT_TRUE(timer->isActive());
    const qsizetype before = w.writes.size();
    QTimerEvent early(timer->timerId());
    QCoreApplication::sendEvent(timer, &early);
    EXPECT_EQ(w.writes.size(), before);
    ASSERT_TRUE(w.drain());
    ASSERT_EQ(w.writes.size(), 2);
    const qint64 waited =
        options.delayMs ? w.writes[0].second : w.writes[1].second - w.writes[0].second;
    EXPECT_GE(waited, 200);
  }
}

TEST(SendQueue, DelayedFrameWaitsWithoutFreezingAndKeepsOrder)
{
  Wire w;
  int ticks = 0;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
  ticker.start(20);
  // GIVEN a frame delayed by 300 ms and one queued behind it
  w.queue.enqueue("late", {300, 10});
  w.queue.enqueue("after", {});
  EXPECT_TRUE(w.writes.isEmpty());
  ASSERT_TRUE(w.drain());
  // THEN it left no sooner than asked, the other one after it, and timers ran meanwhile
  ASSERT_EQ(w.writes.size(), 2);
  EXPECT_EQ(w.writes[0].first, "late");
  EXPECT_GE(w.writes[0].second, 300);
  EXPECT_EQ(w.writes[1].first, "after");
  EXPECT_GT(ticks, 5);
}

TEST(SendQueue, ClearDropsWhatWasNotWritten)
{
  Wire w;
  w.queue.enqueue("a", {});
  w.queue.enqueue("b", {});
  w.queue.clear();
  EXPECT_TRUE(w.queue.isIdle());
  w.queue.enqueue("c", {});
  ASSERT_TRUE(w.drain());
  ASSERT_EQ(w.writes.size(), 2);
  EXPECT_EQ(w.writes[1].first, "c");
}
