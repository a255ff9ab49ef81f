// kelvo-cli doctor and doctor --fix against a fake sysfs tree, a temporary udev rules folder
// and a stand-in for udevadm that records how it was called.
#include "support/ChildProcess.h"
#include "support/FileBytes.h"
#include "support/OrdinaryUser.h"
#include "support/SimProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One finished kelvo-cli process. The exit value -1 stands until FakeMachine::cli() fills in the
// real one, so a default-made run cannot pass for success.
struct DoctorRun
{
  int exit = -1;
  QByteArray out, err;
  // The JSON result is the last line of standard output. Trimming comes first because the final
  // newline would otherwise make split() end with an empty element. With no output at all split()
  // still gives one empty element, so constLast() is valid and the result is an empty object,
  // whose missing keys read as "" or false.
  QJsonObject result() const
  {
    const QList<QByteArray> lines = out.trimmed().split('\n');
    return QJsonDocument::fromJson(lines.constLast()).object();
  }
};

// A machine: /sys with a few ttys, /dev with their device names, the rules folder and udevadm.
class FakeMachine
{
public:
  // Each tty has another distance to its USB IDs: for ttyUSB7 they lie two folders above the
  // target of its device link (1-2:1.0/ttyUSB7 below 1-2), for ttyACM2 one folder above (1-3:1.0
  // below 1-3), and for ttyS4 no folder holds any. A new kind of adapter needs only one more
  // addTty() call.
  FakeMachine()
  {
    // An FTDI adapter: the tty below the USB interface, below the device with the IDs.
    addTty("ttyUSB7", "devices/pci0000:00/0000:00:14.0/usb1/1-2", "1-2:1.0/ttyUSB7",
           {{"idVendor", "0403\n"},
            {"idProduct", "6001\n"},
            {"manufacturer", "FTDI\n"},
            {"product", "FT232R USB UART\n"}});
    // A CDC ACM adapter: the tty's device is the interface itself.
    addTty("ttyACM2", "devices/pci0000:00/0000:00:14.0/usb1/1-3", "1-3:1.0",
           {{"idVendor", "2E8A\n"}, {"idProduct", "000a\n"}});
    // A serial port on the main board: no USB device above it.
    addTty("ttyS4", "devices/pnp0/00:05", "tty/ttyS4", {});
    // IDs that are not IDs, and a product name that tries to add a rule of its own.
    addTty("ttyUSB8", "devices/pci0000:00/0000:00:14.0/usb1/1-4", "1-4:1.0/ttyUSB8",
           {{"idVendor", "04 3\n"}, {"idProduct", "6001\n"}});
    addTty("ttyUSB9", "devices/pci0000:00/0000:00:14.0/usb1/1-5", "1-5:1.0/ttyUSB9",
           {{"idVendor", "1a86\n"},
            {"idProduct", "7523\n"},
            {"product", "CH340\nSUBSYSTEM==\"tty\", RUN+=\"/bin/touch /tmp/owned\"\n"}});
    QDir().mkpath(rules());
    QDir().mkpath(dev("serial/by-id"));
    // The link name says nothing about ttyUSB7, so a port given this way leads to its sysfs entry
    // only after the link is resolved.
    QFile::link(dev("ttyUSB7"), dev("serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0"));
    // Appends the arguments of each call as one line to udevadm.log beside the script, so calls
    // add up over the life of a FakeMachine and their order can be compared.
    writeBytes(udevadm(), "#!/bin/sh\necho \"$@\" >>\"$0.log\"\n");
    // A script needs read permission besides execute permission, because the shell named in its
    // first line opens the file itself.
    QFile::setPermissions(udevadm(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                         QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                         QFileDevice::ExeOther);
  }

  QString path(const QString &relative) const { return m_root.filePath(relative); }
  QString dev(const QString &name) const { return path(QStringLiteral("dev/") + name); }
  QString rules() const { return path(QStringLiteral("rules.d")); }
  QString udevadm() const { return path(QStringLiteral("udevadm")); }
  // The script makes the log at its first call. Until then there is no file, and the tests compare
  // with an empty QByteArray to show that udevadm was not run.
  QByteArray udevadmCalls() const { return bytesOf(udevadm() + QStringLiteral(".log")); }
  // QDir::System also lists links whose target is missing, which QDir::Files alone would leave
  // out. Names come sorted, so tests can compare whole lists, but names that begin with a dot are
  // not listed.
  QStringList ruleFiles() const { return QDir(rules()).entryList(QDir::Files | QDir::System); }

  // Runs kelvo-cli to its end with sysfs, the rules folder and udevadm all pointed into the
  // temporary folder, so the machine's own udev setup stays out of the test. An empty
  // udevadmCommand means the recording script; a test gives another path to see udevadm missing or
  // failing.
  DoctorRun cli(const QStringList &args, const QString &udevadmCommand = {}) const
  {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KELVO_SYSFS_ROOT"), path(QStringLiteral("sys")));
    env.insert(QStringLiteral("KELVO_UDEV_RULES_DIR"), rules());
    env.insert(QStringLiteral("KELVO_UDEVADM"),
               udevadmCommand.isEmpty() ? udevadm() : udevadmCommand);
    QProcess p;
    childprocess::endWithTest(p);
    p.setProcessEnvironment(env);
    p.start(QDir(QStringLiteral(KELVO_BIN_DIR)).filePath(QStringLiteral("kelvo-cli")), args);
    // Closes standard input, so a read from it meets the end of input instead of waiting.
    p.closeWriteChannel();
    // EXPECT rather than ASSERT, since ASSERT returns without a value and does not compile in a
    // function that returns one.
    EXPECT_TRUE(p.waitForFinished(kGenerousWaitMs));
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
  }

private:
  // Builds one tty as sysfs shows it. usbDevice is the folder below sys that gets the attribute
  // files, and below is the path from there to what class/tty/NAME/device links to. For ttyACM2
  // the link ends in .../usb1/1-3/1-3:1.0 while idVendor lies in .../usb1/1-3, so the IDs are
  // found by walking upwards from the link's target.
  void addTty(const QString &name, const QString &usbDevice, const QString &below,
              const QList<std::pair<QString, QByteArray>> &attributes)
  {
    const QString device = path(QStringLiteral("sys/") + usbDevice);
    // Makes the device folder along with the one below it; the attribute files written next need
    // it to exist.
    QDir().mkpath(device + '/' + below);
    for (const auto &[attribute, value] : attributes)
      writeBytes(device + '/' + attribute, value);
    QDir().mkpath(path(QStringLiteral("sys/class/tty/") + name));
    QFile::link(device + '/' + below, path(QStringLiteral("sys/class/tty/%1/device").arg(name)));
    writeBytes(dev(name), {}); // stands for the device file
  }

  // Removes the whole tree when the FakeMachine goes, so tests share no rules and no udevadm log.
  QTemporaryDir m_root;
};

// Ends with its newline, so endsWith(kFtdiRule) shows that the rule is the complete last line of a
// file. Where the rule is looked for in messages, it is trimmed first.
const QByteArray kFtdiRule =
    "SUBSYSTEM==\"tty\", ATTRS{idVendor}==\"0403\", ATTRS{idProduct}==\"6001\", "
    "TAG+=\"uaccess\", ENV{ID_MM_DEVICE_IGNORE}=\"1\", GROUP=\"dialout\", MODE=\"0660\"\n";
// The name carries vendor and product ID, so each adapter model has a file of its own. udev reads
// rule files in the order of their names, and the uaccess tag has to be set before systemd's
// 73-seat-late.rules acts on it.
const QString kFtdiFile = QStringLiteral("70-kelvo-processor-0403-6001.rules");

TEST(DoctorFix, WritesTheAdaptersRuleAndReloadsUdev)
{
  struct Row
  {
    const char *name;
    QString port;
    QString file;
    QByteArray ruleLine;
  };
  // Both rows run on one machine, so the second run finds the first rule already in the folder and
  // the udevadm log covers both.
  FakeMachine m;
  const Row rows[] = {
      {"ByIdNameOfAnFtdiAdapter",
       m.dev("serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0"), kFtdiFile, kFtdiRule},
      {"AcmAdapterIdsInLowerCase", m.dev("ttyACM2"),
       QStringLiteral("70-kelvo-processor-2e8a-000a.rules"),
       "ATTRS{idVendor}==\"2e8a\", ATTRS{idProduct}==\"000a\", TAG+=\"uaccess\""},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.name);
    const DoctorRun r = m.cli({"--json", "doctor", "--fix", "--port", row.port});
    EXPECT_EQ(r.exit, 0) << r.err.toStdString();
    const QByteArray written = bytesOf(QDir(m.rules()).filePath(row.file));
    EXPECT_TRUE(written.contains(row.ruleLine)) << written.toStdString();
    // Mode 0644. Qt reports the owner's bits and also those of the user running the test, so both
    // sets are expected.
    EXPECT_EQ(QFileInfo(QDir(m.rules()).filePath(row.file)).permissions(),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                  QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    EXPECT_EQ(r.result().value("result").toString(), "ok");
    EXPECT_TRUE(r.result().value("reloaded").toBool());
    // The first 40 characters are enough to tell the adapters apart: for the FTDI rule they end
    // with the vendor ID 0403, for the ACM line they take in 2e8a and stop inside
    // ATTRS{idProduct}.
    EXPECT_TRUE(r.err.contains(row.ruleLine.left(40))) << "the rule is shown as it is written";
  }
  // Two lines for each run: the rules are reloaded before the trigger, so that the change events
  // are handled with the new rule.
  EXPECT_EQ(m.udevadmCalls(), "control --reload\ntrigger --action=change --subsystem-match=tty\n"
                              "control --reload\ntrigger --action=change --subsystem-match=tty\n");
  const QByteArray ftdi = bytesOf(QDir(m.rules()).filePath(kFtdiFile));
  // The adapter's name in the heading is put together from the sysfs files manufacturer and
  // product.
  EXPECT_TRUE(ftdi.startsWith("# The Kelvo processor's USB serial adapter 0403:6001 (FTDI FT232R "
                              "USB UART)"))
      << ftdi.toStdString();

  // DoctorRun again: the same rule is in place, nothing is replaced, udev reloads once more.
  const DoctorRun again = m.cli({"doctor", "--fix", "--port", rows[0].port});
  EXPECT_EQ(again.exit, 0) << again.err.toStdString();
  EXPECT_TRUE(again.err.contains("is in place"));
  EXPECT_EQ(bytesOf(QDir(m.rules()).filePath(kFtdiFile)), ftdi);
}

// Each row fails for a reason of its own: ttyUSB3 was never added to the machine, and ttyUSB8 has
// the vendor ID "04 3", four characters of which one is a blank. The rows share one machine, so
// the two checks after the loop hold for all of them.
TEST(DoctorFix, RefusesAPortWithoutUsbIdsBeforeWritingAnything)
{
  // Needed only for the path of a real pseudo-terminal.
  SimProcess sim;
  ASSERT_TRUE(sim.start()) << sim.errorText().toStdString();
  FakeMachine m;
  struct Row
  {
    const char *name;
    QString port;
    const char *says;
  } rows[] = {
      {"PseudoTerminal", sim.portPath(), "is a pseudo-terminal"},
      {"SerialServer", "socket://127.0.0.1:4000", "is a port on a serial server"},
      {"Rfc2217Server", "rfc2217://192.0.2.1:2217", "is a port on a serial server"},
      {"BoardSerialPort", m.dev("ttyS4"), "is not on USB"},
      {"Unplugged", m.dev("ttyUSB3"), "does not exist"},
      {"IdsThatAreNotHex", m.dev("ttyUSB8"), "are not four hex digits"},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.name);
    const DoctorRun r = m.cli({"doctor", "--fix", "--port", row.port});
    EXPECT_EQ(r.exit, 2);
    EXPECT_TRUE(r.err.contains(row.says)) << r.err.toStdString();
  }
  EXPECT_EQ(m.ruleFiles(), QStringList());
  EXPECT_EQ(m.udevadmCalls(), QByteArray());
}

