// Following named ports as they come and go.
#include "link/PortWatcher.h"
#include "support/SimProcess.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A watcher of one named port in a folder of its own, with every change it reported.
struct WatchedPort
{
  QTemporaryDir dir;
  QString port = dir.filePath(QStringLiteral("processor"));
  PortWatcher watcher{{port}};
  QStringList added, removed;

  WatchedPort()
  {
    QObject::connect(&watcher, &PortWatcher::portsChanged,
                     [this](const QStringList &, const QStringList &a, const QStringList &r) {
                       added += a;
                       removed += r;
                     });
  }
};

TEST(PortWatcher, NamedPortThatGoesBeforeTheWatchStartsIsReportedGone)
{
  // A caller lists the ports, shows them, then starts watching: a port that vanished in
  // between must still be reported, or the watch would wait for it for ever.
  WatchedPort w;
  w.watcher.start({w.port});
  EXPECT_TRUE(waitUntil([&] { return w.removed.contains(w.port); }));
  EXPECT_FALSE(w.added.contains(w.port));
  EXPECT_FALSE(w.watcher.ports().contains(w.port));
}

// Named ports are followed alike whether udev reports the system's ports or a thread
// lists them once a second.
class PortWatcherEvents : public ::testing::TestWithParam<bool>
{
};

TEST_P(PortWatcherEvents, NamedPortComesAndGoes)
{
  WatchedPort w;
  w.watcher.setUdevAllowed(GetParam());
  w.watcher.start();
  if (!GetParam()) {
    EXPECT_FALSE(w.watcher.usingUdev());
  }
  ASSERT_FALSE(w.watcher.ports().contains(w.port));
  QFile file(w.port);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  EXPECT_TRUE(waitUntil([&] { return w.added.contains(w.port); }));
  ASSERT_TRUE(QFile::remove(w.port));
  EXPECT_TRUE(waitUntil([&] { return w.removed.contains(w.port); }));
  EXPECT_EQ(w.added.count(w.port), 1);
  EXPECT_EQ(w.removed.count(w.port), 1);
}

INSTANTIATE_TEST_SUITE_P(, PortWatcherEvents, ::testing::Values(true, false), [](const auto &info) {
  return info.param ? "UdevWhereThere" : "ListingOnAThread";
});

} // namespace
