// Following named ports as they come and go.
#include "link/PortWatcher.h"
#include "support/SimProcess.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

bool touch(const QString &path)
{
  QFile f(path);
  return f.open(QIODevice::WriteOnly);
}

TEST(PortWatcher, NamedPortThatGoesBeforeTheWatchStartsIsReportedGone)
{
  // A caller lists the ports, shows them, then starts watching: a port that vanished in
  // between must still be reported, or the watch would wait for it for ever.
  QTemporaryDir dir;
  const QString port = dir.filePath(QStringLiteral("processor"));
  PortWatcher watcher({port});
  QStringList added, removed;
  QObject::connect(&watcher, &PortWatcher::portsChanged,
                   [&](const QStringList &, const QStringList &a, const QStringList &r) {
                     added += a;
                     removed += r;
                   });
  watcher.start({port});
  EXPECT_TRUE(waitUntil([&] { return removed.contains(port); }));
  EXPECT_FALSE(added.contains(port));
  EXPECT_FALSE(watcher.ports().contains(port));
}

TEST(PortWatcher, NamedPortComesAndGoes)
{
  QTemporaryDir dir;
  const QString port = dir.filePath(QStringLiteral("processor"));
  PortWatcher watcher({port});
  QStringList added, removed;
  QObject::connect(&watcher, &PortWatcher::portsChanged,
                   [&](const QStringList &, const QStringList &a, const QStringList &r) {
                     added += a;
                     removed += r;
                   });
  watcher.start();
  ASSERT_FALSE(watcher.ports().contains(port));
  ASSERT_TRUE(touch(port));
  EXPECT_TRUE(waitUntil([&] { return added.contains(port); }));
  ASSERT_TRUE(QFile::remove(port));
  EXPECT_TRUE(waitUntil([&] { return removed.contains(port); }));
  EXPECT_EQ(added.count(port), 1);
  EXPECT_EQ(removed.count(port), 1);
}

} // namespace