// Takes one rule file through three states: other content without --yes, the same with --yes, and
// a symlink in its place. Exit status 2 goes with a file left as it was.
TEST(DoctorFix, ReplacesAnotherRuleOnlyWithYesAndNeverThroughASymlink)
{
  FakeMachine m;
  const QString port = m.dev("ttyUSB7");
  const QString file = QDir(m.rules()).filePath(kFtdiFile);
  writeBytes(file, "# edited by hand\n");

  DoctorRun r = m.cli({"doctor", "--fix", "--port", port});
  EXPECT_EQ(r.exit, 2);
  EXPECT_TRUE(r.err.contains("give --yes to replace it")) << r.err.toStdString();
  EXPECT_EQ(bytesOf(file), "# edited by hand\n");
  EXPECT_EQ(m.udevadmCalls(), QByteArray());

  r = m.cli({"doctor", "--fix", "--yes", "--port", port});
  EXPECT_EQ(r.exit, 0) << r.err.toStdString();
  EXPECT_TRUE(bytesOf(file).endsWith(kFtdiRule));

  // A symlink in the rules folder is not followed into replacing its target.
  const QString target = m.path(QStringLiteral("elsewhere.rules"));
  writeBytes(target, "# not ours\n");
  // The rule written by the run before must go first, since QFile::link() does not replace an
  // existing name.
  QFile::remove(file);
  ASSERT_TRUE(QFile::link(target, file));
  r = m.cli({"doctor", "--fix", "--yes", "--port", port});
  EXPECT_EQ(r.exit, 2);
  EXPECT_TRUE(r.err.contains("is not a regular file")) << r.err.toStdString();
  EXPECT_EQ(bytesOf(target), "# not ours\n");
  // Together with the unchanged target this shows that the link was neither written through nor
  // replaced by a regular file.
  EXPECT_TRUE(QFileInfo(file).isSymLink());
}

