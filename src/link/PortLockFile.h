#pragma once

#include <QString>
#include <QtGlobal>

// The lock file that serial programs take for a local device (LCK..ttyUSB0, LCK..pts_3) in the
// system's lock folder. Qt's serial port takes one on every open, in the first usable folder of
// its own list, and refuses the device while the process named in it lives, whether or not
// that process still has the device open. Linux only (PortLockFileLinux.cpp).
class PortLockFile
{
public:
  explicit PortLockFile(const QString &devicePath);

  // Where the lock for the device is, or would be taken; empty when no folder can hold one.
  QString path() const { return m_path; }
  // The process the lock names; 0 when there is no lock or it names none.
  qint64 ownerPid() const;

  // Removes a lock that names a live process of this machine which does not have the device
  // open: one left by a process that has closed the device and not yet let go of its lock
  // (pseudo-terminal numbers are reused at once), or by one that died unreaped. A lock whose
  // owner has the device open, cannot be looked at (another user's), or lives on another
  // machine is left. True when a lock was removed.
  bool removeIfAbandoned() const;

private:
  bool ownerHoldsDevice(qint64 pid, bool *known) const;

  QString m_device; // canonical path of the device
  QString m_path;
};
