// What the session keeps for a technician, on real files: the processor key and its folder
// name, usb:SERIAL and by-id names, the backups folder with its last ten, the history file.
#include "link/PortList.h"
#include "session/History.h"
#include "session/PresetBackups.h"
#include "session/ProcessorKey.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Fills only the fields a case needs. The defaults stay empty strings, which is how a test says
// that a port has no serial number or no by-id name.
PortEntry entry(const QString &path, const QString &serial = {}, const QString &byId = {})
{
  PortEntry e;
  e.path = path;
  e.serialNumber = serial;
  e.byIdName = byId;
  return e;
}

TEST(ProcessorKey, SerialNumberThenByIdNameThenPort)
{
  // The first row has both a serial number and a by-id name, so it shows which one wins. The
  // second has only the link, and its folder part is cut off to leave usb-Kelvo_MXR-if00. The
  // third has neither, so the path itself is the key.
  const struct
  {
    PortEntry e;
    const char *key;
  } rows[] = {
      {entry("/dev/ttyUSB0", "A9X41", "/dev/serial/by-id/usb-FTDI_X-if00-port0"), "usb-A9X41"},
      {entry("/dev/ttyACM1", {}, "/dev/serial/by-id/usb-Kelvo_MXR-if00"), "usb-Kelvo_MXR-if00"},
      {entry("/dev/pts/4"), "/dev/pts/4"},
  };
  for (const auto &r : rows)
    EXPECT_EQ(processorkey::forEntry(r.e), QString::fromLatin1(r.key));
  // A port not present is its own key; a serial server's URL too.
  EXPECT_EQ(processorkey::forPort("/dev/ttyUSB7", {entry("/dev/ttyUSB0", "A9X41")}),
            "/dev/ttyUSB7");
  // The port is looked up without regard to case, and the key then comes from the entry found, not
  // from the text typed.
  EXPECT_EQ(processorkey::forPort("/DEV/TTYUSB0", {entry("/dev/ttyUSB0", "A9X41")}), "usb-A9X41");
}

// The serial number and names come from the device: the folder name is never a path.
TEST(ProcessorKey, FolderNameIsOneSafeName)
{
  // A separator or other unfit character becomes one underscore, while the leading slash of a path
  // leaves none. "aux." ends in two: one because aux is reserved, one in place of the trailing
  // dot. COM10 stays as it is, so a reserved name must match whole and not just by its start.
  const struct
  {
    const char *key, *folder;
  } rows[] = {{"usb-A9X41", "usb-A9X41"},
              {"/dev/pts/4", "dev_pts_4"},
              {"usb-../../etc", "usb-.._.._etc"},
              {"..", "unknown"},
              {"", "unknown"},
              {"usb-a b\tc\xC3\xA9", "usb-a_b_c_"},
              {"rfc2217://host:4000", "rfc2217___host_4000"},
              // Windows keeps these names for its devices, with any extension, and drops a
              // name's trailing dots: the folder must be one Windows can make.
              {"COM9", "COM9_"},
              {"com3", "com3_"},
              {"LPT1.ept", "LPT1_.ept"},
              {"nul", "nul_"},
              {"aux.", "aux__"},
              {"COM10", "COM10"},
              {"usb-A9X41.", "usb-A9X41_"}};
  for (const auto &r : rows) {
    // Decoding as UTF-8 matters for the row with \xC3\xA9: the two bytes are one character, so one
    // underscore is expected and not two.
    const QString got = processorkey::folderName(QString::fromUtf8(r.key));
    EXPECT_EQ(got, QString::fromUtf8(r.folder)) << r.key;
    EXPECT_FALSE(got.contains('/'));
  }
  // A device may report a name of any length. 500 characters are cut to 120, well below the 255
  // that common file systems allow for one name.
  EXPECT_EQ(processorkey::folderName(QString(500, 'k')).size(), 120);
}

TEST(PortList, UsbSerialNameResolvesToItsOnePort)
{
  // Two ports share the serial number B2 so that usb:B2 is ambiguous. The last port has no serial
  // number, so a bare "usb:" must not match it through its empty field.
  const QList<PortEntry> present = {entry("/dev/ttyUSB0", "A1"), entry("/dev/ttyUSB1", "B2"),
                                    entry("/dev/ttyUSB2", "B2"), entry("/dev/pts/3")};
  QString error;
  EXPECT_EQ(portlist::resolve("usb:A1", present, &error), "/dev/ttyUSB0");
  EXPECT_EQ(portlist::resolve("/dev/pts/3", present, &error), "/dev/pts/3");
  EXPECT_EQ(portlist::resolve("usb:a1", present, &error), QString()) << "exact, as the system says";
  EXPECT_TRUE(error.contains("no port with the USB serial number \"a1\"")) << error.toStdString();
  // An ambiguous serial number gives no port at all instead of the first match, and the error
  // lists both candidates.
  EXPECT_EQ(portlist::resolve("usb:B2", present, &error), QString());
  EXPECT_TRUE(error.contains("/dev/ttyUSB1, /dev/ttyUSB2")) << error.toStdString();
  EXPECT_EQ(portlist::resolve("usb:", present, &error), QString());
}