// Here the folder is the link, not the file as in the test above. --yes is given to show that
// consent to replace a rule does not cover this case.
TEST(DoctorFix, RefusesARulesFolderThatIsASymlink)
{
  FakeMachine m;
  // The folder udev reads is a link to another folder: no rule is written through it.
  const QString elsewhere = m.path(QStringLiteral("elsewhere.d"));
  ASSERT_TRUE(QDir().mkpath(elsewhere));
  // Frees the name, which the link then takes.
  ASSERT_TRUE(QDir(m.rules()).removeRecursively());
  ASSERT_TRUE(QFile::link(elsewhere, m.rules()));
  const DoctorRun r = m.cli({"doctor", "--fix", "--yes", "--port", m.dev("ttyUSB7")});
  EXPECT_EQ(r.exit, 1);
  EXPECT_TRUE(r.err.contains("is a symbolic link")) << r.err.toStdString();
  EXPECT_TRUE(QDir(elsewhere).isEmpty());
  EXPECT_EQ(m.udevadmCalls(), QByteArray());
}

// The product name of ttyUSB9 holds a newline followed by a complete rule. Copied as it is into
// the heading comment, its second line would no longer begin with # and udev would obey it.
TEST(DoctorFix, ADeviceNameCannotAddARule)
{
  FakeMachine m;
  const DoctorRun r = m.cli({"doctor", "--fix", "--port", m.dev("ttyUSB9")});
  EXPECT_EQ(r.exit, 0) << r.err.toStdString();
  const QByteArray rule = bytesOf(QDir(m.rules()).filePath("70-kelvo-processor-1a86-7523.rules"));
  // Counts the lines udev would act on, those neither empty nor a comment. The adapter's own rule
  // gives 1; a newline let through from the product name would give 2.
  int ruleLines = 0;
  for (const QByteArray &line : rule.split('\n'))
    ruleLines += !line.isEmpty() && !line.startsWith('#');
  EXPECT_EQ(ruleLines, 1) << rule.toStdString();
  // The text may still stand inside a comment line, but not as the end of a line of its own.
  EXPECT_FALSE(rule.contains("RUN+=\"/bin/touch /tmp/owned\"\n")) << rule.toStdString();
}

