/*
 * Finds out why a local serial port will not open by looking at the device file, the processes
 * that hold it, its lock file and services known to interfere. diagnose() passes URLs on to the
 * network check; for the rest it resolves the name to a real path, which the later steps compare
 * and report. Each problem adds one sentence to the findings, and the search goes on after it, so
 * several causes can show together. Processes are found by walking the numbered directories under
 * the proc root.
 */
#include "link/PortDiagnostics.h"

#include "link/NetworkPortName.h"
#include "link/PortLockFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <grp.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace {

constexpr unsigned kMemoryDevicesMajor = 1; // /dev/null, /dev/zero, /dev/random…

// Command names (as in /proc/<pid>/comm) of services that open USB serial ports on their own.
const QStringList kInterferers = {QStringLiteral("ModemManager"), QStringLiteral("brltty")};

QString groupName(gid_t gid)
{
  // A group without a name in the system's database is shown by its number.
  if (const group *g = getgrgid(gid))
    return QString::fromLocal8Bit(g->gr_name);
  return QString::number(gid);
}

QString linkTarget(const QString &path)
{
  char buf[4096];
  const QByteArray local = QFile::encodeName(path);
  // readlink() adds no terminating zero, so the returned length sets the end of the text. A
  // failure gives -1 and so an empty string.
  const ssize_t n = ::readlink(local.constData(), buf, sizeof buf - 1);
  return n > 0 ? QFile::decodeName(QByteArray(buf, n)) : QString();
}

bool isPid(const QString &name)
{
  bool ok = false;
  // Entries such as "self" or "sys" do not convert and are skipped.
  return name.toLongLong(&ok) > 0 && ok;
}

} // namespace

PortDiagnostics::PortDiagnostics() : PortDiagnostics(Roots{}, currentIdentity()) {}

PortDiagnostics::PortDiagnostics(Roots roots, Identity identity)
    : m_roots(std::move(roots)), m_identity(std::move(identity))
{}

PortDiagnostics::Identity PortDiagnostics::currentIdentity()
{
  Identity id;
  id.uid = geteuid();
  // Added separately because getgroups() need not include the effective group. A group listed
  // twice does no harm, as the list is only searched.
  id.groups << getegid();
  // A size of 0 asks only for the number of groups, which sizes the buffer for the second call.
  const int n = getgroups(0, nullptr);
  if (n > 0) {
    std::vector<gid_t> list(static_cast<std::size_t>(n));
    // If the second call fails it returns -1, and the loop below adds nothing.
    const int got = getgroups(n, list.data());
    for (int i = 0; i < got; ++i)
      id.groups << list[size_t(i)];
  }
  id.selfPid = QCoreApplication::applicationPid();
  return id;
}

QString PortDiagnostics::udevRuleHint()
{
  return QCoreApplication::translate(
      "PortDiagnostics", "'kelvo-cli doctor --fix' writes a udev rule that keeps it away from "
                         "the processor's USB adapter");
}

