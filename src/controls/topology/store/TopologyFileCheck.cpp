#include "controls/topology/store/TopologyFileCheck.h"

#include "controls/topology/store/PageCipher.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace Kelvo {

namespace topologyfile {

namespace {

constexpr char kSqliteHeader[16] = "SQLite format 3"; // with its terminating zero
constexpr unsigned char kJournalMagic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};

// Reads the first 16 bytes of a file; false when it holds fewer.
bool readFirstBlock(QFile &file, unsigned char (&block)[16])
{
  return file.read(reinterpret_cast<char *>(block), 16) == 16;
}

Check failed(StoreText error)
{
  Check c;
  c.error = std::move(error);
  return c;
}

} // namespace

Check beforeOpen(const QString &path, PageCipher *cipher)
{
  const QFileInfo info(path);
  if (!info.exists()) {
    Check c;
    c.ok = true;
    return c;
  }
  // SQLite would wait on a FIFO for ever, and a device has no end.
  if (!info.isFile())
    return failed(
        StoreText::of(QT_TRANSLATE_NOOP("TopologyStore", "%1: not a regular file")).arg(path));
  if (info.size() > kMaxFileBytes)
    return failed(
        StoreText::of(QT_TRANSLATE_NOOP("TopologyStore",
                                        "%1: %2 bytes, too large to be a drawing (at most %3)"))
            .arg(path)
            .arg(info.size())
            .arg(kMaxFileBytes));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return failed(
        StoreText::of(QT_TRANSLATE_NOOP("TopologyStore", "Can't open or create database: %1: %2"))
            .arg(path, file.errorString()));
  Check c;
  c.exists = true;
  if (file.size() == 0) {
    c.ok = true; // SQLite takes an empty file for an empty database
    return c;
  }
  unsigned char block[16];
  if (!readFirstBlock(file, block))
    return failed(
        StoreText::of(QT_TRANSLATE_NOOP("TopologyStore", "%1: too short to be a topology database"))
            .arg(path));
  if (cipher) {
    if (std::memcmp(block, kSqliteHeader, 16) == 0)
      return failed(
          StoreText::of(
              QT_TRANSLATE_NOOP("TopologyStore",
                                "%1: a plain SQLite database, not an encrypted topology database"))
              .arg(path));
    cipher->decrypt(block, 16);
  }
  if (std::memcmp(block, kSqliteHeader, 16) != 0)
    return failed(
        cipher
            ? StoreText::of(QT_TRANSLATE_NOOP("TopologyStore",
                                              "%1: wrong passphrase, or not a topology database"))
                  .arg(path)
            : StoreText::of(QT_TRANSLATE_NOOP("TopologyStore", "%1: not an SQLite database"))
                  .arg(path));

  // A journal left by an interrupted save is rolled back by SQLite when the file is next
  // opened for writing. Only a journal that deciphers to a journal under this key may be: with
  // any other, SQLite would discard it and the interrupted save could not be undone.
  const QString journalPath = path + QStringLiteral("-journal");
  const QFileInfo journalInfo(journalPath);
  if (journalInfo.exists() && journalInfo.size() > 0) {
    QFile journal(journalPath);
    if (!journalInfo.isFile() || journalInfo.size() > kMaxFileBytes ||
        !journal.open(QIODevice::ReadOnly) || !readFirstBlock(journal, block))
      return failed(
          StoreText::of(QT_TRANSLATE_NOOP("TopologyStore",
                                          "%1: the journal beside the database cannot be read"))
              .arg(path));
    if (cipher)
      cipher->decrypt(block, 16);
    c.hotJournal = std::memcmp(block, kJournalMagic, sizeof kJournalMagic) == 0;
    if (!c.hotJournal && block[0] != 0)
      return failed(StoreText::of(QT_TRANSLATE_NOOP(
                                      "TopologyStore",
                                      "%1: the journal beside the database does not belong to it "
                                      "(other passphrase?); both files are left as they are"))
                        .arg(path));
  }
  c.ok = true;
  return c;
}

} // namespace topologyfile

} // namespace Kelvo