TEST(PortList, ByIdNameIsTheLinkToThePort)
{
  QTemporaryDir dir;
  // A plain file takes the place of the device node and the links are made by hand. This works
  // without hardware because byIdName takes the folder to search as an argument.
  const QString device = dir.filePath("ttyUSB9");
  QFile f(device);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  ASSERT_TRUE(QDir().mkpath(dir.filePath("by-id")));
  ASSERT_TRUE(QFile::link(device, dir.filePath("by-id/usb-Kelvo_MXR_0042-if00")));
  // This link dangles, since "elsewhere" is never created. The search has to pass over it, both
  // when another link matches and when none does.
  ASSERT_TRUE(QFile::link(dir.filePath("elsewhere"), dir.filePath("by-id/usb-Other-if00")));
  EXPECT_EQ(portlist::byIdName(device, dir.filePath("by-id")),
            dir.filePath("by-id/usb-Kelvo_MXR_0042-if00"));
  EXPECT_EQ(portlist::byIdName(dir.filePath("ttyUSB8"), dir.filePath("by-id")), QString());
  EXPECT_EQ(portlist::byIdName(device, dir.filePath("no-such-folder")), QString());
}

TEST(PresetBackups, NewestFirstAndOnlyTheLastTenKept)
{
  QTemporaryDir root;
  PresetBackups backups("usb-A9X41", root.path());
  EXPECT_EQ(backups.folder(), root.filePath("usb-A9X41"));
  // A fixed start in UTC makes the file names predictable whatever the time zone of the machine.
  const QDateTime t0 = QDateTime::fromString("2026-12-19T10:00:00Z", Qt::ISODate);
  QStringList made;
  // Twelve backups are two more than are kept. Runs 0 and 1 share 10:00:00; from run 2 on the time
  // is i seconds later, so run 11 is stamped 10:00:11.
  for (int i = 0; i < 12; ++i) {
    QString error;
    // Two backups within one second get different names.
    const QString path = backups.newPath(&error, t0.addSecs(i < 2 ? 0 : i));
    ASSERT_FALSE(path.isEmpty()) << error.toStdString();
    // The file is created before the next name is asked for, so run 1 finds the name of run 0
    // already taken.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4832, char(i)));
    made << QFileInfo(path).fileName();
  }
  EXPECT_EQ(made[0], "20261219T100000Z-before-update.ept");
  EXPECT_EQ(made[1], "20261219T100000Z-before-update-2.ept");
  EXPECT_EQ(made[11], "20261219T100011Z-before-update.ept");
  // A file that is no backup lies in the same folder: list() must still count 12, and prune() must
  // leave it alone.
  QFile other(root.filePath("usb-A9X41/notes.txt"));
  ASSERT_TRUE(other.open(QIODevice::WriteOnly));
  other.close();

  EXPECT_EQ(backups.list().size(), 12);
  EXPECT_EQ(QFileInfo(backups.list().first()).fileName(), made[11]);
  EXPECT_TRUE(backups.prune().isEmpty());
  const QStringList kept = backups.list();
  ASSERT_EQ(kept.size(), PresetBackups::kKept);
  // The list runs from newest to oldest, so its last entry is the oldest one kept. With runs 0 and
  // 1 removed, that is run 2.
  EXPECT_EQ(QFileInfo(kept.last()).fileName(), made[2]) << "the two oldest went";
  EXPECT_TRUE(QFile::exists(root.filePath("usb-A9X41/notes.txt"))) << "only backups are removed";
  // The mask picks out the read bits of group and others, and the empty set means that neither is
  // set.
  EXPECT_EQ(QFileInfo(backups.folder()).permissions() &
                (QFileDevice::ReadOther | QFileDevice::ReadGroup),
            QFileDevice::Permissions());
}

TEST(History, AppendsLinesAndReadsThemBackFilteredAndBounded)
{
  QTemporaryDir dir;
  // The folder "sub" does not exist yet, so the first append has to create it.
  const QString file = dir.filePath("sub/history.jsonl");
  for (int i = 0; i < 5; ++i) {
    RunRecord r;
    r.program = "kelvo-cli";
    // Odd runs belong to usb-A and even ones to usb-B, so the filter below matches runs 1 and 3
    // only.
    r.port = i % 2 ? "/dev/ttyUSB0" : "/dev/ttyUSB1";
    r.key = i % 2 ? "usb-A" : "usb-B";
    r.job = "update";
    r.result = i == 4 ? "failed" : "ok";
    r.lastBlock = i;
    EXPECT_EQ(history::append(r, file), QString());
  }
  const history::ReadResult all = history::read(file);
  ASSERT_EQ(all.records.size(), 5);
  EXPECT_EQ(all.skipped, 0);
  EXPECT_EQ(all.records[4].value("result").toString(), "failed");
  // The records were appended without a time, so the one read back was put in by append.
  EXPECT_TRUE(
      QDateTime::fromString(all.records[0].value("time").toString(), Qt::ISODateWithMs).isValid());
  const auto isA = [](const QJsonObject &o) { return o.value("key").toString() == "usb-A"; };
  // The filter comes before the limit, and the limit keeps the newest match: of runs 1 and 3, run
  // 3 is returned. Limiting first would pick run 4, which is usb-B, and leave nothing.
  const history::ReadResult a = history::read(file, isA, 1);
  ASSERT_EQ(a.records.size(), 1);
  EXPECT_EQ(a.records[0].value("lastBlock").toInt(), 3);

  // What is not a regular file is neither written nor read, and never blocks.
  const QString fifo = dir.filePath("fifo.jsonl");
  // Opening a FIFO normally waits for the other end, so an ordinary open in append or read would
  // hang the test here instead of failing it.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  EXPECT_NE(history::append(RunRecord{}, fifo), QString());
  EXPECT_NE(history::read(fifo).error, QString());
  EXPECT_EQ(history::read(dir.filePath("none.jsonl")).records.size(), 0);
}

} // namespace