PortDiagnosis PortDiagnostics::diagnose(const QString &port) const
{
  if (NetworkPortName::isUrl(port))
    return diagnoseNetworkPort(port, m_probeMs);
  PortDiagnosis d;
  d.port = port;
  const QString named = port.startsWith(QLatin1Char('/')) ? port : m_roots.dev + '/' + port;
  // Resolves symlinks, so a stable alias and the device it points to give the same path. The
  // result is empty when the file does not exist; the name as given is kept for the message then.
  const QString canonical = QFileInfo(named).canonicalFilePath();
  d.devicePath = canonical.isEmpty() ? named : canonical;

  struct stat st = {};
  d.exists = !canonical.isEmpty() && ::stat(QFile::encodeName(canonical).constData(), &st) == 0;
  if (!d.exists) {
    d.findings << QCoreApplication::translate("PortDiagnostics",
                                              "%1 does not exist: is the processor plugged in?")
                      .arg(named);
  } else {
    d.group = groupName(st.st_gid);
    d.userInGroup = m_identity.groups.contains(st.st_gid);
    // Only one class of permission bits counts, as in the kernel: an owner without access is
    // refused even if the group has it. With mode 0660, a user who is neither owner nor member
    // needs 0006, of which the mode has nothing, so the port may not be opened.
    mode_t need = 0;
    if (m_identity.uid == 0)
      need = 0; // root opens any device file
    else if (m_identity.uid == st.st_uid)
      need = S_IRUSR | S_IWUSR;
    else if (d.userInGroup)
      need = S_IRGRP | S_IWGRP;
    else
      need = S_IROTH | S_IWOTH;
    d.userMayOpen = (st.st_mode & need) == need;
    if (!d.userMayOpen) {
      // Joining the group is advised only when that would help, that is when the group may both
      // read and write. Otherwise the message gives the facts, with the mode in octal as in
      // "0640".
      if (!d.userInGroup && (st.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP))
        d.findings << QCoreApplication::translate(
                          "PortDiagnostics", "Your user is not in the group '%1' that owns %2: run "
                                             "'sudo usermod -aG %1 $USER' and log in again.")
                          .arg(d.group, d.devicePath);
      else
        d.findings << QCoreApplication::translate(
                          "PortDiagnostics",
                          "%1 (owner %2, group '%3', mode %4) does not let your user "
                          "read and write it.")
                          .arg(d.devicePath)
                          .arg(st.st_uid)
                          .arg(d.group)
                          .arg(st.st_mode & 07777, 4, 8, QLatin1Char('0'));
    }
    // The kernel's memory devices (/dev/null, /dev/zero, …) are never a port, and every
    // program holds /dev/null: listing its holders would only bury the finding.
    if (S_ISCHR(st.st_mode) && major(st.st_rdev) == kMemoryDevicesMajor)
      d.findings << QCoreApplication::translate("PortDiagnostics", "%1 is not a serial port.")
                        .arg(d.devicePath);
    else
      d.holders = holdersOf(d.devicePath);
    // The list is empty for a memory device, so this adds nothing after the finding above.
    for (const PortDiagnosis::Holder &h : d.holders)
      d.findings << QCoreApplication::translate("PortDiagnostics", "%1 is held by process %2 (%3).")
                        .arg(d.devicePath)
                        .arg(h.pid)
                        .arg(h.name.isEmpty()
                                 ? QCoreApplication::translate("PortDiagnostics", "name unknown")
                                 : h.name);
    // A lock file keeps the port shut for its owner even when that one does not show as a
    // holder (another user's process, one on another machine).
    const PortLockFile lock(d.devicePath);
    // The lock's owner is reported only if it is a real process number, is not this process and
    // was not already named as a holder.
    const qint64 owner = lock.ownerPid();
    const bool listed =
        std::any_of(d.holders.cbegin(), d.holders.cend(),
                    [owner](const PortDiagnosis::Holder &h) { return h.pid == owner; });
    if (owner > 0 && owner != m_identity.selfPid && !listed) {
      const QString name = processName(m_roots.proc + QLatin1Char('/') + QString::number(owner));
      d.findings << QCoreApplication::translate("PortDiagnostics",
                                                "%1 is locked by process %2 (%3): lock file %4.")
                        .arg(d.devicePath)
                        .arg(owner)
                        .arg(name.isEmpty()
                                 ? QCoreApplication::translate("PortDiagnostics", "name unknown")
                                 : name,
                             lock.path());
    }
  }
  // Done even when the device does not exist, since a running service is found without it.
  d.interferers = runningInterferers();
  for (const QString &name : d.interferers) {
    // Relies on ModemManager being the first entry of the list; a service added there would get
    // the brltty text below unless it has a branch of its own.
    if (name == kInterferers.at(0))
      d.findings << QCoreApplication::translate(
                        "PortDiagnostics",
                        "ModemManager is running and may open the port for a while "
                        "after it appears; %1.")
                        .arg(udevRuleHint());
    else
      d.findings << QCoreApplication::translate(
          "PortDiagnostics", "brltty is running and may claim USB serial adapters; remove "
                             "or disable it if no braille display is used.");
  }
  return d;
}

QList<PortDiagnosis::Holder> PortDiagnostics::holdersOf(const QString &devicePath) const
{
  QList<PortDiagnosis::Holder> holders;
  const QDir proc(m_roots.proc);
  for (const QString &pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    // This process may have the port open itself and must not be reported as the one in the way.
    if (!isPid(pid) || pid.toLongLong() == m_identity.selfPid)
      continue;
    // Other users' descriptors cannot be read without privileges; those processes are skipped.
    const QDir fds(proc.filePath(pid + QStringLiteral("/fd")));
    for (const QString &fd :
         fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
      const QString target = linkTarget(fds.filePath(fd));
      // The plain comparison is tried first and saves resolving the path; the second test catches
      // a descriptor whose target leads to the device by another name.
      if (target == devicePath ||
          (!target.isEmpty() && QFileInfo(target).canonicalFilePath() == devicePath)) {
        holders << PortDiagnosis::Holder{pid.toLongLong(), processName(proc.filePath(pid))};
        // One match is enough: a process with several descriptors on the port is listed once.
        break;
      }
    }
  }
  return holders;
}

QStringList PortDiagnostics::runningInterferers() const
{
  QStringList found;
  const QDir proc(m_roots.proc);
  for (const QString &pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (!isPid(pid))
      continue;
    const QString name = processName(proc.filePath(pid));
    // Compares the start of the name and adds each service once, however many of its processes
    // run.
    for (const QString &service : kInterferers)
      if (name.startsWith(service) && !found.contains(service))
        found << service;
  }
  return found;
}

QString PortDiagnostics::processName(const QString &pidDir) const
{
  QFile comm(pidDir + QStringLiteral("/comm"));
  // The process may have ended since the directory was listed; its name is then empty.
  if (!comm.open(QIODevice::ReadOnly))
    return {};
  // The kernel ends the name with a newline, which trimmed() removes.
  return QString::fromLocal8Bit(comm.readAll()).trimmed();
}