TEST(DoctorFix, TellsHowUdevadmFailed)
{
  FakeMachine m;
  const QString port = m.dev("ttyUSB7");

  // No udevadm (a container, a minimal system): the rule is written and the way on is told.
  DoctorRun r = m.cli({"--json", "doctor", "--fix", "--port", port}, m.path("no-such-udevadm"));
  EXPECT_EQ(r.exit, 0) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains("could not be run")) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains("plug it in again")) << r.err.toStdString();
  // The default of true makes a missing key fail the check; only a "reloaded" that is really false
  // passes.
  EXPECT_FALSE(r.result().value("reloaded").toBool(true));
  EXPECT_TRUE(bytesOf(QDir(m.rules()).filePath(kFtdiFile)).endsWith(kFtdiRule));

  // udevadm refuses: a failure with its own words.
  const QString failing = m.path(QStringLiteral("failing-udevadm"));
  writeBytes(failing, "#!/bin/sh\necho 'Failed to send reload request: Permission denied' >&2\n"
                      "exit 1\n");
  QFile::setPermissions(failing, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  // The rule is in place from the run before, so exit status 1 comes from the failed reload and
  // not from writing.
  r = m.cli({"doctor", "--fix", "--port", port}, failing);
  EXPECT_EQ(r.exit, 1);
  EXPECT_TRUE(r.err.contains("control --reload failed (exit status 1): Failed to send reload "
                             "request"))
      << r.err.toStdString();
}

