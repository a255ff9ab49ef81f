// libs: kelvo-fuzz-topology-store
//
// Arbitrary files opened as the encrypted topology database: open, read both tables, check
// integrity and, on request, write a row. A damaged file must fail cleanly.
//
// Input: one mode byte, then the file.
//   bit 0: the file is plain and is enciphered here first, so mutations reach SQLite's own
//          parsing instead of dying as a wrong passphrase;
//   bit 1: the next two bytes give the length of a journal that follows the file;
//   bit 2: a row is inserted after reading.
#include "controls/topology/store/PageCipher.h"
#include "controls/topology/store/TopologyDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

using namespace Kelvo;

namespace {

QTemporaryDir *workDir = nullptr;
constexpr char kPassphrase[] = "tavolinepr731";

bool writeFile(const QString &path, QByteArray bytes, bool encipher)
{
  QFile::remove(path);
  if (bytes.isEmpty())
    return true;
  if (encipher) {
    // Whole blocks only, as the file layer does.
    PageCipher cipher(QByteArrayView(kPassphrase, qsizetype(sizeof kPassphrase - 1)));
    const std::size_t whole =
        std::size_t(bytes.size()) / PageCipher::kBlockSize * PageCipher::kBlockSize;
    cipher.encrypt(bytes.data(), whole);
  }
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
  static QCoreApplication app(*argc, *argv);
  QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
  // In memory when the system offers it: every input is written to a file (and the store
  // syncs its writes), which on a busy disk would set the pace.
  workDir = QDir(QStringLiteral("/dev/shm")).exists()
                ? new QTemporaryDir(QStringLiteral("/dev/shm/kelvo-fuzz-XXXXXX"))
                : new QTemporaryDir;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  if (size < 1)
    return 0;
  const uint8_t mode = data[0];
  QByteArray input(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
  QByteArray journal;
  if ((mode & 2) && input.size() >= 2) {
    const QByteArray body = input.mid(2);
    const qsizetype journalSize =
        std::min<qsizetype>(quint8(input[0]) << 8 | quint8(input[1]), body.size());
    journal = body.right(journalSize);
    input = body.left(body.size() - journalSize);
  }

  const QString path = workDir->filePath(QStringLiteral("iomLib"));
  const bool encipher = mode & 1;
  if (!writeFile(path, input, encipher) ||
      !writeFile(path + QStringLiteral("-journal"), journal, encipher))
    return 0;

  TopologyDatabase db;
  if (!db.open(path, QByteArrayView(kPassphrase, qsizetype(sizeof kPassphrase - 1)))) {
    if (db.errorText().isEmpty())
      abort();
    return 0;
  }
  const TopologyTableNames names;
  QList<DevsmodInfo> modules;
  QList<TopologyLineRow> lines;
  db.readModules(names.moduleTable, modules);
  db.readLines(names.lineTable, lines);
  QStringList problems;
  db.integrityCheck(&problems);
  if (mode & 4) {
    DevsmodInfo row;
    row.ModID = 4242;
    row.deviceName = QStringLiteral("fuzz");
    db.insertModule(names.moduleTable, row);
  }
  db.close();
  return 0;
}
