// The stored bytes: every 16-byte block of the database and its journal is AES-256-ECB under
// the zero-padded passphrase, so the stock tools decipher and read the file.
#include "TopologyDatabaseTestSupport.h"

#include "controls/topology/store/PageCipher.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Kelvo;

using namespace topologytest;

namespace {

QString storedCreateText(std::string sql)
{
  // SQLite keeps a CREATE statement from the table name on, after "CREATE TABLE ".
  const std::string head = "CREATE TABLE  ";
  EXPECT_EQ(sql.rfind(head, 0), 0u);
  return QString::fromStdString("CREATE TABLE " + sql.substr(head.size()));
}

TEST(EncryptedVfs, StockToolsDecipherAndCheckTheFile)
{
  const QByteArray passphrases[] = {
      kPassphrase,
      "a passphrase longer than thirty-two bytes is cut there",
  };
  for (const QByteArray &pass : passphrases) {
    SCOPED_TRACE(pass.toStdString());
    QTemporaryDir dir;
    const QString file = dir.filePath("iomLib");
    const QString plain = dir.filePath("plain.db");
    {
      TopologyDatabase db;
      ASSERT_TRUE(db.open(file, pass));
      ASSERT_TRUE(db.saveAll(TopologyTableNames(), sampleModules(50), sampleLines(500)));
    }
    const QByteArray stored = bytesOf(file);
    ASSERT_FALSE(stored.isEmpty());
    EXPECT_FALSE(stored.startsWith("SQLite format 3"));

    ToolResult r =
        runTool("openssl", {"enc", "-d", "-aes-256-ecb", "-nopad", "-K",
                            QString::fromLatin1(keyHex(pass)), "-in", file, "-out", plain});
    if (!r.ran)
      GTEST_SKIP() << "openssl is not installed";
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QByteArray deciphered = bytesOf(plain);
    ASSERT_TRUE(deciphered.startsWith(QByteArray("SQLite format 3\0", 16)));
    EXPECT_EQ(deciphered[20], '\0'); // no bytes reserved for the cipher

    r = runTool("sqlite3", {plain, "PRAGMA integrity_check"});
    if (!r.ran)
      GTEST_SKIP() << "sqlite3 is not installed";
    EXPECT_EQ(r.out, "ok") << r.err.toStdString();
    r = runTool("sqlite3", {plain, "SELECT sql FROM sqlite_schema WHERE type = 'table' ORDER BY "
                                   "name"});
    EXPECT_EQ(r.out, storedCreateText(topologysql::createModuleTable("DeviceModTable")) + "\n" +
                         storedCreateText(topologysql::createLineTable("LineTable")));
    r = runTool("sqlite3", {plain, "SELECT count(*) FROM LineTable"});
    EXPECT_EQ(r.out, "500");

    // Enciphering the plain file again gives back the stored bytes: nothing but ECB blocks.
    r = runTool("openssl",
                {"enc", "-e", "-aes-256-ecb", "-nopad", "-K", QString::fromLatin1(keyHex(pass)),
                 "-in", plain, "-out", plain + ".enc"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(bytesOf(plain + ".enc"), stored);
  }
}

TEST(EncryptedVfs, JournalIsEncipheredWhileATransactionIsOpen)
{
  QTemporaryDir dir;
  const QString file = dir.filePath("iomLib");
  QList<DevsmodInfo> modules = sampleModules(20);
  modules[0].deviceName = QStringLiteral("MARKER-7c1e-NAME");
  TopologyDatabase db;
  ASSERT_TRUE(db.open(file, kPassphrase));
  ASSERT_TRUE(db.saveAll(TopologyTableNames(), modules, sampleLines(20)));

  // The journal holds the original pages (with the marker) while the delete is pending.
  ASSERT_TRUE(db.exec("BEGIN"));
  ASSERT_TRUE(db.exec("DELETE FROM DeviceModTable"));
  QByteArray journal = bytesOf(file + "-journal");
  ASSERT_GT(journal.size(), 4096);
  EXPECT_FALSE(journal.contains("MARKER-7c1e-NAME"));
  const QByteArray header = journal.left(28);
  EXPECT_EQ(journal.size() % 16, 0);

  // Deciphered, it is an ordinary journal: its header (the magic stays zero until the
  // journal is synced) with the page count, the nonce and the page size, and the old pages.
  PageCipher cipher(kPassphrase);
  ASSERT_TRUE(cipher.decrypt(journal.data(), std::size_t(journal.size())));
  EXPECT_NE(journal.left(28), header);
  EXPECT_EQ(journal.mid(24, 4), QByteArray::fromHex("00001000")); // page size 4096
  EXPECT_TRUE(journal.contains("MARKER-7c1e-NAME"));

  ASSERT_TRUE(db.exec("ROLLBACK"));
  QList<DevsmodInfo> read;
  ASSERT_TRUE(db.readModules(QStringLiteral("DeviceModTable"), read));
  EXPECT_EQ(read, modules);
  db.close();
  EXPECT_FALSE(bytesOf(file).contains("MARKER-7c1e-NAME"));
}

TEST(EncryptedVfs, RekeyCopiesPagesUnderAnotherPassphrase)
{
  QTemporaryDir dir;
  const QString in = dir.filePath("iomLib");
  {
    TopologyDatabase db;
    ASSERT_TRUE(db.open(in, kPassphrase));
    ASSERT_TRUE(db.saveAll(TopologyTableNames(), sampleModules(10), sampleLines(30)));
  }
  const QByteArray original = bytesOf(in);
  QString error;

  // Same passphrase: a verbatim copy.
  ASSERT_TRUE(TopologyDatabase::rekey(in, kPassphrase, dir.filePath("same"), kPassphrase, &error))
      << error.toStdString();
  EXPECT_EQ(bytesOf(dir.filePath("same")), original);

  // Another passphrase: readable under it only; the input is untouched.
  ASSERT_TRUE(TopologyDatabase::rekey(in, kPassphrase, dir.filePath("other"), "new pass", &error));
  EXPECT_EQ(bytesOf(in), original);
  EXPECT_NE(bytesOf(dir.filePath("other")), original);
  {
    TopologyDatabase db;
    EXPECT_FALSE(db.open(dir.filePath("other"), kPassphrase));
    ASSERT_TRUE(db.open(dir.filePath("other"), "new pass"));
    QList<TopologyLineRow> lines;
    ASSERT_TRUE(db.readLines(QStringLiteral("LineTable"), lines));
    EXPECT_EQ(lines, sampleLines(30));
  }

  // Empty passphrase: a plain SQLite file; and back again in place.
  ASSERT_TRUE(TopologyDatabase::rekey(in, kPassphrase, dir.filePath("plain"), "", &error));
  EXPECT_TRUE(bytesOf(dir.filePath("plain")).startsWith("SQLite format 3"));
  ASSERT_TRUE(TopologyDatabase::rekey(dir.filePath("plain"), "", dir.filePath("plain"), kPassphrase,
                                      &error));
  EXPECT_EQ(bytesOf(dir.filePath("plain")), original);

  // A journal beside the target would be played into the copy: refused.
  writeBytes(dir.filePath("other-journal"), QByteArray(512, 'J'));
  EXPECT_FALSE(TopologyDatabase::rekey(in, kPassphrase, dir.filePath("other"), "x", &error));
  EXPECT_TRUE(error.contains("journal")) << error.toStdString();

  // The wrong passphrase for the input writes nothing.
  EXPECT_FALSE(TopologyDatabase::rekey(in, "wrong", dir.filePath("none"), kPassphrase, &error));
  EXPECT_TRUE(error.contains("wrong passphrase")) << error.toStdString();
  EXPECT_FALSE(QFile::exists(dir.filePath("none")));
}

} // namespace
