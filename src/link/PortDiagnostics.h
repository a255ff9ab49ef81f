#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <sys/types.h>

// Why a serial port will not open, as far as Linux lets us see: the device file and its group,
// other processes holding it, and services known to grab USB serial ports.
struct PortDiagnosis
{
  struct Holder
  {
    qint64 pid = 0;
    QString name; // the process's command name; empty when it could not be read
  };

  QString port;       // as named
  QString devicePath; // the device file it names (symlinks resolved)
  bool exists = false;
  QString group;           // group owning the device file ("" when unknown)
  bool userMayOpen = true; // the file's mode, owner and group let this user read and write
  bool userInGroup = true; // this user is a member of that group
  QList<Holder> holders;   // other processes with the device open
  QStringList interferers; // running services known to grab such ports
  QStringList findings;    // one human sentence per problem found; empty when none

  bool hasProblem() const { return !findings.isEmpty(); }
  // The findings in one line, or "no problem found" when there are none.
  QString summary() const;
  QJsonObject toJson() const;
};

class PortDiagnostics
{
public:
  // Where the system is looked at; tests point these at a fake tree.
  struct Roots
  {
    QString proc = QStringLiteral("/proc");
    QString dev = QStringLiteral("/dev");
  };
  // Who is asking; defaults to this process's user and groups.
  struct Identity
  {
    uid_t uid = 0;
    QList<gid_t> groups; // primary group first
    qint64 selfPid = 0;  // never reported as a holder
  };

  PortDiagnostics();
  PortDiagnostics(Roots roots, Identity identity);

  static Identity currentIdentity();

  PortDiagnosis diagnose(const QString &port) const;

  // The example rule that keeps ModemManager away from the port, as installed.
  static QString udevRuleHint();

private:
  QList<PortDiagnosis::Holder> holdersOf(const QString &devicePath) const;
  QStringList runningInterferers() const;
  QString processName(const QString &pidDir) const;

  Roots m_roots;
  Identity m_identity;
};
