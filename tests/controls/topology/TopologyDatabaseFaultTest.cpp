// A save that breaks off at any write (the disk going away mid-save) must leave the previous
// drawing readable and whole, recovered from the encrypted journal when the file is next opened.
#include "TopologyDatabaseTestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Kelvo;

using namespace topologytest;

namespace {

TEST(TopologyDatabaseFault, SaveFailingAtAnyWriteKeepsThePreviousDrawing)
{
  const QList<DevsmodInfo> oldModules = sampleModules(60, "old");
  const QList<TopologyLineRow> oldLines = sampleLines(250, "2301");
  const QList<DevsmodInfo> newModules = sampleModules(90, "new");
  const QList<TopologyLineRow> newLines = sampleLines(400, "2402");

  int interruptedWithDatabaseTouched = 0;
  bool saved = false;
  for (int writes = 0; !saved && writes < 1000; ++writes) {
    SCOPED_TRACE(writes);
    QTemporaryDir dir;
    const QString file = dir.filePath("iomLib");
    {
      TopologyDatabase db;
      ASSERT_TRUE(db.open(file, kPassphrase));
      ASSERT_TRUE(db.saveAll(TopologyTableNames(), oldModules, oldLines));
    }
    const QByteArray before = bytesOf(file);

    // WHEN the file layer fails every write after `writes` of them
    {
      TopologyDatabase db;
      ASSERT_TRUE(db.open(file, kPassphrase));
      db.vfs()->failWritesAfter(writes);
      saved = db.saveAll(TopologyTableNames(), newModules, newLines);
      if (!saved) {
        EXPECT_TRUE(db.errorText().contains("nothing was saved") ||
                    db.errorText().contains("I/O error"))
            << db.errorText().toStdString();
      }
    }
    if (!saved && bytesOf(file) != before && QFile::exists(file + "-journal"))
      ++interruptedWithDatabaseTouched;

    // THEN the next open reads either the whole old drawing or the whole new one
    TopologyDatabase db;
    ASSERT_TRUE(db.open(file, kPassphrase)) << db.errorText().toStdString();
    QList<DevsmodInfo> modules;
    QList<TopologyLineRow> lines;
    ASSERT_TRUE(db.readModules(QStringLiteral("DeviceModTable"), modules));
    ASSERT_TRUE(db.readLines(QStringLiteral("LineTable"), lines));
    EXPECT_TRUE(db.integrityCheck());
    if (saved) {
      EXPECT_EQ(modules, newModules);
      EXPECT_EQ(lines, newLines);
    } else {
      EXPECT_EQ(modules, oldModules);
      EXPECT_EQ(lines, oldLines);
      db.close();
      EXPECT_EQ(bytesOf(file), before);
    }
  }
  EXPECT_TRUE(saved);
  // The sweep reached the phase where database pages were already overwritten, so some
  // recoveries really went through the journal.
  EXPECT_GT(interruptedWithDatabaseTouched, 0);
}

} // namespace