// Folder permissions do not hold root back, so the refusal can be seen only as an ordinary user;
// when proceed() says no, the test ends without a check.
TEST(DoctorFix, AnOrdinaryUserIsToldTheSudoLine)
{
  if (!ordinaryuser::proceed())
    return;
  FakeMachine m;
  // The system's rules folder: only root writes there.
  QFile::setPermissions(m.rules(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  const QString port = m.dev("ttyUSB7");
  const DoctorRun r = m.cli({"doctor", "--fix", "--port", port});
  EXPECT_EQ(r.exit, 1);
  // The command to repeat names the program by its full path and keeps the port, so it can be
  // pasted as it stands.
  const QString expected =
      QStringLiteral("sudo %1 doctor --fix --port %2")
          .arg(QDir(QStringLiteral(KELVO_BIN_DIR)).filePath("kelvo-cli"), port);
  EXPECT_TRUE(r.err.contains(expected.toUtf8())) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains(kFtdiRule.trimmed())) << "the rule it would write is shown";
  EXPECT_EQ(m.ruleFiles(), QStringList());
  EXPECT_EQ(m.udevadmCalls(), QByteArray());
}

TEST(Doctor, OffersTheRuleForAUsbAdapterOnly)
{
  FakeMachine m;
  // Without --fix: the rule that --fix would write, and nothing written.
  DoctorRun r = m.cli({"doctor", "--port", m.dev("ttyUSB7")});
  EXPECT_EQ(r.exit, 0) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains("doctor --fix --port " + m.dev("ttyUSB7").toUtf8()))
      << r.err.toStdString();
  EXPECT_TRUE(r.err.contains(kFtdiRule.trimmed())) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains(QDir(m.rules()).filePath(kFtdiFile).toUtf8()));
  EXPECT_EQ(m.ruleFiles(), QStringList());
  EXPECT_EQ(m.udevadmCalls(), QByteArray());

  // A serial server that refuses the connection: a finding, and no udev rule offered.
  r = m.cli({"doctor", "--port", "socket://127.0.0.1:1"});
  EXPECT_EQ(r.exit, 0) << r.err.toStdString();
  EXPECT_TRUE(r.out.contains("socket://127.0.0.1:1: ")) << r.out.toStdString();
  EXPECT_FALSE(r.err.contains("Hint:")) << r.err.toStdString();
  EXPECT_FALSE(r.err.contains("70-kelvo-processor")) << r.err.toStdString();
}

} // namespace

TEST(DoctorUnfix, RemovesWhatFixWroteAndReloadsUdev)
{
  FakeMachine m;
  // Real runs of --fix set the scene, so --unfix is tried on the files --fix writes rather than on
  // copies kept in the test. Both must succeed or the rest means nothing.
  ASSERT_EQ(m.cli({"doctor", "--fix", "--port", m.dev("ttyUSB7")}).exit, 0);
  ASSERT_EQ(m.cli({"doctor", "--fix", "--port", m.dev("ttyACM2")}).exit, 0);
  const QString other = QDir(m.rules()).filePath("60-someone-else.rules");
  writeBytes(other, "# not ours\n");
  // Drops the calls logged by the two --fix runs, so the log compared below holds those of --unfix
  // alone.
  QFile::remove(m.udevadm() + ".log");

  // With --port only that adapter's rule goes.
  DoctorRun r = m.cli({"doctor", "--unfix", "--port", m.dev("ttyUSB7")});
  EXPECT_EQ(r.exit, 0) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains("Removed " + QDir(m.rules()).filePath(kFtdiFile).toUtf8()))
      << r.err.toStdString();
  EXPECT_EQ(m.ruleFiles(),
            QStringList({"60-someone-else.rules", "70-kelvo-processor-2e8a-000a.rules"}));
  EXPECT_EQ(m.udevadmCalls(), "control --reload\ntrigger --action=change --subsystem-match=tty\n");

  // Without, every rule of doctor --fix in the folder, plugged in or not; others stay.
  r = m.cli({"--json", "doctor", "--unfix"});
  EXPECT_EQ(r.exit, 0) << r.err.toStdString();
  // Only the ACM adapter's rule is left by now; the foreign file is not counted.
  EXPECT_EQ(r.result().value("files").toArray().size(), 1);
  EXPECT_EQ(m.ruleFiles(), QStringList({"60-someone-else.rules"}));
  EXPECT_EQ(bytesOf(other), "# not ours\n");

  // Nothing left to remove is no failure, and udev is left alone.
  QFile::remove(m.udevadm() + ".log");
  r = m.cli({"doctor", "--unfix"});
  EXPECT_EQ(r.exit, 0) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains("No udev rule of kelvo-cli doctor --fix")) << r.err.toStdString();
  EXPECT_EQ(m.udevadmCalls(), QByteArray());
}

// What stays must stay whole: after each refused run the entry is still there, the link's target
// is unchanged and udevadm was not called.
TEST(DoctorUnfix, LeavesWhatItDidNotWriteUnlessTold)
{
  FakeMachine m;
  const QString file = QDir(m.rules()).filePath(kFtdiFile);
  struct Case
  {
    const char *what;
    QStringList args;
    int exit;
    const char *said;
  } cases[] = {
      {"a rule edited by hand", {"doctor", "--unfix"}, 2, "give --yes to remove it"},
      {"a symbolic link, even with --yes",
       {"doctor", "--unfix", "--yes"},
       2,
       "is not a regular file"},
      {"both --fix and --unfix", {"doctor", "--fix", "--unfix"}, 2, "give one"},
      {"a port without USB IDs",
       {"doctor", "--unfix", "--port", m.dev("ttyS4")},
       2,
       "is not on USB"},
  };
  const QString target = m.path(QStringLiteral("elsewhere.rules"));
  writeBytes(target, "# the link's target\n");
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a free name. On a symlink this removes the link and not its target; in
    // the first round there is nothing to remove and the result is ignored.
    QFile::remove(file);
    // The description chooses the setup, so rewording the start of that row would quietly turn it
    // into the hand-edited case.
    if (QByteArray(c.what).startsWith("a symbolic link"))
      ASSERT_TRUE(QFile::link(target, file));
    else
      writeBytes(file, "# edited by hand\n" + kFtdiRule);
    const DoctorRun r = m.cli(c.args);
    EXPECT_EQ(r.exit, c.exit);
    EXPECT_TRUE(r.err.contains(c.said)) << r.err.toStdString();
    // exists() follows a link and would be false if its target were gone; isSymLink() looks at the
    // entry itself.
    EXPECT_TRUE(QFileInfo(file).exists() || QFileInfo(file).isSymLink());
    EXPECT_EQ(bytesOf(target), "# the link's target\n");
    EXPECT_EQ(m.udevadmCalls(), QByteArray());
  }
  // A hand-edited rule goes with --yes.
  QFile::remove(file);
  writeBytes(file, "# edited by hand\n" + kFtdiRule);
  const DoctorRun r = m.cli({"doctor", "--unfix", "--yes", "--port", m.dev("ttyUSB7")});
  EXPECT_EQ(r.exit, 0) << r.err.toStdString();
  EXPECT_EQ(m.ruleFiles(), QStringList());
}

TEST(DoctorUnfix, AnOrdinaryUserIsToldTheSudoLine)
{
  if (!ordinaryuser::proceed())
    return;
  FakeMachine m;
  ASSERT_EQ(m.cli({"doctor", "--fix", "--port", m.dev("ttyUSB7")}).exit, 0);
  // Removing a file needs write permission on its folder, not on the file, so this alone is enough
  // to stop --unfix.
  QFile::setPermissions(m.rules(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  const DoctorRun r = m.cli({"doctor", "--unfix"});
  EXPECT_EQ(r.exit, 1);
  const QString expected = QStringLiteral("sudo %1 doctor --unfix")
                               .arg(QDir(QStringLiteral(KELVO_BIN_DIR)).filePath("kelvo-cli"));
  EXPECT_TRUE(r.err.contains(expected.toUtf8())) << r.err.toStdString();
  // Gives the folder its write permission back; without it the temporary tree could not be deleted
  // at the end, as the rule file is still inside.
  QFile::setPermissions(m.rules(),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_EQ(m.ruleFiles(), QStringList({kFtdiFile}));
}
